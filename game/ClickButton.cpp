/*
 * Scales a pressed button up from the size recorded at creation and puts that size back on
 * release; both handlers first ask the button component whether it takes input.
 */
#include "game/ClickButton.h"

#include "game/GameManager.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vibration.h"
#include "engine/ui/Button.h"

namespace idlefort {

void ClickButton::OnCreate() { originalScale = transform().localScale(); }

bool ClickButton::Interactable() const {
  const auto* button = gameObject().GetComponent<engine::Button>();
  return button && button->IsInteractable();
}

void ClickButton::OnPointerDown(const engine::PointerEvent&) {
  if (!Interactable()) return;
  if (GameManager* gm = GameManager::Instance(); gm && gm->Profile().GetVibrate()) engine::Vibration::Vibrate(10);
  // Multiplies the recorded scale, not the current one, so repeated presses don't compound.
  transform().SetLocalScale(originalScale * scaleFactor);
}

void ClickButton::OnPointerUp(const engine::PointerEvent&) {
  if (!Interactable()) return;
  transform().SetLocalScale(originalScale);
}

}  // namespace idlefort
