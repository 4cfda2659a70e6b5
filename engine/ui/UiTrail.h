#pragma once
// A fading ribbon behind a moving UI element (a reward icon flying to its counter). UiTrail records the
// canvas position of its element's pivot in LateUpdate, on game time (the time the value animations
// that move icons run on), and forgets points older than `time`; UiTrailGraphic on the same object
// draws them, from `startWidth`/`startColor` at the element to `endWidth`/`endColor` at the tail, in
// canvas units and under the element's opacity. ui::AddTrail adds both.
//
// Clear() forgets every point, and showing the object clears them too, so a pooled icon placed
// somewhere new never streaks from where it stood before.
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class UiTrail : public Cloneable<UiTrail, Behaviour>, public PointerTransparent {
public:
  struct Point {
    Vec2 position;  // canvas units
    double born;    // game seconds
  };

  float time = 0.25f;             // seconds a point lives
  float startWidth = 24;          // canvas units
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 4;    // canvas units between recorded points
  bool emitting = true;

  void Clear() { points_.clear(); }
  const std::deque<Point>& points() const { return points_; }

  void OnShow() override { Clear(); }
  void LateUpdate() override;

private:
  std::deque<Point> points_;  // oldest first
};

}  // namespace engine
