/*
 * Keeps an on/off state and its check graphic in step, and lets a toggle turning on switch off the
 * others in its group.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  graphic = map.Map(graphic);
  group = map.Map(group);
}

void Toggle::OnShow() {
  Selectable::OnShow();
  Refresh();
}

void Toggle::Refresh() {
  if (Graphic* g = graphic.Get()) g->enabled = isOn_;
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Refresh();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // The state is set before the others are switched off, so their listeners already see this
  // toggle on. Those calls pass false and therefore cannot start another round.
  isOn_ = on;
  Refresh();
  if (on) {
    if (ToggleGroup* g = group.Get()) {
      for (Toggle* other : runtime().FindAll<Toggle>(true)) {
        if (other != this && other->group.Get() == g && other->isOn_) other->SetIsOn(false);
      }
    }
  }
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  // Only clicks are held back here; code can still switch the last toggle off.
  if (isOn_ && group.Get() && !group->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
