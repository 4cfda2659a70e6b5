/*
 * Draws the strokes of the StrokeArea on the same object, reading its lists and style at each
 * draw.
 */
#include "engine/input/StrokeGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/input/StrokeArea.h"
#include "engine/render/Painter.h"

namespace engine {

void StrokeGraphic::Draw(Painter& painter, const UiNode& node) const {
  const StrokeArea* area = gameObject().GetComponent<StrokeArea>();
  if (!area) return;
  Color c = area->lineColor;
  c.a *= node.alpha;
  const float w = area->lineWidth;
  for (const auto& stroke : area->strokes()) {
    // A tap leaves one point and so no segment; this disc, as wide as the line, is its only mark.
    if (stroke.size() == 1) painter.FillCircle(stroke[0], w * 0.5f, c);
    for (size_t i = 1; i < stroke.size(); ++i) {
      painter.Line(stroke[i - 1], stroke[i], w, c);
      painter.FillCircle(stroke[i], w * 0.5f, c);  // round joins
    }
  }
}

}  // namespace engine
