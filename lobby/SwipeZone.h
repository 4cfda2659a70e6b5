#pragma once
// The zone carousel of the play panel: one page per shown zone card (the cards of closed zones are
// hidden and take no place). It snaps like every carousel (SwipeBase); its own moves go one zone at a
// time over 0.5 s, and a move asked for while one runs is ignored.
//
// Page positions are i ÷ (n − 1) for the n shown cards. The current zone is the first i with
// pos[i] − h < position < pos[i] + h, h = 0.5 ÷ (n − 1); −1 when none holds, and always −1 with a single
// card (the play button then starts zone 0). The arrows are the play panel's (UIPlay::SetZoneButton).
#include "core/SwipeBase.h"
#include "engine/core/Handle.h"

namespace idlefort {

class UIPlay;

class SwipeZone : public engine::Cloneable<SwipeZone, SwipeBase> {
public:
  engine::Ref<UIPlay> _uiPlay;

  bool isMoving() const { return moving(); }
  // Counts the shown cards, lays them out, moves to the newest open zone (unless a move runs) and
  // updates the arrows.
  void SetupSwipeZone();
  void MoveToNextZone();
  void MoveToPreviousZone();
  void MoveToZone(int zone);
  int GetCurrentZoneIndex() const;

  void OnCloned(const engine::CloneMap& map) override;

protected:
  void InitializeScrollPosition() override;
  void SetBtnLeftRight(int indexFocus) override;
};

}  // namespace idlefort
