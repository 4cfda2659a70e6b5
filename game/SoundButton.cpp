/*
 * Sounds the click on pointer down, not on release, and needs a Button on the same object; Play()
 * called directly skips the interactable check.
 */
#include "game/SoundButton.h"

#include "core/ESound.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"

namespace idlefort {

void SoundButton::Play() {
  if (GameManager* gm = GameManager::Instance()) gm->Sound().PlayFXSound(ESound::BUTTON);
}

void SoundButton::OnPointerDown(const engine::PointerEvent&) {
  const auto* button = gameObject().GetComponent<engine::Button>();
  if (button && button->IsInteractable()) Play();
}

}  // namespace idlefort
