#pragma once
// A fading ribbon behind a moving object: the object's world positions over the last `time` game
// seconds, drawn from `startWidth`/`startColor` at the object to `endWidth`/`endColor` at the tail.
// Points are recorded in LateUpdate (so a move made in Update is in the same frame's trail); Clear()
// forgets them (a pooled object placed somewhere new must not streak from where it was).
#include <deque>

#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"

namespace engine {

class TrailRenderer : public Cloneable<TrailRenderer, Behaviour>, public WorldDrawable, public PointerTransparent {
public:
  float time = 0.3f;               // seconds a point lives
  float startWidth = 0.15f;        // world units
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.05f;  // world units between recorded points
  bool emitting = true;

  void Clear() { points_.clear(); }
  size_t pointCount() const { return points_.size(); }

  void OnShow() override { Clear(); }
  void LateUpdate() override;
  void DrawWorld(Painter& painter, const WorldView& view) const override;

private:
  struct Point {
    Vec2 position;
    double born;
  };
  std::deque<Point> points_;  // oldest first
};

}  // namespace engine
