// The talking character types its line word by word on real-time pauses at any time scale.
#include <gtest/gtest.h>

#include <string>

#include "core/NpcController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace idlefort {
namespace {

TEST(NpcControllerTest, TypesAWordAfterHalfASecondThenEveryPointZeroSevenFiveSeconds) {
  // The tutorials pause the game at a near-zero scale; the pauses stay the same in real time.
  for (const double scale : {1.0, 2.4, 1e-7}) {
    engine::Runtime rt{1};
    engine::Localization::Get().LoadTable("en", R"({"npc_hello":"Hold the  gate"})");
    engine::GameObject& canvas = engine::ui::CreateCanvas(rt, "Canvas");
    engine::GameObject& npc = engine::ui::CreateElement(canvas, "Npc");
    engine::GameObject& bubble = engine::ui::CreateElement(npc, "Text");
    engine::Text& text = engine::ui::AddText(bubble, "left over from last time");
    auto& talker = npc.AddComponent<NpcController>();
    talker.text = engine::Ref<engine::Text>(&text);
    npc.SetActive(false);
    rt.SetTimeScale(scale);

    talker.Init("npc_hello");
    EXPECT_TRUE(npc.activeSelf());
    // 25 ms frames: 0.5 s is 20 frames and 0.075 s is 3. The double space types an empty word.
    struct Sample {
      int frames;
      const char* text;
      bool done;
    };
    const Sample samples[] = {
        {0, "", false},          {19, "", false},           {20, "Hold ", false},    {22, "Hold ", false},
        {23, "Hold the ", false}, {26, "Hold the  ", false}, {29, "Hold the  gate ", false},
        {31, "Hold the  gate ", false}, {32, "Hold the  gate ", true},
    };
    int stepped = 0;
    for (const Sample& s : samples) {
      for (; stepped < s.frames; ++stepped) rt.Step(0.025);
      EXPECT_EQ(text.text, s.text) << "scale " << scale << " after " << s.frames << " frames";
      EXPECT_EQ(talker.ishide, s.done) << "scale " << scale << " after " << s.frames << " frames";
    }
  }
}

}  // namespace
}  // namespace idlefort
