#pragma once
// The common part of widgets the player operates (buttons, toggles, sliders, dropdowns, input fields):
// whether they can be used, and how their target graphic shows the normal, pressed and disabled states
// (a colour tint, or another sprite). Non-interactable widgets still receive pointer events (a press
// feedback behaviour may want them) but do not act on them. A canvas group that is not interactable
// makes every widget below it non-interactable.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class Transition { None, ColorTint, SpriteSwap };

class Selectable : public Behaviour {
public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;  // default: the first graphic on this object
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string pressedSprite;   // SpriteSwap: shown while pressed (empty: the normal sprite)
  std::string disabledSprite;  // SpriteSwap: shown while not interactable

  // interactable, and every canvas group above allows it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnCloned(const CloneMap& map) override;
  void OnShow() override { ApplyState(); }
  void OnHide() override;
  void LateUpdate() override { ApplyState(); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  // Updates the target graphic's look to the current state (done each frame and on every press).
  void ApplyState();

protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;
  Graphic* Target() const;

private:
  bool pressed_ = false;
};

}  // namespace engine
