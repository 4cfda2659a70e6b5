#pragma once
// Press feedback of a button: while a press on an interactable button is held, the button grows to
// `scaleFactor` times its scale at creation, and the press starts with a 10 ms vibration when the
// player has vibration on. Presses on a button that is not interactable change nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace idlefort {

class ClickButton : public engine::Cloneable<ClickButton> {
public:
  engine::Vec3 originalScale{1, 1, 1};
  float scaleFactor = 1.15f;

  // Kept for the screens that call it; it does nothing.
  void CheckShowInter() {}

  void OnCreate() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

private:
  bool Interactable() const;
};

}  // namespace idlefort
