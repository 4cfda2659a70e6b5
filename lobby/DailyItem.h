#pragma once
// One day tile of the daily-login pop-up: its day number (1-15) under the translated "Popup_Play_DayText",
// the highlight of the day shown, and the reward look that is hidden once the day has been received
// (`isReceived`), with the done mark (`done`) shown in its place.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}

namespace idlefort {

class DailyItem : public engine::Cloneable<DailyItem> {
public:
  engine::Ref<engine::GameObject> selected;    // highlight of the day shown
  engine::Ref<engine::GameObject> isReceived;  // hidden once the day has been received
  engine::Ref<engine::GameObject> done;        // shown once the day has been received
  engine::Ref<engine::Text> textDay;
  int _index = 1;  // day number, 1-15

  // isSelect: the day shown; isRe: the day still to be received.
  void SetupItem(bool isSelect, bool isRe, int index);
  void ClaimItem();
  bool Received() const;
  void RedrawText();

  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
