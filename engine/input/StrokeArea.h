#pragma once
// A drawing area: the player draws strokes with the pointer on its rectangle; each stroke's points
// (canvas units, at least minPointDistance apart) are kept and drawn as lines until Clear(), and a
// finished stroke is reported to onStrokeEnd (a gesture recogniser listens there). Put a StrokeGraphic
// on the same object: it takes the pointer hits over the rectangle and draws the lines.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class StrokeArea : public Cloneable<StrokeArea, Behaviour>, public DragReceiver {
public:
  Color lineColor = Color::White();
  float lineWidth = 8;          // canvas units
  float minPointDistance = 6;   // canvas units
  bool keepStrokes = true;      // false: a new stroke clears the old ones
  UiEvent<const std::vector<Vec2>&> onStrokeEnd;

  const std::vector<std::vector<Vec2>>& strokes() const { return strokes_; }
  bool drawing() const { return drawing_; }
  void Clear();

  void OnHide() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

private:
  void Finish();
  std::vector<std::vector<Vec2>> strokes_;
  bool drawing_ = false;
};

}  // namespace engine
