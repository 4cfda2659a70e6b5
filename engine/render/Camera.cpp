/*
 * Picks the camera to draw and converts between world and canvas from orthographicSize and the
 * object's current position; nothing is cached, so a moved camera takes effect on the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Camera* Camera::Main(const Runtime& rt) {
  for (GameObject* root : rt.roots()) {
    if (root->isTemplate() || root->destroyed() || !root->activeInHierarchy()) continue;
    if (Camera* c = root->GetComponentInChildren<Camera>()) return c;
  }
  return nullptr;
}

// Size 5 gives 640 / 5 = 128 canvas units per world unit; the 1e-6 floor prevents division by
// zero.
float Camera::CanvasPerUnit() const { return (kCanvasHeight * 0.5f) / std::max(orthographicSize, 1e-6f); }

Vec2 Camera::WorldToCanvas(Vec2 world) const { return View().worldToCanvas.Apply(world); }

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
  const float k = CanvasPerUnit();
  const Vec2 c = transform().position().xy();
  return {c.x + (canvas.x - kCanvasWidth * 0.5f) / k, c.y + (canvas.y - kCanvasHeight * 0.5f) / k};
}

Rect Camera::VisibleWorldRect() const {
  const float h = std::max(orthographicSize, 1e-6f), w = h * kAspect;
  const Vec2 c = transform().position().xy();
  return {c.x - w, c.y - h, 2 * w, 2 * h};
}

WorldView Camera::View() const {
  WorldView v;
  v.canvasPerUnit = CanvasPerUnit();
  const Vec2 c = transform().position().xy();
  // The translation puts the camera's position at the canvas centre (360, 640); CanvasToWorld
  // computes the inverse.
  v.worldToCanvas = {v.canvasPerUnit, 0, 0, v.canvasPerUnit, kCanvasWidth * 0.5f - c.x * v.canvasPerUnit,
                     kCanvasHeight * 0.5f - c.y * v.canvasPerUnit};
  v.visibleWorld = VisibleWorldRect();
  v.time = runtime().clock().time();
  return v;
}

}  // namespace engine
