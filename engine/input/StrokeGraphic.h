#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// The visible and pressable part of a StrokeArea on the same object: clear itself, it draws the
// area's strokes.
class StrokeGraphic : public Cloneable<StrokeGraphic, Graphic> {
public:
  StrokeGraphic() { color = Color::Clear(); }  // the area itself is invisible; only the lines show
  void Draw(Painter& painter, const UiNode& node) const override;
};

}  // namespace engine
