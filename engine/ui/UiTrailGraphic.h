#pragma once
// Draws the UiTrail of its own object (see UiTrail.h); draws nothing without one. Never takes pointer
// hits, so a trail over a button does not steal its presses.
#include "engine/ui/Graphic.h"

namespace engine {

class UiTrailGraphic : public Cloneable<UiTrailGraphic, Graphic> {
public:
  UiTrailGraphic() { raycastTarget = false; }

  bool HitTest(Vec2, Vec2, const UiNode&) const override { return false; }
  void Draw(Painter& painter, const UiNode& node) const override;
};

}  // namespace engine
