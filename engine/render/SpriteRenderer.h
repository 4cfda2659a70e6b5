#pragma once
// A sprite in the world: the named art drawn `size` world units large around the object's position,
// turned, scaled and mirrored with the object's transform (a y-rotation of 180 mirrors it left-right,
// an x-rotation of 180 flips it upside down), tinted by `color`.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Cloneable<SpriteRenderer, Component>, public WorldDrawable {
public:
  std::string sprite;           // logical art name ("tower/Skin_Tower_1_lv1"); empty draws nothing
  Color color = Color::White();  // multiplies the art; alpha fades it
  // World units. A zero width takes the art's aspect from the height (and a zero height from the width).
  Vec2 size{0, 1};
  Vec2 pivot{0.5f, 0.5f};  // the point of the sprite at the object's position ((0,0) lower left)
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  float slicedCornerSize = 0.25f;  // Sliced: world units per 24-pixel border

  // The size drawn, with a zero side filled from the art's aspect.
  Vec2 DrawSize() const;
  // The drawn rectangle in the object's local units.
  Rect LocalRect() const;

  void DrawWorld(Painter& painter, const WorldView& view) const override;
};

}  // namespace engine
