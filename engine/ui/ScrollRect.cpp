/*
 * Moves a content rectangle behind a viewport. Each step measures both in the units of the
 * content's parent (ComputeBounds), asks Offset how far the content breaks the movement rules, and
 * writes the result through MoveContentTo. OnDrag places the content directly while a pointer
 * holds it. LateUpdate samples the drag's velocity, carries on with spring or inertia after
 * release, and reports changes of the normalised position. The two share dragging_ and velocity_,
 * so a release needs no hand-over beyond clearing the flag.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// Turns an overshoot into the smaller distance actually shown, keeping its sign and staying below
// viewSize. With a view of 300, an overshoot of 100 gives (1 - 1 / 1.183) * 300, about 46.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring step: k approximates exp(-x), and velocity is carried from call to
// call by the caller. The floor on smoothTime keeps omega finite when elasticity is 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * dt;
  const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * k;
  float out = target + (change + temp) * k;
  // A long step could carry the value past the target; landing on it and dropping the velocity
  // prevents oscillation.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

void ScrollRect::OnCloned(const CloneMap& map) {
  content = map.Map(content);
  viewport = map.Map(viewport);
}

void ScrollRect::OnHide() {
  dragging_ = false;
  velocity_ = {};
  hasPrevious_ = false;
}

// The result has ok false when the content, its parent or a UI node is absent, and callers must
// check that before trusting the rectangles.
ScrollRect::Bounds ScrollRect::ComputeBounds() const {
  Bounds b;
  RectTransform* c = content.Get();
  if (!c) return b;
  const GameObject* parent = c->gameObject().parent();
  if (!parent) return b;
  auto pn = UiNodeOf(*parent);
  const GameObject* viewObject = viewport.Get() ? &viewport->gameObject() : &gameObject();
  auto vn = viewObject == parent ? pn : UiNodeOf(*viewObject);
  if (!pn || !vn) return b;
  // The viewport's corners in the content parent's units.
  const Mat2D toParent = pn->toCanvas.Inverse() * vn->toCanvas;
  const Rect& r = vn->rect;
  // All four corners are converted because a rotated viewport is no longer aligned with the
  // parent's axes; the view becomes the box around them.
  const Vec2 corners[4] = {toParent.Apply(r.min()), toParent.Apply({r.xMax(), r.y}), toParent.Apply(r.max()),
                           toParent.Apply({r.x, r.yMax()})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  b.view = Rect::MinMax(lo, hi);
  b.content = c->RectIn(pn->rect);
  const Vec3 lp = c->transform().localPosition();
  b.content.x += lp.x;
  b.content.y += lp.y;
  b.pivot = c->pivot;
  b.ok = true;
  return b;
}

// How far the content, moved by `delta`, must shift to sit within the movement rules.
Vec2 ScrollRect::Offset(const Bounds& b, Vec2 delta) const {
  Vec2 offset;
  if (!b.ok || movementType == MovementType::Unrestricted) return offset;
  Vec2 lo = b.content.min() + delta, hi = b.content.max() + delta;
  // Content smaller than the view is treated as if padded to the view's size, split by the pivot.
  // A height of 100 in a view of 300 with pivot y 1 gains all 200 below, so the only resting place
  // is top against top.
  const Vec2 excess = b.view.size() - b.content.size();
  if (excess.x > 0) {
    lo.x -= excess.x * b.pivot.x;
    hi.x += excess.x * (1 - b.pivot.x);
  }
  if (excess.y > 0) {
    lo.y -= excess.y * b.pivot.y;
    hi.y += excess.y * (1 - b.pivot.y);
  }
  // After the padding the content is at least as large as the view, so a gap can open at one end
  // of an axis only, and one correction per axis is enough.
  if (horizontal) {
    if (lo.x > b.view.x) offset.x = b.view.x - lo.x;
    else if (hi.x < b.view.xMax()) offset.x = b.view.xMax() - hi.x;
  }
  if (vertical) {
    if (hi.y < b.view.yMax()) offset.y = b.view.yMax() - hi.y;
    else if (lo.y > b.view.y) offset.y = b.view.y - lo.y;
  }
  return offset;
}

bool ScrollRect::MoveContentTo(Vec2 anchored) {
  RectTransform* c = content.Get();
  if (!c) return false;
  // A locked axis keeps its current position whatever the caller computed.
  if (!horizontal) anchored.x = c->anchoredPosition.x;
  if (!vertical) anchored.y = c->anchoredPosition.y;
  if (anchored == c->anchoredPosition) return false;
  c->anchoredPosition = anchored;
  return true;
}

// A pointer movement is a difference, so it goes through ApplyVector, which leaves out the
// translation. Without a parent node it is returned unconverted.
Vec2 ScrollRect::ToParentUnits(Vec2 canvasDelta) const {
  RectTransform* c = content.Get();
  const GameObject* parent = c ? c->gameObject().parent() : nullptr;
  auto pn = parent ? UiNodeOf(*parent) : std::nullopt;
  return pn ? pn->toCanvas.Inverse().ApplyVector(canvasDelta) : canvasDelta;
}

Vec2 ScrollRect::normalizedPosition() const { return NormalizedIn(ComputeBounds()); }

Vec2 ScrollRect::NormalizedIn(const Bounds& b) {
  if (!b.ok) return {};
  auto axis = [&](float viewMin, float contentMin, float contentSize, float viewSize) {
    // With nothing hidden the division would be by zero or negative, so the answer is just one end
    // or the other.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // For a view from 0 to 300 and content from -700 to 300 this is 700 / 700 = 1, the top end.
    return (viewMin - contentMin) / (contentSize - viewSize);
  };
  return {axis(b.view.x, b.content.x, b.content.width, b.view.width),
          axis(b.view.y, b.content.y, b.content.height, b.view.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  RectTransform* c = content.Get();
  const Bounds b = ComputeBounds();
  if (!c || !b.ok) return;
  if (movementType != MovementType::Unrestricted) p = {Clamp01(p.x), Clamp01(p.y)};
  Vec2 target = c->anchoredPosition;
  const float hiddenW = b.content.width - b.view.width, hiddenH = b.content.height - b.view.height;
  // The inverse of NormalizedIn: the wanted content edge minus the present one is added to the
  // anchored position. An axis with nothing hidden is left alone.
  if (horizontal && hiddenW > 0) target.x += (b.view.x - p.x * hiddenW) - b.content.x;
  if (vertical && hiddenH > 0) target.y += (b.view.y - p.y * hiddenH) - b.content.y;
  MoveContentTo(target);
  velocity_ = {};
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (e.phase == DragPhase::Begin) {
    dragging_ = true;
    velocity_ = {};
    // From where the press began, so the content stays under the finger (no dead zone lost).
    pointerStart_ = e.pressPosition;
    contentStart_ = c->anchoredPosition;
    return;
  }
  if (e.phase == DragPhase::End) {
    dragging_ = false;
    return;
  }
  if (!dragging_) return;
  // Measured from the start of the drag rather than from the last event, so rounding and rubber
  // resistance do not accumulate.
  Vec2 position = contentStart_ + ToParentUnits(e.position - pointerStart_);
  const Bounds b = ComputeBounds();
  // The bounds describe the content where it is now, so Offset needs the step from there and not
  // the absolute position.
  const Vec2 offset = Offset(b, position - c->anchoredPosition);
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has just put the content at the edge; subtracting the damped part lets it stick
    // out again, on the side it was pulled to.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, b.view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, b.view.height);
  }
  MoveContentTo(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = static_cast<float>(runtime().clock().unscaledDeltaTime());
  if (dt <= 0) return;
  const Bounds b = ComputeBounds();
  const Vec2 offset = Offset(b, {});
  bool moved = false;
  // While dragging, OnDrag alone decides the position; at rest inside the limits there is nothing
  // to do.
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition;
    float* v[2] = {&velocity_.x, &velocity_.y};
    float* pos[2] = {&position.x, &position.y};
    const float off[2] = {offset.x, offset.y};
    const bool on[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
      if (!on[axis]) {
        *v[axis] = 0;
        continue;
      }
      if (movementType == MovementType::Elastic && off[axis] != 0) {
        *pos[axis] = SmoothDamp(*pos[axis], *pos[axis] + off[axis], *v[axis], elasticity, dt);
        if (std::fabs(*v[axis]) < 1) *v[axis] = 0;
      } else if (inertia) {
        *v[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(*v[axis]) < 1) *v[axis] = 0;
        *pos[axis] += *v[axis] * dt;
      } else {
        *v[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The step is checked before it is applied, and an axis that hits an edge loses its speed.
      const Vec2 clampOffset = Offset(b, position - c->anchoredPosition);
      position += clampOffset;
      if (clampOffset.x != 0) velocity_.x = 0;
      if (clampOffset.y != 0) velocity_.y = 0;
    }
    moved = MoveContentTo(position);
  }
  // The drag's speed is blended in over several frames, a sixth of the way at 60 frames per
  // second, so one jerky frame does not decide the throw. OnHide clears hasPrevious_ to keep a
  // stale position out of this.
  if (dragging_ && inertia && hasPrevious_) {
    const Vec2 fresh = (c->anchoredPosition - previousPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  previousPosition_ = c->anchoredPosition;
  hasPrevious_ = true;
  // Unmoved, the content and the viewport are where `b` found them.
  const Vec2 now = moved ? normalizedPosition() : NormalizedIn(b);
  if (now != lastReported_) {
    // The starting value of lastReported_ lies far outside real positions; it marks the first
    // measurement, which is recorded without an event.
    const bool first = lastReported_.x < -1e8f;
    lastReported_ = now;
    if (!first) onValueChanged.Invoke(now);
  }
}

}  // namespace engine
