#pragma once
// A visible UI element (an image, a text, the spotlight): its colour, whether it takes pointer hits,
// and how it draws itself. Graphics are plain components; the behaviours that handle presses (buttons,
// scroll views) sit on the same object or above it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Mat2D.h"
#include "engine/render/Rect.h"

namespace engine {

class Painter;

// One element as laid out for this frame: how its own units map to the canvas, its rectangle in them,
// the opacity of its canvas groups, and the clip of the masks above it.
struct UiNode {
  GameObject* object = nullptr;
  Mat2D toCanvas;
  Rect rect;  // in the element's own units (pivot at the origin)
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  // canvas units, when clipped
  double realTime = 0;  // real seconds (for blinking carets)
};

class Graphic : public Component {
public:
  Color color = Color::White();
  bool raycastTarget = true;
  bool enabled = true;  // drawn and hit: off hides this graphic without hiding its object
  // Multiplies `color`; owned by the selectable widget whose target this graphic is (pressed and
  // disabled looks), so game code animating `color` does not fight it.
  Color tint = Color::White();

  Color DrawColor(const UiNode& node) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * node.alpha};
  }

  // Whether a canvas point (also given in the element's units) hits this graphic; the rectangle by
  // default.
  virtual bool HitTest(Vec2 local, Vec2 canvasPoint, const UiNode& node) const;
  // Reads state only.
  virtual void Draw(Painter& painter, const UiNode& node) const = 0;
};

}  // namespace engine
