#pragma once
// A scroll view: content larger than its viewport, moved by dragging (with inertia after release) or
// from code. Clamped movement never shows past the content's edges; Elastic lets a drag pull past them
// with resistance and springs back; Unrestricted does neither. Content smaller than the viewport rests
// where its pivot puts it (a top pivot keeps a short list at the top).
//
// Normalised positions: 0 shows the content's left/bottom end, 1 its right/top end (a vertical list
// with its first row at the top starts at 1). Movement runs on real time, so lists scroll while the
// game is paused. The viewport (default: this element) should carry a RectMask so rows outside it are
// neither drawn nor pressed.
#include "engine/core/Handle.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Cloneable<ScrollRect, Behaviour>, public DragReceiver {
public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // default: this object's RectTransform
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  UiEvent<Vec2> onValueChanged;     // the normalised position, after any movement

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);  // clamped to 0..1 unless Unrestricted; stops movement
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  Vec2 velocity() const { return velocity_; }  // content units per second
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  void OnCloned(const CloneMap& map) override;
  void OnHide() override;
  void OnDrag(const PointerEvent& e) override;
  void LateUpdate() override;

private:
  struct Bounds {
    Rect view;     // in the content's parent units
    Rect content;  // the same, content as placed now
    Vec2 pivot;    // content pivot
    bool ok = false;
  };
  Bounds ComputeBounds() const;
  Vec2 Offset(const Bounds& b, Vec2 delta) const;
  static Vec2 NormalizedIn(const Bounds& b);
  bool MoveContentTo(Vec2 anchored);  // whether the content moved
  Vec2 ToParentUnits(Vec2 canvasDelta) const;

  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 pointerStart_, contentStart_, previousPosition_;
  bool hasPrevious_ = false;
  Vec2 lastReported_{-1e9f, -1e9f};
};

}  // namespace engine
