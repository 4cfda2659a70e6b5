// What the no-ads flags and the test switch switch off, for every combination.
#include "services/ServicesFixture.h"

#include "core/KSPlayerPrefs.h"
#include "engine/core/GameObject.h"

namespace idlefort::test {
namespace {

// Stores the no-ads flags, starts the root with the test and hide switches, and asks for each kind
// of ad in turn. The table fixes which requests are skipped; a skipped request still answers as if
// the ad were shown and runs its action inside the call, so callers need no special case. The
// second test turns the no-ads flag on while banners are already up.
TEST_F(ServicesTest, TheFlagsSwitchOffEachAdKindAsTheTableSays) {
  struct Case {
    bool noAds, vip, test, hide;
    // Expected: skipped (paid or closed at once) or shown.
    bool interSkipped, videoVipSkipped, videoSkipped;
    bool banner, adaptive, appOpen;  // loaded and shown
  };
  // Interstitials are skipped under any of noAds, vip or test; the first video under vip or test,
  // the second under test alone. The banner is off under test, or when noAds or vip is combined
  // with hide. The adaptive banner is off under noAds or vip, and app-open ads need all three
  // flags off.
  const Case cases[] = {
      // noAds vip test hide | inter vidVip vid | banner adaptive appOpen
      {false, false, false, true, false, false, false, true, true, true},
      {true, false, false, true, true, false, false, false, false, false},
      {false, true, false, true, true, true, false, false, false, false},
      {false, false, true, true, true, true, true, false, true, false},
      {true, true, false, true, true, true, false, false, false, false},
      {true, false, true, true, true, true, true, false, false, false},
      {false, true, true, true, true, true, true, false, false, false},
      {true, true, true, true, true, true, true, false, false, false},
      {true, false, false, false, true, false, false, true, false, false},
      {false, true, false, false, true, true, false, true, false, false},
      {false, false, true, false, true, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "noAds " << c.noAds << " vip " << c.vip << " test " << c.test << " hide " << c.hide);
    TearDown();
    SetUp();
    // Written after SetUp, which opens a fresh store, and before StartReady, where the root reads
    // the flags.
    KSPlayerPrefs::SetBool("no_ads", c.noAds);
    KSPlayerPrefs::SetBool("no_ads_vip", c.vip);
    ServiceRootSettings settings;
    settings.isTestNoAds = c.test;
    settings.isHideBannerNoads = c.hide;
    StartReady(Parse(R"({"rewarded":{"length":5},"interstitial":{"length":5}})"), settings);
    engine::GameObject& screen = rt().CreateObject("Screen");

    int closed = 0, paidVip = 0, paid = 0;
    EXPECT_EQ(ads().ShowInterAdsStatus(AdAction(screen, [&] { ++closed; }), "Inter_Wave10EndGame", true),
              AdStatus::ShowInterstitial);
    // A skipped interstitial has run its action by the time the call returns; a shown one is still
    // playing.
    EXPECT_EQ(closed, c.interSkipped ? 1 : 0);
    EXPECT_EQ(standIns().CountOf("interstitial.Show"), c.interSkipped ? 0 : 1);
    // Outlasts the 5 s ad, so the next request does not meet one still on screen.
    Seconds(7);

    // The third argument separates the two videos: passed as true, vip skips the video; passed as
    // false below, vip still has to watch it.
    EXPECT_EQ(ads().ShowRewardedAdsStatus(AdAction(screen, [&] { ++paidVip; }), "Video_Revival", true, true),
              AdStatus::ShowVideoReward);
    EXPECT_EQ(paidVip, c.videoVipSkipped ? 1 : 0);
    Seconds(7);
    EXPECT_EQ(ads().ShowRewardedAdsStatus(AdAction(screen, [&] { ++paid; }), "video_btnInGame", false, true),
              AdStatus::ShowVideoReward);
    EXPECT_EQ(paid, c.videoSkipped ? 1 : 0);
    // With vip alone the first video is skipped and the second shown, so the count is 0 + 1 = 1.
    EXPECT_EQ(standIns().CountOf("rewarded.Show"), (c.videoVipSkipped ? 0 : 1) + (c.videoSkipped ? 0 : 1));
    Seconds(7);
    EXPECT_EQ(paidVip + paid, 2) << "every video pays once, shown or not";

    EXPECT_EQ(standIns().BannerOnScreen(), c.banner);
    collapsible().ShowAd();
    Frames(5);
    EXPECT_EQ(standIns().AdaptiveBannerOnScreen(), c.adaptive);
    // Only loading is checked, as no app-open ad is asked to show here.
    EXPECT_EQ(standIns().CountOf("appopen.Load") > 0, c.appOpen);
  }
}

TEST_F(ServicesTest, BuyingNoAdsRemovesTheBannersAlreadyShowing) {
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    TearDown();
    SetUp();
    ServiceRootSettings settings;
    settings.isHideBannerNoads = hide;
    StartReady({}, settings);
    collapsible().ShowAd();
    Frames(5);
    // Both banners must be up before the purchase, or their absence afterwards would prove
    // nothing.
    ASSERT_TRUE(standIns().BannerOnScreen());
    ASSERT_TRUE(standIns().AdaptiveBannerOnScreen());
    root().SetNoAds(true);
    Frames(2);
    // The ordinary banner goes only when hide is set; the adaptive one goes in both cases.
    EXPECT_EQ(standIns().BannerOnScreen(), !hide);
    EXPECT_FALSE(standIns().AdaptiveBannerOnScreen());
  }
}

}  // namespace
}  // namespace idlefort::test
