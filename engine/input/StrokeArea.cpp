/*
 * Turns pointer events into strokes: a press opens a point list, drags extend it, and the drag's
 * end or the release closes it through Finish, which reports it once because drawing_ is cleared
 * first.
 */
#include "engine/input/StrokeArea.h"

#include "engine/core/GameObject.h"

namespace engine {

void StrokeArea::Clear() {
  strokes_.clear();
  drawing_ = false;
}

void StrokeArea::OnHide() { drawing_ = false; }

void StrokeArea::OnPointerDown(const PointerEvent& e) {
  if (!keepStrokes) strokes_.clear();
  strokes_.push_back({e.position});
  drawing_ = true;
}

void StrokeArea::OnDrag(const PointerEvent& e) {
  if (!drawing_ || strokes_.empty()) return;
  std::vector<Vec2>& s = strokes_.back();
  // Measured from the last kept point, so slow drags still add up: at spacing 6, two moves of 4
  // units keep the second.
  if (Vec2::Distance(s.back(), e.position) >= minPointDistance) s.push_back(e.position);
  if (e.phase == DragPhase::End) Finish();
}

void StrokeArea::OnPointerUp(const PointerEvent& e) {
  if (drawing_ && !strokes_.empty() && strokes_.back().back() != e.position &&
      Vec2::Distance(strokes_.back().back(), e.position) >= minPointDistance) {
    strokes_.back().push_back(e.position);
  }
  Finish();
}

void StrokeArea::Finish() {
  if (!drawing_) return;
  drawing_ = false;
  const std::vector<Vec2> stroke = strokes_.back();  // a copy: listeners may Clear()
  onStrokeEnd.Invoke(stroke);
}

}  // namespace engine
