// Interstitials and the two banners: close actions, reloads and retries, one load at a time, and the
// collapsible banner's lobby retry.
#include "services/ServicesFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace idlefort::test {
namespace {

TEST_F(ServicesTest, AnInterstitialRunsItsCloseActionOnceAndTheNextOneLoads) {
  // The ad reports its close twice; the action may still run only once.
  StartReady(Parse(R"({"interstitial":{"length":2,"duplicate_close":true}})"));
  EXPECT_EQ(standIns().CountOf("interstitial.Load"), 1);
  engine::GameObject& screen = rt().CreateObject("GameOver");
  int closed = 0;
  ASSERT_EQ(ads().ShowInterAdsStatus(AdAction(screen, [&] { ++closed; }), "Inter_Wave10EndGame", true),
            AdStatus::ShowInterstitial);
  EXPECT_EQ(closed, 0);
  Seconds(1);
  EXPECT_TRUE(standIns().AdOnScreen());
  // Four seconds in all, well past the 2 s ad, which leaves time for the close action and the next
  // load.
  Seconds(3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(standIns().CountOf("interstitial.Load"), 2);
  EXPECT_TRUE(ads().IsReadyInterstitial());
}

TEST_F(ServicesTest, AFailedInterstitialLoadIsTriedAgainASecondLater) {
  StartReady(Parse(R"({"interstitial":{"load_fail":2}})"));
  EXPECT_FALSE(ads().IsReadyInterstitial());
  // StartReady has already run 10 frames and this adds 48, so 58 frames have passed: just under
  // the 60 that make the one-second wait.
  Seconds(0.8);
  EXPECT_EQ(standIns().CountOf("interstitial.Load"), 1);
  // Another 150 frames cover two retries. Loads one and two fail as scripted and the third
  // succeeds, hence the count of 3.
  Seconds(2.5);
  EXPECT_EQ(standIns().CountOf("interstitial.Load"), 3);
  EXPECT_TRUE(ads().IsReadyInterstitial());
}

TEST_F(ServicesTest, AnInterstitialThatCannotShowSaysWhy) {
  StartReady(Parse(R"({"interstitial":{"ready":false}})"));
  int closed = 0;
  EXPECT_EQ(ads().ShowInterAdsStatus(AdAction([&] { ++closed; }), "Inter_Backup", true), AdStatus::NoVideo);
  // The ad is still not ready, yet the answer changes, so the internet check takes precedence over
  // the missing video.
  standIns().SetInternet(false);
  EXPECT_EQ(ads().ShowInterAdsStatus(AdAction([&] { ++closed; }), "Inter_Backup", true), AdStatus::NoInternet);
  // A refused show drops its action: nothing may run it later, even with time to spare.
  Seconds(5);
  EXPECT_EQ(closed, 0);
}

TEST_F(ServicesTest, EachAdKindLoadsOneAtATime) {
  // The 5 s delays outlast the 10 frames of StartReady, so a first load is still unanswered while
  // the loop asks again.
  StartReady(Parse(R"({"interstitial":{"load_delay":5},"banner":{"load_delay":5},
                      "adaptive_banner":{"load_delay":5},"app_open":{"load_delay":5}})"));
  for (int i = 0; i < 3; ++i) {
    mediation().LoadInterstitial();
    mediation().LoadBanner();
    collapsible().LoadAd();
    appOpen().LoadAd();
  }
  for (const char* call : {"interstitial.Load", "banner.Load", "adaptive.Load", "appopen.Load"}) {
    EXPECT_EQ(standIns().CountOf(call), 1) << call;
  }
}

TEST_F(ServicesTest, BannersThatFailToLoadAreLoadedAgainAndThenShown) {
  StartReady(Parse(R"({"banner":{"load_fail":2},"adaptive_banner":{"load_fail":2}})"));
  root().currentScene = [] { return EScene::LOBBY; };
  collapsible().ShowAd();
  Seconds(0.5);
  EXPECT_FALSE(standIns().BannerOnScreen());
  EXPECT_FALSE(standIns().AdaptiveBannerOnScreen());
  Seconds(7);
  EXPECT_EQ(standIns().CountOf("banner.Load"), 3);
  EXPECT_EQ(standIns().CountOf("adaptive.Load"), 3);
  EXPECT_TRUE(standIns().BannerOnScreen());
  EXPECT_TRUE(standIns().AdaptiveBannerOnScreen());
  EXPECT_TRUE(collapsible()._isShowing);
}

TEST_F(ServicesTest, TheLobbyRetryOfTheCollapsibleBannerNeverReachesTheBattle) {
  // A pending retry can be cut off in two ways, and each must be enough on its own.
  for (bool byDestroy : {false, true}) {
    SCOPED_TRACE(byDestroy ? "the battle hook destroys it" : "the scene changes");
    TearDown();
    SetUp();
    rt().scenes().Register(0, "Lobby", [](engine::Runtime& r) { r.CreateObject("Lobby"); });
    rt().scenes().Register(1, "Battle", [](engine::Runtime& r) { r.CreateObject("Battle"); });
    rt().scenes().LoadNow(0);
    StartReady(Parse(R"({"adaptive_banner":{"load_fail":1}})"));
    EScene scene = EScene::LOBBY;
    // The callback reads the variable by reference, so the later assignment to GAMEPLAY changes
    // what the root reports.
    root().currentScene = [&scene] { return scene; };
    collapsible().ShowAd();
    Frames(3);  // the load has failed; a retry is pending
    ASSERT_TRUE(collapsible().retryPending());
    if (byDestroy) collapsible().DestroyAd();
    else rt().scenes().LoadLevelAsync(1);
    scene = EScene::GAMEPLAY;
    Seconds(3);
    // The one load counted is the failed first one; a surviving retry would make it 2 within these
    // 3 s.
    EXPECT_EQ(standIns().CountOf("adaptive.Load"), 1);
    EXPECT_FALSE(standIns().AdaptiveBannerOnScreen());
  }
}

}  // namespace
}  // namespace idlefort::test
