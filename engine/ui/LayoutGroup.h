#pragma once
// Stacks the shown children of its element in a column (Vertical, top down) or a row (Horizontal, left
// to right) with spacing and padding, each child keeping its own size (or stretched across when asked).
// Children are re-anchored to the element's upper-left corner. With fitContent the element grows or
// shrinks along the stacking axis to hold them: the content of a scrolling list. Laid out in
// LateUpdate and whenever Rebuild() is called (after filling rows, so sizes are right at once).
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

enum class LayoutAxis { Vertical, Horizontal };

class LayoutGroup : public Cloneable<LayoutGroup, Behaviour>, public PointerTransparent {
public:
  LayoutAxis axis = LayoutAxis::Vertical;
  float spacing = 0;
  Insets padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;  // where the stack sits when it does not fill
  bool stretchCross = false;  // children take the full width (Vertical) or height (Horizontal)
  bool fitContent = false;

  // Lays the children out now; returns the stack's length along the axis, padding included.
  float Rebuild();

  void OnShow() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }

private:
  std::vector<RectTransform*> items_;
};

}  // namespace engine
