/*
 * Raises the button's events around Selectable's own handling of the pointer.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) onDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent& e) {
  // Read before the base handler, which may clear the pressed state.
  const bool wasPressed = isPressed();
  Selectable::OnPointerUp(e);
  if (wasPressed) onUp.Invoke();
}

}  // namespace engine
