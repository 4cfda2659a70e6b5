#pragma once
// The daily-login pop-up: one reward per UTC day along the 15-day cycle of DataDaily.
//
// Setup (each time it is shown, and again when a new UTC day begins while it is shown):
// indexSelected = "countDaily" (0-14); when "dayDaily" is today's day of the month the reward is taken
// already: the claim buttons hide and the day just received is shown (indexSelected one back, 0 -> 14)
// with its tile done. The panel shows row[indexSelected] (the chest part hidden for a row with no
// chest); tile i is day i + 1, highlighted when i = indexSelected, done when i < indexSelected.
//
// A claim pays once a day: gold, crystals and poison through the lobby (fly-in and coin sound), the
// chests to the profile; then "dayDaily" = today, "countDaily" moves on (14 -> 0), the tile is done and
// the buttons hide. A second press, or a doubled claim's video that pays after the day was claimed,
// pays nothing. The doubled claim (every amount x2, chests too) pays only when its video has paid.
#include <vector>

#include "core/UIBase.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Text;
}

namespace idlefort {

class DailyItem;
class UILobby;
struct DailyLoginElement;

class DailyController : public engine::Cloneable<DailyController, UIBase> {
public:
  std::vector<engine::Ref<DailyItem>> items;  // the 15 tiles, day 1 first
  engine::Ref<engine::Text> textDay, textGold, textCrystal, textPoison, textChest;
  engine::Ref<engine::GameObject> _chest;                // the chest part of the reward panel
  std::vector<engine::Ref<engine::GameObject>> btnClaim;  // hidden once today's reward is taken
  engine::Ref<engine::GameObject> comeBack;               // shown in their place
  engine::Ref<UILobby> _uiLobby;

  int indexSelected = 0;  // the cycle day shown
  int _day = 0;           // the stored "dayDaily"

  engine::UiEvent<int> onChestsAdded;  // chests paid by a claim (the gacha redraws its count)

  void Setup();
  void ClaimItem() { Claim(1); }
  void ClaimItemX2();
  // Today's reward is taken ("dayDaily" is today's UTC day of the month).
  bool ClaimedToday() const;

  void ShowUi() override;
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void Claim(int factor);
  void RedrawTexts();
  int setupDay_ = 0;  // the UTC day of the month the shown state was set up on
  int tickDay_ = 0;   // the UTC day of the month of the last tick
};

}  // namespace idlefort
