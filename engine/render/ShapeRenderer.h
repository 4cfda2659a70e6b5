#pragma once
// Plain shapes in the world for effects and range indicators: a filled circle, a ring, a rectangle
// (filled or outlined) or a line, in the object's local units (so they move, turn and scale with it).
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {

enum class ShapeKind { Circle, Ring, Rectangle, Line };

class ShapeRenderer : public Cloneable<ShapeRenderer, Component>, public WorldDrawable {
public:
  ShapeKind kind = ShapeKind::Circle;
  Color color = Color::White();
  float radius = 0.5f;       // Circle, Ring: local units (scaled by the object's x scale)
  float width = 0.05f;       // Ring and Line thickness, Rectangle outline (world units, not scaled)
  Vec2 size{1, 1};           // Rectangle, centred on the object
  bool filled = true;        // Rectangle: false draws its outline only
  Vec2 end{1, 0};            // Line: from the object's position to this local point

  void DrawWorld(Painter& painter, const WorldView& view) const override;
};

}  // namespace engine
