// Rewarded videos: when the reward is paid (or not) for each way a video can go, and the mended faults
// of the reward path.
#include "services/ServicesFixture.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace idlefort::test {
namespace {

class RewardedTest : public ServicesTest {
protected:
  // Asks for a video on behalf of `owner` (a screen object made here when none is given); records the
  // real times (from now) at which the reward runs and the late status the wrapper is told.
  AdStatus Ask(engine::GameObject* owner = nullptr, const std::string& placement = "Video_Revival") {
    if (!owner) owner = &rt().CreateObject("Screen");
    const double asked = rt().clock().realTime();
    AdAction reward(*owner, [this, asked] { paid.push_back(rt().clock().realTime() - asked); });
    reward.OnShowFailed([this](AdStatus s) { late.push_back(s); });
    return ads().ShowRewardedAdsStatus(std::move(reward), placement, true, true);
  }
  std::vector<double> paid;
  std::vector<AdStatus> late;
};

TEST_F(RewardedTest, EachTimelinePaysAsTheVideoWent) {
  struct Case {
    const char* name;
    const char* rewarded;       // the scenario's rewarded section
    const char* remote;         // remote values
    size_t paidTimes;
    double from, to;            // the first payment's real seconds after the ask
    bool showFailed;
  };
  const Case cases[] = {
      {"reward at the end, closed at the end", R"({"length":5})", "{}", 1, 5.0, 5.2, false},
      {"reward at the end, closed later", R"({"length":5,"close_at":8})", "{}", 1, 8.0, 8.2, false},
      {"player closes before the end", R"({"length":10,"close_at":2})", "{}", 0, 0, 0, false},
      {"reward 3 s after the close", R"({"length":5,"reward":"after_close","reward_delay":3})", "{}", 1, 8.0, 9.1, false},
      {"reward 20 s after the close, past time_wait_ads", R"({"length":5,"reward":"after_close","reward_delay":20})", "{}", 0, 0, 0, false},
      {"reward 7 s after, time_wait_ads 5", R"({"length":1,"reward":"after_close","reward_delay":7})",
       R"({"time_wait_ads":"5"})", 0, 0, 0, false},
      {"no reward", R"({"length":5,"reward":"none"})", "{}", 0, 0, 0, false},
      {"shown for 30 s with no reward event", R"({"length":30,"reward":"none"})", "{}", 1, 30.0, 30.2, false},
      {"show failed", R"({"show":"fail"})", "{}", 0, 0, 0, true},
      {"time_wait_ads 0 still looks once", R"({"length":5})", R"({"time_wait_ads":"0"})", 1, 5.0, 5.2, false},
      {"time_wait_ads -3 still looks once", R"({"length":5})", R"({"time_wait_ads":"-3"})", 1, 5.0, 5.2, false},
      {"a repeated close pays once", R"({"length":2,"duplicate_close":true})", "{}", 1, 2.0, 2.2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    paid.clear();
    late.clear();
    StartReady(Parse(std::string(R"({"rewarded":)") + c.rewarded + R"(,"remote_config":{"values":)" + c.remote + "}}"));
    EXPECT_EQ(Ask(), AdStatus::ShowVideoReward);
    Seconds(50);
    ASSERT_EQ(paid.size(), c.paidTimes);
    if (!paid.empty()) {
      EXPECT_GE(paid[0], c.from);
      EXPECT_LE(paid[0], c.to);
    }
    EXPECT_EQ(late, c.showFailed ? std::vector<AdStatus>{AdStatus::NoVideo} : std::vector<AdStatus>{});
  }
}

TEST_F(RewardedTest, ARewardAnsweredAtOnceStillRunsOnALaterFrame) {
  StartReady();  // the default stand-ins answer everything at once
  const uint64_t askedAt = rt().clock().frameCount();
  EXPECT_EQ(Ask(), AdStatus::ShowVideoReward);
  EXPECT_TRUE(paid.empty()) << "paid inside the call that asked";
  while (paid.empty() && rt().clock().frameCount() < askedAt + 30) Frames(1);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_GT(rt().clock().frameCount(), askedAt + 1);
}

TEST_F(RewardedTest, NoInternetAndNoVideoAnswerWithoutPaying) {
  StartReady(Parse(R"({"rewarded":{"ready":false}})"));
  EXPECT_EQ(Ask(), AdStatus::NoVideo);
  standIns().SetInternet(false);
  EXPECT_EQ(Ask(), AdStatus::NoInternet);
  Seconds(20);
  EXPECT_TRUE(paid.empty());
}

TEST_F(RewardedTest, AFinishedVideoDoesNotPayForTheNextOneClosedEarly) {
  StartReady(Parse(R"({"rewarded":{"calls":[{"length":2},{"length":10,"close_at":1}]}})"));
  Ask();
  Seconds(4);
  ASSERT_EQ(paid.size(), 1u);
  Ask();
  Seconds(20);
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(RewardedTest, ARewardForAScreenThatIsGoneIsDropped) {
  StartReady(Parse(R"({"rewarded":{"length":2,"reward":"after_close","reward_delay":3}})"));
  engine::GameObject& screen = rt().CreateObject("RevivePopup");
  Ask(&screen);
  Seconds(3);
  rt().Destroy(screen);  // the player left the screen before the late reward came
  engine::LogCapture log;
  Seconds(10);
  EXPECT_TRUE(paid.empty());
  EXPECT_TRUE(log.Contains("Video_Revival")) << log.Text();
}

TEST_F(RewardedTest, AFailedShowDropsTheActionAndStopsTheFallback) {
  StartReady(Parse(R"({"rewarded":{"show":"fail"}})"));
  EXPECT_EQ(Ask(), AdStatus::ShowVideoReward);
  Seconds(30);  // past the 28 s fallback of the failed show
  EXPECT_NE(mediation()._showResult, ShowAdsResult::Finished);
  mediation().OnRewardedClosed();  // a stray "closed" from the service
  Seconds(20);
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(late, std::vector<AdStatus>{AdStatus::NoVideo});
}

TEST_F(RewardedTest, AnErrorThrownByARewardIsLoggedWithItsPlacementAndPlayGoesOn) {
  StartReady(Parse(R"({"rewarded":{"length":1}})"));
  engine::GameObject& screen = rt().CreateObject("Screen");
  engine::LogCapture log;
  ads().ShowRewardedAdsStatus(AdAction(screen, [] { throw std::runtime_error("claim failed"); }), "Video_SkipTime",
                              true, true);
  Seconds(3);
  EXPECT_TRUE(log.Contains("Video_SkipTime")) << log.Text();
  EXPECT_TRUE(log.Contains("claim failed")) << log.Text();
  Ask();
  Seconds(3);
  EXPECT_EQ(paid.size(), 1u);
}

}  // namespace
}  // namespace idlefort::test
