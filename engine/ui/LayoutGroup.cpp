/*
 * Measures the active children along the axis, optionally resizes the element to that length, then
 * walks a cursor through them to set their positions. Children without a RectTransform take no
 * space.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

float LayoutGroup::Rebuild() {
  RectTransform* self = gameObject().GetComponent<RectTransform>();
  std::vector<RectTransform*>& items = items_;  // kept between layouts
  items.clear();
  for (GameObject* child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    if (RectTransform* rt = child->GetComponent<RectTransform>()) items.push_back(rt);
  }
  const bool vertical = axis == LayoutAxis::Vertical;
  float length = vertical ? padding.top + padding.bottom : padding.left + padding.right;
  // Spacing goes between items only: three of 40 with spacing 10 and padding 5 at both ends make
  // 150.
  for (size_t i = 0; i < items.size(); ++i) {
    length += vertical ? items[i]->sizeDelta.y : items[i]->sizeDelta.x;
    if (i > 0) length += spacing;
  }
  if (fitContent && self) self->SetSizeWithCurrentAnchors(vertical ? 1 : 0, length);
  // Read after the fit above, so that the alignment below uses the new size.
  auto node = UiNodeOf(gameObject());
  const Vec2 size = node ? node->rect.size() : (self ? self->sizeDelta : Vec2{});
  // The alignment value is read as a three by three grid: 5 gives column 2, row 1.
  const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
  const float innerW = size.x - padding.left - padding.right;
  const float innerH = size.y - padding.top - padding.bottom;
  // Where the stack starts along the axis when it is shorter than the element.
  const float slack = (vertical ? size.y : size.x) - length;
  // A stack longer than the element starts at the padding instead of being shifted back past it.
  const float along = slack > 0 ? slack * (vertical ? row : col) * 0.5f : 0;
  float cursor = (vertical ? padding.top : padding.left) + along;
  for (RectTransform* rt : items) {
    rt->anchorMin = rt->anchorMax = {0, 1};
    if (stretchCross) {
      if (vertical) rt->sizeDelta.x = innerW;
      else rt->sizeDelta.y = innerH;
    }
    const Vec2 s = rt->sizeDelta;
    if (vertical) {
      const float x = padding.left + (innerW - s.x) * col * 0.5f;
      // Anchored to the top edge with y up, positions go negative. With the cursor at 10, a 40
      // high child with a centred pivot lands at -(10 + 20) = -30.
      rt->anchoredPosition = {x + rt->pivot.x * s.x, -(cursor + (1 - rt->pivot.y) * s.y)};
      cursor += s.y + spacing;
    } else {
      const float y = padding.top + (innerH - s.y) * row * 0.5f;
      rt->anchoredPosition = {cursor + rt->pivot.x * s.x, -(y + (1 - rt->pivot.y) * s.y)};
      cursor += s.x + spacing;
    }
  }
  return length;
}

}  // namespace engine
