#pragma once
// A check box or switch: a click flips isOn, shows or hides its check graphic and reports the new
// value. Toggles sharing a ToggleGroup behave as radio buttons.
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Cloneable<Toggle, Selectable> {
public:
  Ref<Graphic> graphic;  // the check mark: enabled exactly while isOn
  Ref<ToggleGroup> group;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);              // reports a change
  void SetIsOnWithoutNotify(bool on);

  void OnCloned(const CloneMap& map) override;
  void OnShow() override;
  void OnPointerClick(const PointerEvent&) override;

private:
  void Refresh();
  bool isOn_ = false;
};

}  // namespace engine
