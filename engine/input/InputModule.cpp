/*
 * Drains the event queue once per frame and turns it into calls on behaviours and on the focused
 * text receiver. Down chooses a press target and a drag target, which stay in InputState across
 * frames; Move may pass the gesture from the first to the second, and Up finishes it and resets
 * both. Targets are held as Ref and fetched again around handler calls, since a handler can
 * destroy objects. The frame numbers stored along the way are what Input's "this frame" questions
 * read.
 */
#include "engine/input/InputModule.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

bool TakesPointer(const Component& c) {
  if (!c.IsBehaviour()) return false;
  const auto& b = static_cast<const Behaviour&>(c);
  return b.enabled() && !dynamic_cast<const PointerTransparent*>(&b);
}

bool IsCanvasRoot(const GameObject& o) {
  const Canvas* c = o.GetComponent<Canvas>();
  return c && c->IsRoot();
}

GameObject* PressTargetAbove(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (TakesPointer(*c)) return o;
    }
    // Tested after the root's own components, so a behaviour on the canvas itself can take the
    // press, but nothing above it can.
    if (IsCanvasRoot(*o)) break;
  }
  return nullptr;
}

GameObject* DragTargetAbove(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (c->IsBehaviour() && static_cast<const Behaviour&>(*c).enabled() && dynamic_cast<const DragReceiver*>(c.get()))
        return o;
    }
    if (IsCanvasRoot(*o)) break;
  }
  return nullptr;
}

// Calls `hook` on each behaviour of the object that takes pointer events. Handlers may hide or destroy
// objects: each call first checks that the object is still there.
template <class F>
void Deliver(const Ref<GameObject>& target, F hook) {
  GameObject* o = target.Get();
  if (!o) return;
  // Collected first, because a hook that adds a component would disturb a loop running over
  // components() itself.
  std::vector<Behaviour*> list;
  for (const auto& c : o->components()) {
    if (TakesPointer(*c)) list.push_back(static_cast<Behaviour*>(c.get()));
  }
  for (Behaviour* b : list) {
    if (!target.Get()) return;
    // Asked right before the call, since an earlier hook may have disabled this behaviour or
    // hidden its object.
    if (b->isActiveAndEnabled()) hook(*b);
  }
}

struct Router {
  Runtime& rt;
  InputState& s;

  Vec2 World(Vec2 canvas) const {
    const Camera* cam = Camera::Main(rt);
    return cam ? cam->CanvasToWorld(canvas) : canvas;
  }

  PointerEvent Event(Vec2 p, Vec2 delta) const {
    PointerEvent e;
    e.position = p;
    e.worldPosition = World(p);
    e.pressPosition = s.pressPosition;
    e.delta = delta;
    e.overUi = s.overUi;
    // Empty once a drag has taken the press away, so the drag events that follow carry no press
    // target.
    e.pressTarget = s.press;
    return e;
  }

  // The receiver a press at `p` would have.
  GameObject* ReceiverAt(Vec2 p, bool& overUi, GameObject** dragTarget) const {
    const UiHit hit = RaycastUi(rt, p);
    overUi = hit.object != nullptr;
    if (overUi) {
      if (dragTarget) *dragTarget = DragTargetAbove(hit.object);
      return PressTargetAbove(hit.object);
    }
    GameObject* o = s.picker ? s.picker(World(p)) : nullptr;
    // In the world one object serves as both targets, so a drag there does not cancel the click.
    if (dragTarget) *dragTarget = o;
    return o;
  }

  void Down(Vec2 p) {
    if (s.held) return;  // a second finger: one pointer only
    s.held = true;
    s.position = s.pressPosition = p;
    s.downFrame = rt.clock().frameCount();
    s.dragging = false;
    s.eligibleForClick = true;
    GameObject* drag = nullptr;
    GameObject* press = ReceiverAt(p, s.overUi, &drag);
    s.press = Ref<GameObject>(press);
    s.drag = Ref<GameObject>(drag);
    // Runs before the press is delivered, so a field that takes the focus in OnPointerDown keeps
    // it.
    if (s.focusObject.Get() && s.focusObject.Get() != press) Input::ClearFocus();
    const PointerEvent e = Event(p, {});
    Deliver(s.press, [&](Behaviour& b) { b.OnPointerDown(e); });
  }

  void Move(Vec2 p) {
    const Vec2 delta = p - s.position;
    s.position = p;
    // The position follows the pointer even when nothing is pressed, but no event is sent then.
    if (!s.held) return;
    // Distance is measured from the press point, so small moves add up: a press at x 100 followed
    // by steps to 104, 108 and 112 starts the drag at 112, which is 12 units away.
    if (!s.dragging && s.drag.Get() && Vec2::Distance(p, s.pressPosition) >= InputModule::kDragThreshold) {
      s.dragging = true;
      if (!(s.press == s.drag)) {
        // Built before s.press is reset below, so this event still names the target that is losing
        // the press.
        const PointerEvent up = Event(p, delta);
        Deliver(s.press, [&](Behaviour& b) { b.OnPointerUp(up); });
        s.eligibleForClick = false;
        s.press.Reset();
      }
      PointerEvent begin = Event(p, delta);
      begin.phase = DragPhase::Begin;
      Deliver(s.drag, [&](Behaviour& b) { b.OnDrag(begin); });
    }
    // The move that starts a drag sends Begin and then Move, both with the same delta; a receiver
    // should add it up from one of them only.
    if (s.dragging) {
      PointerEvent move = Event(p, delta);
      move.phase = DragPhase::Move;
      Deliver(s.drag, [&](Behaviour& b) { b.OnDrag(move); });
    }
  }

  void Up(Vec2 p) {
    if (!s.held) return;
    // A release away from the last position counts as a move first, so a drag gets its final
    // delta, or may even start, before End.
    if (p != s.position) Move(p);
    s.held = false;
    s.upFrame = rt.clock().frameCount();
    const PointerEvent e = Event(p, {});
    if (s.press.Get()) {
      Deliver(s.press, [&](Behaviour& b) { b.OnPointerUp(e); });
      bool overUi = false;
      // The receiver is looked up again at the release point, after OnPointerUp may have changed
      // the UI. If that handler destroyed the target, both sides can be null and compare equal;
      // Deliver then calls nothing. The local overUi keeps the value stored at the press intact.
      if (s.eligibleForClick && ReceiverAt(p, overUi, nullptr) == s.press.Get()) {
        Deliver(s.press, [&](Behaviour& b) { b.OnPointerClick(e); });
      }
    }
    if (s.dragging) {
      // Copied from the release event, so End has a zero delta; the last movement was already sent
      // by Move.
      PointerEvent end = e;
      end.phase = DragPhase::End;
      Deliver(s.drag, [&](Behaviour& b) { b.OnDrag(end); });
    }
    s.press.Reset();
    s.drag.Reset();
    s.dragging = false;
  }

  void Key(InputKey key) {
    switch (key) {
      case InputKey::Back:
        s.backFrame = rt.clock().frameCount();
        break;
      case InputKey::Backspace:
        // The object's Ref is tested first because focusReceiver does not show by itself whether
        // the widget still exists.
        if (s.focusObject.Get() && s.focusReceiver) s.focusReceiver->OnBackspace();
        break;
      case InputKey::Enter:
        if (s.focusObject.Get() && s.focusReceiver) s.focusReceiver->OnSubmit();
        break;
    }
  }
};

}  // namespace

void InputModule::BeforeUpdate(Runtime& rt) {
  InputState& s = rt.Service<InputState>();
  std::vector<InputEvent> events;
  // Events that a handler injects land in the emptied queue and wait for the next frame, and the
  // loop below runs over a list that cannot change.
  events.swap(s.queue);
  Router r{rt, s};
  // A Down and an Up in one batch are both applied in this frame: GetPointerDown and GetPointerUp
  // are then true together while GetPointer is false.
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEvent::Kind::Pointer:
        if (e.action == PointerAction::Down) r.Down(e.position);
        else if (e.action == PointerAction::Move) r.Move(e.position);
        else r.Up(e.position);
        break;
      case InputEvent::Kind::Key:
        r.Key(e.key);
        break;
      case InputEvent::Kind::Text:
        if (s.focusObject.Get() && s.focusReceiver) s.focusReceiver->OnTextInput(e.text.c_str());
        break;
    }
  }
}

}  // namespace engine
