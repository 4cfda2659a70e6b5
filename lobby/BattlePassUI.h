#pragma once
// The battle pass's level display: the entry on the play panel (season name, countdown, level bar, dot)
// and the same numbers on the pass screen. At its start the season gets a name if it has none and a new
// season starts when the stored one has ended; the countdown runs on the once-a-second tick, showing
// the time left less the last day, and hides the entry on the last day. The points are read from the
// store ("KEY_BATTLEPASS", paid by the daily missions) on every refresh, and the tick refreshes them, so
// the display follows mission claims without being called.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class BattlePass;

class BattlePassUI : public engine::Cloneable<BattlePassUI> {
public:
  engine::Ref<engine::Text> textLevelNextUiPlay, textLevelNextBattlePass;
  engine::Ref<engine::Text> textValueSliderPlay, textValueSliderBattlerPass;
  engine::Ref<engine::Image> sliderUiPlay, sliderBattlePass;  // filled bars
  engine::Ref<engine::Text> textTime, textSeasion;  // on the play panel
  engine::Ref<engine::Text> textTimePass, textSeasionPass;  // on the pass screen
  engine::Ref<engine::GameObject> iconBattlePass;  // the lobby's entry of the pass
  engine::Ref<engine::GameObject> noti;

  int level = 1;
  int valueSlider = 0, maxSlider = 1;
  int64_t time = 0;  // season end, Unix seconds
  std::string nameText;

  void SetupLevelBattlePass();
  void SetNoti();
  void Countdown(int64_t now);
  void ShowSeasonName();

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
