#pragma once
// What a pointer hook receives. Mouse and touch are one pointer: the first finger down (or the left
// mouse button) presses, moves drag, lifting releases.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class DragPhase { Begin, Move, End };

struct PointerEvent {
  Vec2 position;        // canvas units (720 x 1280, y up)
  Vec2 worldPosition;   // through the main camera (equal to `position` when there is none)
  Vec2 pressPosition;   // canvas units, where the press began
  Vec2 delta;           // canvas units moved since the previous event of this press
  DragPhase phase = DragPhase::Move;  // OnDrag only
  bool overUi = false;                // the press began on a UI element
  Ref<GameObject> pressTarget;        // the object the press went to (null when it went to none)
};

// Behaviours the input layer passes over when it looks for the object that takes a press: they never
// handle pointer events themselves (layouts, effects), so a press on their object goes on up to its
// parents.
class PointerTransparent {
public:
  virtual ~PointerTransparent() = default;
};

// Behaviours that take drags (scroll views, sliders, drawing areas). A drag that begins on anything
// inside one goes to the nearest; if that is not the object the press went to, the press target gets
// its pointer-up at once and no click.
class DragReceiver {
public:
  virtual ~DragReceiver() = default;
};

// Behaviours that take typed text while focused (input fields). The input layer delivers text and the
// editing keys to the focused one and tells it when the focus moves away.
class TextReceiver {
public:
  virtual ~TextReceiver() = default;
  virtual void OnTextInput(const char* utf8) = 0;
  virtual void OnBackspace() = 0;
  virtual void OnSubmit() = 0;     // Enter
  virtual void OnFocusLost() = 0;  // a press elsewhere, or the field hidden
};

}  // namespace engine
