#pragma once
// Applies the queued input events at the start of each frame (before Update) and routes pointer
// events, UI first:
//   * A press goes to the topmost UI graphic that takes hits; the object that receives it is the
//     nearest one, from that graphic's object up to its canvas, carrying an enabled behaviour that is
//     not PointerTransparent (so a press on a button's label reaches the button). A press on UI that
//     finds no such object is swallowed: it never reaches the world behind the panel.
//   * A press on no UI goes to the world picker's object for the point under the main camera.
//   * Every enabled behaviour of the receiving object gets OnPointerDown; on release, OnPointerUp and,
//     when the release is over the same receiver and no drag took the press away, OnPointerClick.
//   * Moving more than kDragThreshold canvas units while pressed starts a drag, delivered as OnDrag
//     (Begin, Move..., End) to the nearest DragReceiver above the graphic (a scroll view, a slider),
//     or to the pressed world object. If the drag target is not the press receiver, the receiver gets
//     its OnPointerUp at once and no click (a button inside a scrolling list lets go).
//   * A press on anything but the focused input field takes the focus away; typed text and the
//     editing keys go to the focused field.
// Needs no display: tests add this module to a runtime and inject events.
#include "engine/core/Runtime.h"

namespace engine {

class InputModule : public RuntimeModule {
public:
  static constexpr float kDragThreshold = 10;  // canvas units

  void BeforeUpdate(Runtime& rt) override;
};

}  // namespace engine
