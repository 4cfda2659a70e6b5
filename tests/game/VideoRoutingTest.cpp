// The rewarded-video and interstitial wrappers of the application manager, on the scripted ad
// stand-ins: which placements a ticket pack pays at once, what a missing video or connection shows,
// and the backup interstitial.
#include "services/ServicesFixture.h"

#include "core/Const.h"
#include "data/MonthlyTicketPacks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "game/MessagePopup.h"

namespace idlefort::test {
namespace {

// Checks which way a rewarded-video request goes: paid at once, paid after a video, replaced by an
// interstitial, or answered with a pop-up. Route builds fresh services for one scenario, sets the
// pack and the no-ads flag, makes the request and gathers the traces it leaves. Of turns those
// traces into a single Outcome, which the table test compares with the expected one. A separate
// test closes the screen while the video plays.
enum class Pack { None, Regular, Vip };
enum class Flag { None, NoAds, NoAdsVip };
// BackupInterstitial stands for an ad shown in place of the video without a reward, so it is a
// different result from both kinds of payment.
enum class Outcome { PaidAtOnce, PaidByVideo, NoVideoPopup, NoInternetPopup, BackupInterstitial, Nothing };

const char* Name(Outcome o) {
  switch (o) {
    case Outcome::PaidAtOnce: return "paid at once";
    case Outcome::PaidByVideo: return "paid by a video";
    case Outcome::NoVideoPopup: return "noVideo pop-up";
    case Outcome::NoInternetPopup: return "noInternet pop-up";
    case Outcome::BackupInterstitial: return "backup interstitial, no pay";
    case Outcome::Nothing: return "nothing at all";
  }
  // Reached only by a value outside the enumerators; the function still has to return some text
  // for it.
  return "?";
}

class VideoRoutingTest : public ServicesTest {
protected:
  struct Result {
    int paid = 0;
    // These are raw observations, and more than one can hold after a single request; Of decides
    // which of them counts.
    bool noVideo = false, noInternet = false, interstitialShown = false, videoShown = false;
  };

  Result Route(const std::string& scenario, Pack pack, Flag flag, const char* placement, int priority,
               bool isUseNoAdsVip, bool isUseTicket) {
    // The fixture is torn down and set up again in the middle of a test, so that pop-ups, flags
    // and journal entries of one table row cannot reach the next.
    TearDown();
    SetUp();
    engine::ui::CreateCanvas(rt(), "Canvas");
    GameManager& gm = GameManager::Create(rt());
    SDKKSManager& root = StartReady(Parse(scenario));
    // The pack flags are set directly, without end times or stored grants, since routing is the
    // subject here and not how packs run out.
    gm.TicketPacks().isTicket = pack == Pack::Regular;
    gm.TicketPacks().isTicketVip = pack == Pack::Vip;
    if (flag == Flag::NoAds) root.SetNoAds(true);
    if (flag == Flag::NoAdsVip) root.SetNoAdsVip(true);
    // Starting the services may write to the journal as well, so only entries from this index on
    // are read.
    const size_t before = standIns().Journal().size();
    Result r;
    engine::GameObject& screen = rt().CreateObject("Screen");
    // The action is tied to the screen object and counts its calls, which shows a reward paid
    // twice as well as one not paid.
    gm.ShowVideo(AdAction(screen, [&r] { ++r.paid; }), placement, priority, isUseNoAdsVip, isUseTicket);
    // The ads in the scenarios last 1 s, so 3 s leave time for the video and its reward.
    Seconds(3);
    r.noVideo = MessagePopup::Find(MessagePopup::kNoVideo) != nullptr;
    r.noInternet = MessagePopup::Find(MessagePopup::kNoInternet) != nullptr;
    const auto& journal = standIns().Journal();
    for (size_t i = before; i < journal.size(); ++i) {
      // An rfind that starts at position 0 matches only the beginning of an entry, whatever text
      // follows the name.
      if (journal[i].rfind("interstitial.Show", 0) == 0) r.interstitialShown = true;
      if (journal[i].rfind("rewarded.Show", 0) == 0) r.videoShown = true;
    }
    return r;
  }

  // The order matters. Pop-ups are looked at first, so a pop-up wins over any ad seen with it. A
  // payment counts as made by a video only if a video was shown, otherwise it was made at once.
  // More than one payment falls through to Nothing.
  static Outcome Of(const Result& r) {
    if (r.noInternet) return Outcome::NoInternetPopup;
    if (r.noVideo) return Outcome::NoVideoPopup;
    if (r.interstitialShown && r.paid == 0) return Outcome::BackupInterstitial;
    if (r.paid == 1 && r.videoShown) return Outcome::PaidByVideo;
    if (r.paid == 1) return Outcome::PaidAtOnce;
    return Outcome::Nothing;
  }
};

TEST_F(VideoRoutingTest, PlacementByPackAndFlags) {
  const std::string ready = R"({"rewarded":{"length":1},"interstitial":{"length":1}})";
  // The interstitial stays available here, which separates the backup route from the row where
  // neither ad is ready.
  const std::string noVideo = R"({"rewarded":{"ready":false},"interstitial":{"length":1}})";
  const std::string nothing = R"({"rewarded":{"ready":false},"interstitial":{"ready":false}})";
  const std::string offline = R"({"internet":{"on":false}})";
  struct Case {
    const char* name;
    const std::string* scenario;
    Pack pack;
    Flag flag;
    const char* placement;
    int priority;
    // These two switches are set per placement. With both off, neither a VIP pack nor the no-ads
    // VIP flag can replace the video.
    bool noAdsVipAllowed, ticketsAllowed;
    Outcome expected;
  };
  // A regular pack pays for priority 1 but not for 2, while a VIP pack pays for 2 as well.
  // Priority 0 is not covered by either pack, yet the no-ads VIP flag waives it where allowed. An
  // owner of the plain no-ads flag gets the noVideo pop-up even though an interstitial is ready.
  const Case cases[] = {
      {"no pack: a revival plays its video", &ready, Pack::None, Flag::None, Placement::Video_Revival, 1, true, true, Outcome::PaidByVideo},
      {"regular pack: a priority-1 revival pays at once", &ready, Pack::Regular, Flag::None, Placement::Video_Revival, 1, true, true, Outcome::PaidAtOnce},
      {"regular pack: priority-2 crystals still play", &ready, Pack::Regular, Flag::None, Placement::Video_7Crystal, 2, true, true, Outcome::PaidByVideo},
      {"regular pack: priority 0 always plays", &ready, Pack::Regular, Flag::None, Placement::Video_SkipTime, 0, true, true, Outcome::PaidByVideo},
      {"VIP pack: priority 2 pays at once", &ready, Pack::Vip, Flag::None, Placement::Video_7Crystal, 2, true, true, Outcome::PaidAtOnce},
      {"VIP pack: priority 0 still plays", &ready, Pack::Vip, Flag::None, Placement::Video_X2Reward, 0, true, true, Outcome::PaidByVideo},
      {"VIP pack: the stat video allows no tickets", &ready, Pack::Vip, Flag::None, Placement::video_btnInGame, 2, false, false, Outcome::PaidByVideo},
      {"no-ads VIP waives an allowed video", &ready, Pack::None, Flag::NoAdsVip, Placement::Video_SkipTime, 0, true, true, Outcome::PaidAtOnce},
      {"no-ads VIP cannot waive the stat video", &ready, Pack::None, Flag::NoAdsVip, Placement::video_btnInGame, 2, false, false, Outcome::PaidByVideo},
      {"no video: the backup interstitial, no pay", &noVideo, Pack::None, Flag::None, Placement::Video_Revival, 1, true, true, Outcome::BackupInterstitial},
      {"no video, no interstitial: the noVideo pop-up", &nothing, Pack::None, Flag::None, Placement::Video_Revival, 1, true, true, Outcome::NoVideoPopup},
      {"no-ads owner, no video: the noVideo pop-up", &noVideo, Pack::None, Flag::NoAds, Placement::video_btnInGame, 2, false, false, Outcome::NoVideoPopup},
      {"no connection: the noInternet pop-up", &offline, Pack::None, Flag::None, Placement::Video_Revival, 1, true, true, Outcome::NoInternetPopup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = Route(*c.scenario, c.pack, c.flag, c.placement, c.priority, c.noAdsVipAllowed, c.ticketsAllowed);
    // Checked apart from the outcome, because Of has no value of its own for a double payment.
    EXPECT_LE(r.paid, 1);
    // Comparing the names makes a failure print readable text instead of enum numbers.
    EXPECT_EQ(Name(Of(r)), std::string(Name(c.expected)));
    if (c.expected != Outcome::PaidAtOnce && c.expected != Outcome::PaidByVideo) {
      EXPECT_EQ(r.paid, 0);
    }
  }
}

TEST_F(VideoRoutingTest, ARewardForAClosedScreenIsDropped) {
  engine::ui::CreateCanvas(rt(), "Canvas");
  GameManager& gm = GameManager::Create(rt());
  StartReady(Parse(R"({"rewarded":{"length":2}})"));
  int paid = 0;
  engine::GameObject& screen = rt().CreateObject("Screen");
  gm.ShowVideo(AdAction(screen, [&paid] { ++paid; }), Placement::Video_X2Reward, 0, true, true);
  // After 1 s the video of 2 s is still running, so the screen goes away before the reward is due.
  Seconds(1);
  rt().Destroy(screen);
  // This runs well past the end of the video, so a late reward would have been counted by now.
  Seconds(5);
  EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace idlefort::test
