// The battle's layout: the stat panels below, the field above with the fortress at its centre, and
// the banner's space given to the panels for a player who owns the no-ads flag.
#include "battle/BattleFixture.h"

#include "battle/GScaleController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace idlefort::test {
namespace {

TEST_F(BattleTest, TheLayoutSizesThePanelsAndTheFieldAndCentresTheFortressInTheField) {
  Start();
  engine::GameObject* canvas = objects.root->FindChild("Canvas");
  ASSERT_NE(canvas, nullptr);
  auto* scaler = canvas->GetComponent<GScaleController>();
  ASSERT_NE(scaler, nullptr);
  struct Case {
    bool noAds;
    float panelHeight, panelBottom;
    bool bannerShown;
  } cases[] = {{false, 580, 100, true}, {true, 680, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noAds ? "no-ads owner" : "with ads");
    scaler->Layout(c.noAds);
    const engine::Rect panel = scaler->statsPanel->CanvasRect();
    EXPECT_NEAR(panel.height, c.panelHeight, 0.01f);
    EXPECT_NEAR(panel.y, c.panelBottom, 0.01f);
    EXPECT_NEAR(panel.width, 720, 0.01f);
    EXPECT_EQ(scaler->listObjectNoads[0]->activeSelf(), c.bannerShown);
    const engine::Rect field = scaler->Game->CanvasRect();
    EXPECT_NEAR(field.height, 600, 0.01f);
    EXPECT_NEAR(field.yMax(), 1280, 0.01f);
    EXPECT_GE(field.y, panel.yMax() - 0.01f) << "the panels never cover the field";
    // The fortress shows at the field's centre, and the rings and the aim are centred on it.
    const engine::Vec2 fortress = gp->camera->WorldToCanvas(gp->fortress->transform().position().xy());
    EXPECT_NEAR(fortress.y, field.y + field.height / 2, 0.5f);
    EXPECT_NEAR(fortress.x, 360, 0.5f);
    for (auto* ring : {&scaler->firingZone, &scaler->stealthDetectionRange, &scaler->maxShield}) {
      ASSERT_TRUE(ring->Get());
      EXPECT_NEAR(((*ring)->transform().position().xy() - gp->fortress->transform().position().xy()).Length(), 0, 1e-5f);
    }
    // The backdrop is 675 canvas units tall, in world units.
    const auto* backdrop = scaler->Zones[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_NEAR(backdrop->size.y * gp->camera->CanvasPerUnit(), 675, 0.01f);
  }
}

}  // namespace
}  // namespace idlefort::test
