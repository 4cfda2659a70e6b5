#include "core/SwipeBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"

namespace idlefort {

void SwipeBase::OnCreate() {
  countChild = 0;
  if (engine::GameObject* p = parent.Get()) {
    for (const engine::GameObject* child : p->children()) countChild += child->activeSelf() ? 1 : 0;
  }
  RebuildPositions();
  // The arrows match the first page from the start. The base rule only: an override acts on a page
  // change (the language carousel switches the language there), and opening is none.
  SwipeBase::SetBtnLeftRight(forcus);
}

void SwipeBase::RebuildPositions() {
  engine::GameObject* p = parent.Get();
  pos.assign(p ? p->children().size() : 0, 0.0f);
  InitializeScrollPosition();
}

void SwipeBase::InitializeScrollPosition() {
  const size_t n = pos.size();
  if (n < 2) {
    if (n == 1) pos[0] = 0;  // one page: nothing to divide, it sits at the start
    return;
  }
  const float step = 1.0f / static_cast<float>(n - 1);
  for (size_t i = 0; i < n; ++i) pos[i] = step * static_cast<float>(i);
}

float SwipeBase::ScrollValue() const {
  const engine::ScrollRect* s = scrollbar.Get();
  return s ? s->horizontalNormalizedPosition() : scoll_pos;
}

void SwipeBase::SetScrollValue(float v) {
  if (engine::ScrollRect* s = scrollbar.Get()) s->SetHorizontalNormalizedPosition(v);
}

void SwipeBase::Update() {
  RebuildPositions();
  if (pos.empty()) return;
  if (engine::Input::GetPointer()) {
    scoll_pos = ScrollValue();
    return;
  }
  // The page nearest to where the carousel was let go (ends included, so a pull past either end
  // settles on the end page).
  int nearest = 0;
  for (int i = 1; i < static_cast<int>(pos.size()); ++i) {
    if (std::fabs(pos[static_cast<size_t>(i)] - scoll_pos) < std::fabs(pos[static_cast<size_t>(nearest)] - scoll_pos)) {
      nearest = i;
    }
  }
  const float current = ScrollValue();
  SetScrollValue(current + (pos[static_cast<size_t>(nearest)] - current) * kSnapPerFrame);
  if (nearest != forcus) {
    forcus = nearest;
    SetBtnLeftRight(nearest);
  }
}

void SwipeBase::SetBtnLeftRight(int indexFocus) {
  engine::GameObject* left = btnLeft.Get();
  engine::GameObject* right = btnRight.Get();
  const bool several = countChild >= 2;
  const int last = static_cast<int>(pos.size()) - 1;
  if (left) left->SetActive(several && indexFocus > 0);
  if (right) right->SetActive(several && indexFocus < last);
}

void SwipeBase::SetFocus(int indexFocus, float duration) {
  if (indexFocus < 0 || indexFocus >= static_cast<int>(pos.size())) return;
  move_.Kill();
  const float target = pos[static_cast<size_t>(indexFocus)];
  engine::Ref<SwipeBase> self(this);
  move_ = engine::tween::To(
              [self] { SwipeBase* s = self.Get(); return s ? s->ScrollValue() : 0.0f; },
              [self](float v) {
                if (SwipeBase* s = self.Get()) {
                  s->SetScrollValue(v);
                  s->scoll_pos = v;
                }
              },
              target, duration)
              .SetTarget(gameObject())
              .OnComplete([self, indexFocus, target] {
                SwipeBase* s = self.Get();
                if (!s) return;
                s->SetScrollValue(target);
                s->scoll_pos = target;
                s->forcus = indexFocus;
                s->SetBtnLeftRight(indexFocus);
              });
}

void SwipeBase::SwipeLeft() {
  if (forcus > 0) SetFocus(forcus - 1, static_cast<float>(kSwipeSeconds));
}

void SwipeBase::SwipeRight() {
  if (forcus + 1 < static_cast<int>(pos.size())) SetFocus(forcus + 1, static_cast<float>(kSwipeSeconds));
}

void SwipeBase::OnHide() {
  // Only this carousel's move: other screens' animations (fly-in icons on their way back to the pool,
  // flows waiting on a completion) must run on.
  move_.Kill();
}

void SwipeBase::OnCloned(const engine::CloneMap& map) {
  scrollbar = map.Map(scrollbar);
  btnLeft = map.Map(btnLeft);
  btnRight = map.Map(btnRight);
  parent = map.Map(parent);
}

}  // namespace idlefort
