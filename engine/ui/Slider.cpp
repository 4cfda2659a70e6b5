/*
 * Holds one number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input is turned into a fraction of the area's length and then goes through SetNormalizedValue
 * and SetValue, the same path as changes from code; value_ is cleaned there, the visuals updated,
 * and listeners told last.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {
bool Horizontal(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

float Slider::Clean(float v) const {
  // The limits may be given in either order; a range from 10 to 0 is clamped just like 0 to 10.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compared after cleaning: with whole numbers and a value of 3, setting 3.3 stores 3 again and
  // reports nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  fillRect = map.Map(fillRect);
  handleRect = map.Map(handleRect);
}

void Slider::OnShow() {
  Selectable::OnShow();
  // The public limits may have changed since the value was stored, so it is brought into range
  // again, without an event.
  value_ = Clean(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int axis = Horizontal(direction) ? 0 : 1;
  const bool rev = Reversed(direction);
  if (RectTransform* f = fillRect.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    if (axis == 0) {
      // Reversed directions anchor the fill at the far end: at t = 0.25, right to left, it spans
      // 0.75 to 1 and the handle sits at 0.75.
      if (rev) lo.x = 1 - t; else hi.x = t;
    } else {
      if (rev) lo.y = 1 - t; else hi.y = t;
    }
    f->anchorMin = lo;
    f->anchorMax = hi;
  }
  if (RectTransform* h = handleRect.Get()) {
    const float at = rev ? 1 - t : t;
    Vec2 lo = h->anchorMin, hi = h->anchorMax;
    if (axis == 0) { lo.x = hi.x = at; lo.y = 0; hi.y = 1; }
    else { lo.y = hi.y = at; lo.x = 0; hi.x = 1; }
    h->anchorMin = lo;
    h->anchorMax = hi;
  }
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
  if (!IsInteractable()) return;
  // Along the area the fill and handle live in: their parent, else the slider itself.
  const GameObject* area = &gameObject();
  if (RectTransform* f = fillRect.Get()) area = f->gameObject().parent() ? f->gameObject().parent() : area;
  else if (RectTransform* h = handleRect.Get()) area = h->gameObject().parent() ? h->gameObject().parent() : area;
  auto node = UiNodeOf(*area);
  // An area without size offers no length to divide by, so the value stays.
  if (!node || node->rect.width <= 0 || node->rect.height <= 0) return;
  const Vec2 local = node->toCanvas.Inverse().Apply(canvasPoint);
  const bool horizontal = Horizontal(direction);
  // In an area starting at -200 and 400 wide, a press at local x 100 gives 300 / 400 = 0.75, or
  // 0.25 when reversed.
  float t = horizontal ? (local.x - node->rect.x) / node->rect.width : (local.y - node->rect.y) / node->rect.height;
  t = Clamp01(t);
  if (Reversed(direction)) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e.position); }

}  // namespace engine
