// The ad test panel writes each call's answer, and what followed, under its buttons.
#include "services/ServicesFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "services/DemoAds.h"

namespace idlefort::test {
namespace {

TEST_F(ServicesTest, ThePanelShowsEachAnswerUnderItsButtons) {
  StartReady(Parse(R"({"rewarded":{"calls":[{"length":1},{"show":"fail"}]}})"));
  DemoAds& demo = DemoAds::Build(rt());
  Frames(1);
  auto press = [&](const char* button) {
    // ASSERT_NE returns from this lambda only, so a missing button is reported but the test body
    // carries on.
    engine::GameObject* b = demo.gameObject().FindChild(button);
    ASSERT_NE(b, nullptr) << button;
    b->GetComponent<engine::Button>()->Press();
  };
  press("BtnRewarded");
  EXPECT_EQ(demo.lines().front(), "Rewarded video: ShowVideoReward");
  Seconds(2);
  EXPECT_EQ(demo.lines().front(), "Rewarded video: reward paid");
  EXPECT_EQ(demo.rewardsPaid(), 1);
  press("BtnRewarded");
  Seconds(1);
  EXPECT_EQ(demo.lines().front(), "Rewarded video: show failed: NoVideo");
  press("BtnInternet");
  press("BtnInterstitial");
  EXPECT_EQ(demo.lines().front(), "Interstitial: NoInternet");
  // The joined text runs newest first, so the interstitial's refusal stands above the earlier
  // switch to off.
  EXPECT_NE(demo.answer->text.find("Interstitial: NoInternet\nInternet on/off: off"), std::string::npos) << demo.answer->text;
}

TEST_F(ServicesTest, TheFullScreenAdTakesEveryPressAndItsCloseButtonClosesIt) {
  rt().AddModule(std::make_unique<engine::InputModule>());
  StartReady(Parse(R"({"rewarded":{"length":3,"close_at":"player"}})"));
  DemoAds& demo = DemoAds::Build(rt());
  Frames(1);
  auto tap = [&](engine::Vec2 at) {
    engine::Input::InjectPointer(engine::PointerAction::Down, at);
    // Down and up fall on separate frames, so the input module sees a press and then a release.
    Frames(1);
    engine::Input::InjectPointer(engine::PointerAction::Up, at);
    Frames(2);
  };
  const engine::Vec2 rewardedButton{360, 1070}, closeButton{610, 1220};
  tap(rewardedButton);
  ASSERT_EQ(standIns().CountOf("rewarded.Show"), 1);
  Seconds(1);
  ASSERT_TRUE(standIns().AdOnScreen());
  tap(rewardedButton);  // lands on the ad, not on the panel beneath
  EXPECT_EQ(standIns().CountOf("rewarded.Show"), 1);
  // By now the ad has had more than its 3 s; only close_at "player" keeps it up.
  Seconds(3);
  EXPECT_TRUE(standIns().AdOnScreen()) << "waits for the player";
  tap(closeButton);
  EXPECT_FALSE(standIns().AdOnScreen());
  Seconds(1);
  EXPECT_EQ(demo.rewardsPaid(), 1);
}

}  // namespace
}  // namespace idlefort::test
