/*
 * Gives static access to the InputState of the current runtime, looked up afresh on each call.
 * Without a runtime the questions answer false, null or a default position, and the setters do
 * nothing. The "this frame" questions compare a stored frame number with the clock, so no flag has
 * to be cleared when a frame ends.
 */
#include "engine/input/Input.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

InputState* State() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->Service<InputState>() : nullptr;
}

uint64_t Frame() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->clock().frameCount() : 0;
}

}  // namespace

bool Input::GetPointerDown() {
  InputState* s = State();
  // A downFrame of 0 never counts as a press, even while the clock itself reads 0.
  return s && s->downFrame != 0 && s->downFrame == Frame();
}

bool Input::GetPointer() {
  InputState* s = State();
  return s && s->held;
}

bool Input::GetPointerUp() {
  InputState* s = State();
  return s && s->upFrame != 0 && s->upFrame == Frame();
}

Vec2 Input::PointerPosition() {
  InputState* s = State();
  return s ? s->position : Vec2{};
}

Vec2 Input::PointerWorldPosition() {
  Runtime* rt = Runtime::Current();
  if (!rt) return {};
  const Vec2 p = PointerPosition();
  const Camera* cam = Camera::Main(*rt);
  // Without a main camera the canvas point is returned unconverted.
  return cam ? cam->CanvasToWorld(p) : p;
}

bool Input::BackPressed() {
  InputState* s = State();
  return s && s->backFrame != 0 && s->backFrame == Frame();
}

bool Input::IsPointerOverUi() {
  Runtime* rt = Runtime::Current();
  // Casts again on each call, so the answer follows the UI as it is now, not as it was at the
  // press.
  return rt && RaycastUi(*rt, PointerPosition()).object != nullptr;
}

void Input::InjectPointer(PointerAction action, Vec2 canvasPosition) {
  if (InputState* s = State()) {
    InputEvent e;
    e.action = action;
    e.position = canvasPosition;
    s->queue.push_back(std::move(e));
  }
}

void Input::InjectKey(InputKey key) {
  if (InputState* s = State()) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = key;
    s->queue.push_back(std::move(e));
  }
}

void Input::InjectText(std::string_view utf8) {
  if (InputState* s = State()) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    // The event waits in the queue after this call returns, so it needs its own copy of the bytes.
    e.text = std::string(utf8);
    s->queue.push_back(std::move(e));
  }
}

void Input::SetWorldPicker(std::function<GameObject*(Vec2 world)> picker) {
  if (InputState* s = State()) s->picker = std::move(picker);
}

void Input::SetFocus(Behaviour& widget, TextReceiver& receiver) {
  InputState* s = State();
  if (!s) return;
  // The address alone is not enough: focusBehaviour can outlast its widget, and a new widget could
  // be given the same address.
  if (s->focusBehaviour == &widget && s->focusObject.Get()) return;
  TextReceiver* previous = s->focusObject.Get() ? s->focusReceiver : nullptr;
  s->focusObject = Ref<GameObject>(&widget.gameObject());
  s->focusBehaviour = &widget;
  s->focusReceiver = &receiver;
  // Called last, so a handler that asks for Focused() already sees the new widget.
  if (previous && previous != &receiver) previous->OnFocusLost();
}

void Input::ClearFocus(const Behaviour* onlyIf) {
  InputState* s = State();
  if (!s || !s->focusBehaviour) return;
  // Lets a widget give up its own focus without taking it from another.
  if (onlyIf && s->focusBehaviour != onlyIf) return;
  TextReceiver* previous = s->focusObject.Get() ? s->focusReceiver : nullptr;
  // Cleared before the callback, so a ClearFocus made from OnFocusLost finds no focus and returns
  // at once.
  s->focusObject.Reset();
  s->focusBehaviour = nullptr;
  s->focusReceiver = nullptr;
  if (previous) previous->OnFocusLost();
}

Behaviour* Input::Focused() {
  InputState* s = State();
  return s && s->focusObject.Get() ? s->focusBehaviour : nullptr;
}

}  // namespace engine
