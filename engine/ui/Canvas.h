#pragma once
// The root of a UI tree: everything below its object is laid out in reference-canvas units
// (720 x 1280) and drawn over the world, canvases with a higher sortingOrder on top. Within a canvas,
// parents are drawn before their children and siblings in order; pointer hits are tested in the
// reverse order, so what is drawn on top takes the press. A Canvas below another canvas is a plain
// container.
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Runtime;

class Canvas : public Cloneable<Canvas, Component> {
public:
  static constexpr float kWidth = 720, kHeight = 1280;
  int sortingOrder = 0;

  static constexpr Rect ReferenceRect() { return {0, 0, kWidth, kHeight}; }
  // True when no ancestor of its object carries a canvas.
  bool IsRoot() const;
};

}  // namespace engine
