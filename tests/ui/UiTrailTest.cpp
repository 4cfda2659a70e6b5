// The canvas move reaches a canvas point through any parent; a UI trail follows its element on the
// canvas, forgets old points, and starts clean when its object is shown again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTrail.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/UiTween.h"

namespace engine {
namespace {

Vec2 CanvasPoint(const GameObject& o) { return UiNodeOf(o)->toCanvas.Apply({0, 0}); }

TEST(UiTrailTest, CanvasMoveCarriesATrailedElementAcrossAScaledPanel) {
  Runtime rt{1};
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  GameObject& panel = ui::CreateElement(canvas, "Panel");
  ui::RectOf(panel).Place({0, 0}, {200, 300}, {400, 400});
  panel.transform().SetLocalScale(2);  // the element's own units are half a canvas unit
  GameObject& icon = ui::CreateElement(panel, "Icon");
  UiTrail& trail = ui::AddTrail(icon, Color::White(), 20, 0.12f);
  ASSERT_NEAR(CanvasPoint(icon).x, 200, 1e-3f);

  tween::CanvasMove(ui::RectOf(icon), {600, 1100}, 0.5).SetEase(Ease::Linear);
  for (int i = 0; i < 5; ++i) rt.Step(0.05);
  EXPECT_NEAR(CanvasPoint(icon).x, 400, 1e-2f);
  EXPECT_NEAR(CanvasPoint(icon).y, 700, 1e-2f);
  // Only the last 0.12 s of the path, in canvas units: the points of 0.15, 0.2 and 0.25 s.
  ASSERT_EQ(trail.points().size(), 3u);
  EXPECT_NEAR(trail.points().front().position.x, 320, 1e-2f);
  EXPECT_NEAR(trail.points().front().position.y, 540, 1e-2f);
  EXPECT_NEAR(trail.points().back().position.x, 400, 1e-2f);
  for (int i = 0; i < 5; ++i) rt.Step(0.05);
  EXPECT_NEAR(CanvasPoint(icon).x, 600, 1e-3f);
  EXPECT_NEAR(CanvasPoint(icon).y, 1100, 1e-3f);

  for (int i = 0; i < 10; ++i) rt.Step(0.05);  // standing still: the tail runs out, the head stays
  EXPECT_EQ(trail.points().size(), 1u);
  icon.SetActive(false);
  ui::RectOf(icon).SetCanvasPosition({100, 100});
  icon.SetActive(true);  // a pooled icon handed out again somewhere else
  EXPECT_TRUE(trail.points().empty());
  rt.Step(0.05);
  ASSERT_EQ(trail.points().size(), 1u);
  EXPECT_NEAR(trail.points().front().position.x, 100, 1e-3f);
}

}  // namespace
}  // namespace engine
