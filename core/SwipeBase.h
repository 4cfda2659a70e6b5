#pragma once
// A snapping horizontal carousel of pages (zones, languages). `scrollbar` is the horizontal scroll view
// whose normalised x position shows the pages; the pages are the children of `parent`.
//
// Page i sits at pos[i] = i ÷ (count − 1) of the scroll range (a single page at 0), rebuilt every frame
// from the number of children, hidden ones included. While the pointer is held down, `scoll_pos`
// follows the scroll view; otherwise the scroll view moves 10% of the way per frame to the page nearest
// to `scoll_pos` (an easing snap), and when that page is not `forcus` it becomes the focus and
// SetBtnLeftRight runs (at creation the arrows are laid out for the first page by the base rule). SetFocus animates to a page; SwipeLeft and SwipeRight move one page over 0.5 s
// within bounds. Hiding the carousel stops its own move and nothing else.
//
// Subclasses may override InitializeScrollPosition (the page positions) and SetBtnLeftRight (the
// language carousel switches the language there first).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

namespace engine {
class GameObject;
class ScrollRect;
}

namespace idlefort {

class SwipeBase : public engine::Cloneable<SwipeBase> {
public:
  static constexpr float kSnapPerFrame = 0.1f;
  static constexpr double kSwipeSeconds = 0.5;

  // Designer-set.
  engine::Ref<engine::ScrollRect> scrollbar;
  engine::Ref<engine::GameObject> btnLeft;
  engine::Ref<engine::GameObject> btnRight;
  engine::Ref<engine::GameObject> parent;

  float scoll_pos = 0;     // where the carousel was let go, as a normalised position
  std::vector<float> pos;  // page positions
  int forcus = 0;          // the page in focus
  int countChild = 0;      // shown pages, counted at creation

  // Stops the running move and animates to page `indexFocus` over `duration` seconds; at the end the
  // position is exact, the page has the focus and SetBtnLeftRight runs. A page that does not exist is
  // ignored.
  void SetFocus(int indexFocus, float duration);
  void SwipeLeft();
  void SwipeRight();
  bool moving() const { return move_.IsActive(); }

  SwipeBase() = default;
  // A copy has no move of its own yet.
  SwipeBase(const SwipeBase& o)
      : Cloneable(o), scrollbar(o.scrollbar), btnLeft(o.btnLeft), btnRight(o.btnRight), parent(o.parent),
        scoll_pos(o.scoll_pos), pos(o.pos), forcus(o.forcus), countChild(o.countChild) {}

  void OnCreate() override;
  void Update() override;
  void OnHide() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  virtual void InitializeScrollPosition();
  // Left button hidden at the first page, right one at the last, both shown in between; with fewer
  // than two pages both stay hidden.
  virtual void SetBtnLeftRight(int indexFocus);

private:
  void RebuildPositions();
  float ScrollValue() const;
  void SetScrollValue(float v);
  engine::Tween move_;
};

}  // namespace idlefort
