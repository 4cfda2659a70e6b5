/*
 * Converts between anchor-based placement and actual rectangles. RectIn, PivotIn and LocalRectIn
 * are pure arithmetic on a given parent rectangle, while the size and canvas methods look up the
 * laid-out node through UiNodeOf and fall back to simpler values when there is none. The setters
 * write only the placement fields, so the next layout query picks the change up.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vec2 RectTransform::offsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition + Mul(sizeDelta, Vec2{1, 1} - pivot); }

void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 change = v - offsetMin();
  // The size shrinks by the change and the pivot moves by its share, which holds the opposite
  // corner still. With a centred pivot, width 100 at position 0 and a change of 10, width 90 at
  // position 5 still ends at 50.
  sizeDelta -= change;
  anchoredPosition += Mul(change, Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 change = v - offsetMax();
  sizeDelta += change;
  anchoredPosition += Mul(change, pivot);
}

RectTransform& RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // Each setter keeps the other corner, so after both calls the earlier size and position no
  // longer matter. Insets of 10 left and 20 right give sizeDelta.x = -30.
  SetOffsetMin({left, bottom});
  SetOffsetMax({-right, -top});
  return *this;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
  anchorMin = anchorMax = anchor;
  pivot = pivotAt;
  anchoredPosition = position;
  sizeDelta = size;
  return *this;
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vec2 lo = parent.At(anchorMin), hi = parent.At(anchorMax);
  const Vec2 size = (hi - lo) + sizeDelta;
  const Vec2 p = PivotIn(parent);
  return {p.x - size.x * pivot.x, p.y - size.y * pivot.y, size.x, size.y};
}

Vec2 RectTransform::PivotIn(const Rect& parent) const {
  const Vec2 lo = parent.At(anchorMin), hi = parent.At(anchorMax);
  // With stretched anchors the reference point lies between them at the pivot's fraction; with
  // equal anchors it is the anchor itself.
  const Vec2 ref{Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)};
  return ref + anchoredPosition;
}

Rect RectTransform::LocalRectIn(const Rect& parent) const {
  const Rect r = RectIn(parent);
  return {-r.width * pivot.x, -r.height * pivot.y, r.width, r.height};
}

Vec2 RectTransform::Size() const {
  auto n = UiNodeOf(gameObject());
  return n ? n->rect.size() : sizeDelta;
}

Rect RectTransform::CanvasRect() const {
  auto n = UiNodeOf(gameObject());
  if (!n) return {};
  const Rect& r = n->rect;
  const Vec2 c[4] = {n->toCanvas.Apply(r.min()), n->toCanvas.Apply({r.xMax(), r.y}), n->toCanvas.Apply(r.max()),
                     n->toCanvas.Apply({r.x, r.yMax()})};
  // Rotation or mirroring can make any corner the outermost, so all four are compared.
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

Vec2 RectTransform::CanvasPosition() const {
  auto n = UiNodeOf(gameObject());
  return n ? n->toCanvas.Apply({0, 0}) : anchoredPosition;
}

void RectTransform::SetCanvasPosition(Vec2 canvasPoint) {
  const GameObject* parent = gameObject().parent();
  auto pn = parent ? UiNodeOf(*parent) : std::nullopt;
  if (!pn) {
    anchoredPosition = canvasPoint;
    return;
  }
  // The pivot's place in the parent's units, less what the Transform adds.
  const Vec2 inParent = pn->toCanvas.Inverse().Apply(canvasPoint);
  const Vec3 lp = transform().localPosition();
  const Vec2 current = PivotIn(pn->rect);
  // Only the difference is added. The local position is taken off because layout adds it again:
  // target 50, local 5 and current 20 give a move of 25, and 45 + 5 = 50.
  anchoredPosition += inParent - Vec2{lp.x, lp.y} - current;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const GameObject* parent = gameObject().parent();
  auto pn = parent ? UiNodeOf(*parent) : std::nullopt;
  const Vec2 parentSize = pn ? pn->rect.size() : Vec2{};
  // Takes off what the anchors already span: size 300 in a 720 wide parent with anchors 0 to 1
  // stores -420. Without a parent node the span counts as zero.
  if (axis == 0) sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

}  // namespace engine
