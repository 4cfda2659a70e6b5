#pragma once
// A button: a click is a press and a release on it (not turned into a drag of a scroll view around
// it), delivered to onClick when the button is interactable. onDown and onUp report the press itself
// (held-down effects), also only while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Cloneable<Button, Selectable> {
public:
  UiEvent<> onClick;
  UiEvent<> onDown;
  UiEvent<> onUp;

  // What a click does (also for tutorials and tests that press the button in code).
  void Press();

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent&) override { Press(); }
};

}  // namespace engine
