// The ad test panel writes each call's answer, and what followed, under its buttons.
#include "services/ServicesFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/DemoAds.h"

namespace idlefort::test {
namespace {

TEST_F(ServicesTest, ThePanelShowsEachAnswerUnderItsButtons) {
  StartReady(Parse(R"({"rewarded":{"calls":[{"length":1},{"show":"fail"}]}})"));
  DemoAds& demo = DemoAds::Build(rt());
  Frames(1);
  auto press = [&](const char* button) {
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
  EXPECT_NE(demo.answer->text.find("Interstitial: NoInternet\nInternet on/off: off"), std::string::npos) << demo.answer->text;
}

}  // namespace
}  // namespace idlefort::test
