/*
 * Each late update first expires old points from the front, then samples the pivot and adds it.
 */
#include "engine/ui/UiTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiTree.h"

namespace engine {

void UiTrail::LateUpdate() {
  const double now = runtime().clock().time();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  // Tested after the expiry loop, so a trail that stops emitting still fades out.
  if (!emitting) return;
  const auto node = UiNodeOf(gameObject());
  if (!node) return;
  const Vec2 p = node->toCanvas.Apply({0, 0});
  if (points_.empty() || Vec2::Distance(points_.back().position, p) >= minVertexDistance) {
    points_.push_back({p, now});
  } else {
    points_.back().born = now;  // standing still keeps the head fresh without piling up points
  }
}

}  // namespace engine
