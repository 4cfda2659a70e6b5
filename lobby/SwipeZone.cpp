/*
 * Spreads the shown zone cards evenly over the scroll range and moves between them. SetupSwipeZone
 * has to run again after cards are shown or hidden, because countChild keeps the number counted
 * there. Steps to a neighbour start from the actual scroll position, not from the last focused
 * page.
 */
#include "lobby/SwipeZone.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/LobbyConst.h"
#include "lobby/UIPlay.h"

namespace idlefort {

namespace {
int ShownChildren(const engine::GameObject* parent) {
  int n = 0;
  if (parent) {
    for (const engine::GameObject* child : parent->children()) n += child->activeSelf() ? 1 : 0;
  }
  return n;
}
}  // namespace

void SwipeZone::OnCloned(const engine::CloneMap& map) {
  SwipeBase::OnCloned(map);
  _uiPlay = map.Map(_uiPlay);
}

void SwipeZone::InitializeScrollPosition() {
  const int n = ShownChildren(parent.Get());
  pos.assign(static_cast<size_t>(n), 0.0f);
  // Five cards give 0, 0.25, 0.5, 0.75 and 1. With one card or none the loop does not run, so n -
  // 1 is never a zero divisor.
  for (int i = 1; i < n; ++i) pos[static_cast<size_t>(i)] = static_cast<float>(i) / static_cast<float>(n - 1);
}

void SwipeZone::SetupSwipeZone() {
  engine::GameObject* content = parent.Get();
  countChild = ShownChildren(content);
  if (content) {
    if (auto* layout = content->GetComponent<engine::LayoutGroup>()) layout->Rebuild();
  }
  InitializeScrollPosition();
  if (UIPlay* play = _uiPlay.Get()) play->numberZone = countChild;
  // Pages count from 0, so four shown cards lead to page 3. A single card has nowhere to move.
  if (!isMoving() && countChild >= 2) MoveToZone(countChild - 1);
  SetBtnLeftRight(forcus);
}

void SwipeZone::MoveToZone(int zone) {
  if (isMoving()) return;
  SetFocus(zone, static_cast<float>(LobbyConst::kZoneMoveSeconds));
}

// An unknown position (-1) leads to zone 0 here if there is a card, while MoveToPreviousZone then
// stays put.
void SwipeZone::MoveToNextZone() {
  const int index = GetCurrentZoneIndex();
  if (index < countChild - 1) MoveToZone(index + 1);
}

void SwipeZone::MoveToPreviousZone() {
  const int index = GetCurrentZoneIndex();
  if (index > 0) MoveToZone(index - 1);
}

int SwipeZone::GetCurrentZoneIndex() const {
  const int n = static_cast<int>(pos.size());
  if (n < 2) return -1;
  const engine::ScrollRect* s = scrollbar.Get();
  const float position = s ? s->horizontalNormalizedPosition() : scoll_pos;
  // Half the gap between pages: with five cards h is 0.125, so position 0.3 falls between 0.125
  // and 0.375 and gives zone 1. Both bounds are exclusive, so exactly 0.125 gives -1.
  const float h = 0.5f / static_cast<float>(n - 1);
  for (int i = 0; i < n; ++i) {
    const float p = pos[static_cast<size_t>(i)];
    if (p - h < position && position < p + h) return i;
  }
  return -1;
}

void SwipeZone::SetBtnLeftRight(int /*indexFocus*/) {
  if (UIPlay* play = _uiPlay.Get()) play->SetZoneButton(countChild, countChild);
}

}  // namespace idlefort
