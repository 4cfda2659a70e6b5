// Layout math of RectTransform and the UI tree: anchors, pivots, offsets, the object's Transform on
// top, and hit testing order.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST(RectTransform, AnchorAndPivotCasesWithinAParent) {
  const Rect parent{100, 200, 400, 300};  // lower left (100,200), upper right (500,500)
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expected;
  } cases[] = {
      {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
      {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {260, 305, 100, 50}},
      {"top-left corner, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {8, -8}, {60, 40}, {108, 452, 60, 40}},
      {"bottom-right, pivot at its corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {60, 40}, {440, 200, 60, 40}},
      {"stretched fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 300}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {115, 220, 380, 260}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-24, 96}, {112, 394, 376, 96}},
      {"pivot outside the rect", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 0}, {0, 0}, {50, 50}, {200, 350, 50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform rt;
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchored;
    rt.sizeDelta = c.sizeDelta;
    ExpectRect(rt.RectIn(parent), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
  }
}

TEST(RectTransform, OffsetsAreTheCornersDistancesFromTheAnchors) {
  RectTransform rt;
  rt.Stretch(10, 100, 30, 0);  // the no-ads layout: a bottom margin of 100 over the whole screen
  EXPECT_EQ(rt.offsetMin(), (Vec2{10, 100}));
  EXPECT_EQ(rt.offsetMax(), (Vec2{-30, 0}));
  ExpectRect(rt.RectIn(Canvas::ReferenceRect()), 10, 100, 680, 1180);
  rt.SetOffsetMax({0, -50});  // moving one corner keeps the other
  EXPECT_EQ(rt.offsetMin(), (Vec2{10, 100}));
  ExpectRect(rt.RectIn(Canvas::ReferenceRect()), 10, 100, 710, 1130);
}

class UiTreeTest : public ::testing::Test {
protected:
  Runtime rt{1};
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");

  GameObject& Box(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, bool image = true) {
    GameObject& o = ui::CreateElement(parent, name);
    ui::RectOf(o).Place(anchor, pos, size);
    if (image) ui::AddImage(o, "");
    return o;
  }
  GameObject* HitAt(Vec2 p) { return RaycastUi(rt, p).object; }
};

TEST_F(UiTreeTest, ChildrenNestAndTheTransformActsAboutThePivot) {
  GameObject& panel = Box(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
  GameObject& corner = Box(panel, "Corner", {1, 1}, {0, 0}, {40, 40});
  EXPECT_EQ(ui::RectOf(corner).CanvasPosition(), (Vec2{560, 740}));
  ExpectRect(ui::RectOf(corner).CanvasRect(), 540, 720, 40, 40);

  panel.transform().SetLocalScale(0.5f);  // scaling the panel pulls its children in about its pivot
  EXPECT_EQ(ui::RectOf(corner).CanvasPosition(), (Vec2{460, 690}));
  panel.transform().SetLocalScale(1.0f);
  panel.transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
  const Vec2 turned = ui::RectOf(corner).CanvasPosition();
  EXPECT_NEAR(turned.x, 360 - 100, 1e-3f);
  EXPECT_NEAR(turned.y, 640 + 200, 1e-3f);
  panel.transform().SetLocalEulerAngles({0, 180, 0});  // a mirror: right becomes left
  EXPECT_NEAR(ui::RectOf(corner).CanvasPosition().x, 160, 1e-3f);
  panel.transform().SetLocalEulerAngles({});
  panel.transform().SetLocalPosition({5, -5, 0});  // the Transform's position adds on
  EXPECT_EQ(ui::RectOf(corner).CanvasPosition(), (Vec2{565, 735}));

  ui::RectOf(corner).SetCanvasPosition({300, 300});
  EXPECT_EQ(ui::RectOf(corner).CanvasPosition(), (Vec2{300, 300}));
}

TEST_F(UiTreeTest, HitsGoToWhatIsDrawnOnTop) {
  GameObject& back = Box(canvas, "Back", {0.5f, 0.5f}, {0, 0}, {300, 300});
  GameObject& front = Box(canvas, "Front", {0.5f, 0.5f}, {50, 0}, {100, 100});
  GameObject& child = Box(back, "Child", {0.5f, 0.5f}, {-100, 0}, {80, 80});
  EXPECT_EQ(HitAt({410, 640}), &front);   // a later sibling is over an earlier one
  EXPECT_EQ(HitAt({260, 640}), &child);   // a child is over its parent
  EXPECT_EQ(HitAt({360, 750}), &back);
  EXPECT_EQ(HitAt({10, 10}), nullptr);

  front.SetActive(false);
  EXPECT_EQ(HitAt({410, 640}), &back);
  child.GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(HitAt({260, 640}), &back);
  back.AddComponent<CanvasGroup>().blocksRaycasts = false;  // the whole subtree lets presses through
  EXPECT_EQ(HitAt({360, 750}), nullptr);

  // A canvas with a higher sorting order is above, whatever the creation order.
  GameObject& overlay = ui::CreateCanvas(rt, "Overlay", 5);
  GameObject& blocker = Box(overlay, "Blocker", {0.5f, 0.5f}, {0, 0}, {720, 1280});
  GameObject& low = ui::CreateCanvas(rt, "Low", -1);
  Box(low, "Under", {0.5f, 0.5f}, {0, 0}, {720, 1280});
  EXPECT_EQ(HitAt({100, 100}), &blocker);
}

TEST_F(UiTreeTest, MasksClipHitsAndTurnedElementsHitByTheirShape) {
  GameObject& view = Box(canvas, "View", {0.5f, 0.5f}, {0, 0}, {200, 100});
  view.AddComponent<RectMask>();
  GameObject& row = Box(view, "Row", {0.5f, 0.5f}, {0, 100}, {200, 100});  // entirely above the view
  EXPECT_EQ(HitAt({360, 740}), nullptr);
  ui::RectOf(row).anchoredPosition = {0, 30};
  EXPECT_EQ(HitAt({360, 675}), &row);  // the visible part
  EXPECT_EQ(HitAt({360, 700}), nullptr);  // the clipped part

  GameObject& bar = Box(canvas, "Bar", {0, 0}, {200, 200}, {200, 20});
  bar.transform().SetLocalEulerAngles({0, 0, 90});  // now 20 wide and 200 tall
  EXPECT_EQ(HitAt({200, 290}), &bar);
  EXPECT_EQ(HitAt({280, 200}), nullptr);
}

TEST_F(UiTreeTest, SpotlightSwallowsPressesOutsideItsHoleOnly) {
  GameObject& button = Box(canvas, "Button", {0.5f, 0.5f}, {0, 0}, {300, 100});
  GameObject& spot = ui::CreateElement(canvas, "Spot");
  auto& light = spot.AddComponent<Spotlight>();
  light.holeRadius = 40;
  spot.transform().SetLocalScale(2.0f);  // the hole grows with the scale: radius 80
  EXPECT_EQ(HitAt({360 + 70, 640}), &button);
  EXPECT_EQ(HitAt({360 + 90, 640}), &spot);
  EXPECT_EQ(HitAt({20, 20}), &spot);
}

}  // namespace
}  // namespace engine
