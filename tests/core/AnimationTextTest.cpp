// The floating notice: translated and formatted, faded in, held and out in half-second steps of real
// time, then back in its pool in the notice yellow.
#include <gtest/gtest.h>

#include "core/AnimationText.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace idlefort {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

TEST(AnimationTextTest, FadesInHoldsFadesOutAndGoesBackToItsPool) {
  for (const double scale : {1.0, 3.0}) {
    engine::Runtime rt{1};
    engine::Localization::Get().LoadTable("en", R"({"NotGold":"Need {0} more gold"})");
    auto& pools = rt.CreateObject("Manager").AddComponent<PoolerController>();
    GameObject& notice = rt.CreateTemplate("Notice");
    auto& tmpl = notice.AddComponent<AnimationText>();
    tmpl.poolingKey = "Notice";
    GameObject& bg = rt.CreateObject("Bg", &notice);
    tmpl.Bg = engine::Ref<engine::Image>(&ui::AddImage(bg, "ui/Panel_Dark"));
    GameObject& label = rt.CreateObject("Text", &notice);
    tmpl.text = engine::Ref<engine::Text>(&ui::AddText(label, ""));
    GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
    rt.SetTimeScale(scale);

    AnimationText* t = pools.Spawn(tmpl);
    t->gameObject().SetParent(&canvas, false);
    t->pool = engine::Ref<PoolerController>(&pools);
    t->SetColor(engine::Color::White());
    t->Init("NotGold", 250);
    EXPECT_EQ(t->text->text, "Need 250 more gold");
    struct Sample {
      int frames;  // 50 ms frames of real time
      float alpha;
      bool shown;
    };
    // OutQuad: half way through a fade is three quarters of the change.
    const Sample samples[] = {{5, 0.75f, true}, {10, 1, true}, {20, 1, true}, {25, 0.25f, true}, {29, 0.01f, true}};
    int stepped = 0;
    for (const Sample& s : samples) {
      for (; stepped < s.frames; ++stepped) rt.Step(0.05);
      EXPECT_NEAR(t->text->color.a, s.alpha, 1e-3f) << "scale " << scale << " after " << s.frames << " frames";
      EXPECT_NEAR(t->Bg->color.a, s.alpha, 1e-3f) << "scale " << scale << " after " << s.frames << " frames";
      EXPECT_EQ(t->gameObject().activeSelf(), s.shown) << "scale " << scale << " after " << s.frames << " frames";
    }
    rt.Step(0.05);
    EXPECT_FALSE(t->gameObject().activeSelf());
    EXPECT_NEAR(t->Bg->color.a, 0, 1e-6f);
    EXPECT_EQ(t->text->color, AnimationText::kDefaultColor);  // opaque again, for the next notice
    EXPECT_EQ(pools.Find("Notice")->deactiveList.size(), 1u);
    EXPECT_EQ(pools.Spawn(tmpl), t);
  }
}

}  // namespace
}  // namespace idlefort
