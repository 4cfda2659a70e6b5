#pragma once
// The orthographic camera of a scene: it looks down z at its object's x/y position and shows
// `orthographicSize` world units above and below its centre; the width follows from the 720 x 1280
// canvas (9:16), so it is resolution independent. The first shown camera of the runtime is the one
// drawn (Main); a scene creates its camera itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Mat2D.h"
#include "engine/render/Rect.h"

namespace engine {

class Runtime;

// How the world maps onto the canvas for one frame.
struct WorldView {
  Mat2D worldToCanvas;
  float canvasPerUnit = 1;  // canvas units per world unit
  Rect visibleWorld;        // world rectangle the canvas shows
  double time = 0;          // game seconds (for drawables that fade by age)
};

class Camera : public Cloneable<Camera, Component> {
public:
  static constexpr float kCanvasWidth = 720, kCanvasHeight = 1280;
  static constexpr float kAspect = kCanvasWidth / kCanvasHeight;

  float orthographicSize = 5;  // half the visible height, world units (> 0)
  Color backgroundColor = Color::Hex(0x1d2233);

  // The first shown camera; nullptr when the scene has none (the UI is still drawn).
  static Camera* Main(const Runtime& rt);

  float CanvasPerUnit() const;
  Vec2 WorldToCanvas(Vec2 world) const;
  Vec2 CanvasToWorld(Vec2 canvas) const;
  Rect VisibleWorldRect() const;
  WorldView View() const;
};

// Something the render module draws in the world, sorted by sorting layer, then order in layer, then
// depth (larger z drawn first, further from the camera), then hierarchy order.
class WorldDrawable {
public:
  virtual ~WorldDrawable() = default;
  int sortingLayer = 0;
  int orderInLayer = 0;
  bool enabled = true;  // hidden without hiding its object

  // Reads state only. The painter's clip is off and its coordinates are canvas units.
  virtual void DrawWorld(class Painter& painter, const WorldView& view) const = 0;
};

}  // namespace engine
