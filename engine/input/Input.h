#pragma once
// The pointer, the back key and typed text, for game code and widgets. Mouse and touch are one
// pointer. State belongs to the current runtime (a test's fresh runtime starts with none) and is
// updated once per frame by the InputModule, before behaviours' Update: the "this frame" questions are
// true for exactly the frame in which it happened.
//
// Events come from the app's window loop, or from tests through the Inject functions (queued; applied
// at the next frame's input step, so a runtime without an InputModule ignores them).
#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Behaviour;
class GameObject;
class TextReceiver;

enum class PointerAction { Down, Move, Up };
enum class InputKey { Back, Backspace, Enter };

class Input {
public:
  static bool GetPointerDown();  // pressed this frame
  static bool GetPointer();      // held down now
  static bool GetPointerUp();    // released this frame
  static Vec2 PointerPosition();       // canvas units (720 x 1280, y up)
  static Vec2 PointerWorldPosition();  // through the main camera
  // The back key (Escape, or Android's back) went down this frame.
  static bool BackPressed();
  // A UI graphic that takes hits is under the pointer now.
  static bool IsPointerOverUi();

  static void InjectPointer(PointerAction action, Vec2 canvasPosition);
  static void InjectBack() { InjectKey(InputKey::Back); }
  static void InjectKey(InputKey key);
  static void InjectText(std::string_view utf8);

  // Presses that hit no UI go to the object this returns for the world point (nullptr: none). The
  // physics layer's point query is the usual picker.
  static void SetWorldPicker(std::function<GameObject*(Vec2 world)> picker);

  // The widget that receives typed text (an input field sets itself when activated).
  static void SetFocus(Behaviour& widget, TextReceiver& receiver);
  static void ClearFocus(const Behaviour* onlyIf = nullptr);  // only if it is `onlyIf` when given
  static Behaviour* Focused();
  static bool WantsTextInput() { return Focused() != nullptr; }
};

}  // namespace engine
