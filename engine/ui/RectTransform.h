#pragma once
// Where a UI element sits inside its parent's rectangle, in reference-canvas units (720 x 1280, y up).
//
// The anchors pick two points of the parent's rectangle as fractions ((0,0) its lower left, (1,1) its
// upper right); the element's rectangle is the rectangle between them grown by `sizeDelta`, and its
// pivot lands `anchoredPosition` away from the anchors' point at the pivot's fraction. Equal anchors
// give a fixed-size element placed relative to one point; anchors (0,0)-(1,1) with a zero sizeDelta
// fill the parent. The offsets are the same placement told as the distances of the element's lower-left
// and upper-right corners from the anchor corners.
//
// The element's object's Transform still applies on top: its local position moves the element (canvas
// units), and its scale and z rotation (and x/y mirrors) act about the pivot, on the element and its
// children — so move, scale and shake animations work on UI objects as on any other. An object under a
// canvas without a RectTransform fills its parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class RectTransform : public Cloneable<RectTransform, Component> {
public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Offsets of the lower-left and upper-right corners from their anchors. Setting one keeps the other.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // Shorthands for the common placements.
  RectTransform& SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; return *this; }
  // Fills the parent less the insets (offsets in canvas units from each edge).
  RectTransform& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // A fixed-size element whose pivot sits `position` away from the parent's point `anchor`.
  RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});

  // Layout within a parent rectangle (in the parent's own units). `RectIn` is the element's rectangle
  // and `PivotIn` where its pivot lands, both before the object's Transform applies.
  Rect RectIn(const Rect& parent) const;
  Vec2 PivotIn(const Rect& parent) const;
  // The element's rectangle in its own units: the pivot at the origin.
  Rect LocalRectIn(const Rect& parent) const;

  // Through the actual parent chain up to the canvas (computed on each call; headless).
  Vec2 Size() const;           // the element's width and height
  Rect CanvasRect() const;     // bounding box on the canvas, Transform included
  Vec2 CanvasPosition() const;  // where the pivot is on the canvas
  // Moves the element (through anchoredPosition) so its pivot lands on a canvas point.
  void SetCanvasPosition(Vec2 canvasPoint);
  // Sets the size along one axis (0 = x, 1 = y) whatever the anchors, like a designer dragging an edge.
  void SetSizeWithCurrentAnchors(int axis, float size);
};

}  // namespace engine
