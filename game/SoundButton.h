#pragma once
// The button click: a press that starts on its interactable button plays BUTTON through the sound
// manager (which applies the player's effect setting).
#include "engine/core/Component.h"

namespace idlefort {

class SoundButton : public engine::Cloneable<SoundButton> {
public:
  void Play();
  void OnPointerDown(const engine::PointerEvent& e) override;
};

}  // namespace idlefort
