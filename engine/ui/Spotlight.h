#pragma once
// The tutorials' spotlight: a dim over the whole canvas with a clear circle around this element's
// pivot. The hole's radius is holeRadius times the element's scale, so a tutorial animates it by
// scaling the object (large: no dim visible; small: a tight circle). Presses outside the hole are
// swallowed by the dim; presses inside pass through to what is under it.
#include "engine/ui/Graphic.h"

namespace engine {

class Spotlight : public Cloneable<Spotlight, Graphic> {
public:
  Spotlight() { color = {0, 0, 0, 0.7f}; }

  float holeRadius = 60;  // canvas units at scale 1
  float feather = 14;     // canvas units over which the dim fades in at the hole's edge

  Vec2 HoleCenter(const UiNode& node) const { return node.toCanvas.Apply({0, 0}); }
  float HoleRadius(const UiNode& node) const;

  bool HitTest(Vec2 local, Vec2 canvasPoint, const UiNode& node) const override;
  void Draw(Painter& painter, const UiNode& node) const override;
};

}  // namespace engine
