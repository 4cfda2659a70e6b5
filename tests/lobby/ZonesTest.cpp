// Zones and their milestone rewards: which cards open, which seven waves a card's strip shows, paying
// a milestone through the reward pop-up (once, and never by closing it), the unlock button, the
// carousel's moves, and the play button's way into the battle and back.
#include "lobby/LobbyFixture.h"

#include <limits>
#include <set>

#include "battle/UIGamePlay.h"
#include "core/PoolerController.h"
#include "core/UIBase.h"
#include "engine/ui/Text.h"
#include "game/MessagePopup.h"
#include "lobby/LevelReward.h"
#include "lobby/MilestoneWindow.h"
#include "lobby/PopupReward.h"
#include "lobby/SwipeZone.h"
#include "lobby/UILobby.h"
#include "lobby/UIPlay.h"
#include "lobby/UnlockZone.h"
#include "lobby/ZoneController.h"

namespace idlefort::test {
namespace {

int ShownCards(const LobbyScene::Objects& o) {
  int n = 0;
  for (ZoneController* c : o.cards) n += c->gameObject().activeSelf() ? 1 : 0;
  return n;
}

std::vector<int> MarkerWaves(const ZoneController& card) {
  std::vector<int> waves;
  for (const auto& m : card.levels) waves.push_back(m->index);
  return waves;
}

LevelReward* Marker(const ZoneController& card, int wave) {
  for (const auto& m : card.levels)
    if (m->index == wave) return m.Get();
  return nullptr;
}

bool RewardShown(const ZoneController& card, int wave) {
  const LevelReward* m = Marker(card, wave);
  return m && m->reward->activeSelf();
}

TEST(ZonesTest, EachZoneOpensWhenTheOneBeforeReachesWave50) {
  struct Case {
    std::vector<int> best;  // best waves of zones 1, 2, ...
    int open;
  };
  const Case cases[] = {
      {{}, 1},                                   // a new player: one card
      {{49}, 1},
      {{50}, 2},
      {{50, 60, 10}, 3},
      {{50, 20, 70}, 2},                         // stops at the first zone below 50
      {{50, 50, 50, 50, 50, 50, 50, 50}, 8},
  };
  for (const Case& c : cases) {
    LobbyWorld w;
    w.Prepare();
    for (size_t z = 0; z < c.best.size(); ++z) w.SetZone(static_cast<int>(z), c.best[z]);
    w.Profile().SetNumberOfQuestsTest("UK", 5);  // rewritten at every start
    w.Start();
    w.Seconds(0.6);  // the carousel's move to the newest zone
    EXPECT_EQ(ShownCards(w.o), c.open) << "best of zone 1: " << (c.best.empty() ? 0 : c.best[0]);
    EXPECT_EQ(w.Profile().GetNumberOfQuests("UK"), c.open);
    EXPECT_EQ(w.o.play->numberZone, c.open);
    for (int z = 0; z < c.open; ++z) EXPECT_TRUE(w.o.cards[static_cast<size_t>(z)]->gameObject().activeSelf());
    // The carousel rests on the newest open zone; arrows only lead where there are zones.
    const int current = w.o.play->swipeZone->GetCurrentZoneIndex();
    EXPECT_EQ(current, c.open == 1 ? -1 : c.open - 1);
    EXPECT_EQ(w.o.play->btnLeft->activeSelf(), c.open > 1);
    EXPECT_FALSE(w.o.play->btnRight->activeSelf());
  }
}

TEST(ZonesTest, TheMilestoneWindowWaitsOnTheFirstUnclaimedReward) {
  struct Case {
    int best;
    std::set<int> pending;  // waves with a reward still to claim
    int end;
    bool played;
  };
  const Case cases[] = {
      {0, {5, 10}, 7, false},
      {9, {5, 10}, 7, true},       // wave 5 is waiting: its window stays, played (9 >= 7)
      {9, {10}, 14, false},        // 5 claimed: waves 8-14, not played until the best reaches 14
      {14, {10}, 14, true},
      {40, {10, 15, 20}, 14, true},
      {40, {}, 42, false},         // nothing waiting: the best wave's window
      {7, {}, 7, true},
      {8, {}, 14, false},
      {-5, {}, 7, false},                         // a damaged record
      {std::numeric_limits<int>::max(), {}, std::numeric_limits<int>::max() / 7 * 7, true},
  };
  for (const Case& c : cases) {
    const MilestoneWindow w = MilestoneWindow::For(c.best, 100, [&](int wave) { return c.pending.count(wave) > 0; });
    EXPECT_EQ(w.end, c.end) << "best " << c.best;
    EXPECT_EQ(w.played, c.played) << "best " << c.best;
    EXPECT_EQ(w.waves.front(), c.end - 6);
    EXPECT_EQ(w.waves.back(), c.end);
  }
}

TEST_F(LobbyTest, AMilestoneIsPaidOnceThroughThePopupAndNeverByClosingIt) {
  // The fixture's reward table pays 100 gold and a chest at waves 5 and 10 of zone 1.
  SetZone(0, 9);
  Start();
  ZoneController& card = *o.cards[0];
  EXPECT_EQ(MarkerWaves(card), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  ASSERT_TRUE(RewardShown(card, 5));
  EXPECT_FALSE(RewardShown(card, 4));

  // Pressed and closed with X: nothing paid, nothing marked, and a later payment through the same
  // pop-up by another screen (the gacha tutorial's crystals and chests) does not mark it either.
  EXPECT_EQ(Play("tap BtnMilestone\nwait 0.2\nexpect-text \"Reward\"\ntap BtnCloseReward\nwait 0.2\n"), "");
  EXPECT_FALSE(o.reward->gameObject().activeSelf());
  EXPECT_EQ(card.indexClaimed, 0);
  EXPECT_EQ(Profile().GetChest(), 0);
  o.reward->InitReward(0, 35, 0, 10, "", "", false);
  o.reward->ShowUi();
  o.reward->ClaimReward();
  EXPECT_FALSE(Player().GetLevelClaim(5, 0));
  EXPECT_EQ(Profile().GetChest(), 10);
  EXPECT_EQ(Profile().GetCrystal(), 35);
  EXPECT_TRUE(RewardShown(card, 5));

  // The back key closes it unpaid too.
  Marker(card, 5)->Claim();
  EXPECT_EQ(card.indexClaimed, 5);
  EXPECT_EQ(Play("key back\nwait 0.1\n"), "");
  EXPECT_EQ(card.indexClaimed, 0);
  EXPECT_FALSE(Player().GetLevelClaim(5, 0));

  // Claimed: paid once, marked, and the window moves on to waves 8-14 (wave 10 shows, unplayed).
  const int gold = Profile().GetGold();
  EXPECT_EQ(Play("tap BtnMilestone\nwait 0.2\ntap BtnClaimReward\nwait 1\n"), "");
  EXPECT_EQ(Profile().GetGold(), gold + 100);
  EXPECT_EQ(Profile().GetChest(), 11);
  EXPECT_TRUE(Player().GetLevelClaim(5, 0));
  o.reward->ClaimReward();  // a second claim of the same reward
  EXPECT_EQ(Profile().GetGold(), gold + 100);
  EXPECT_EQ(Profile().GetChest(), 11);
  EXPECT_EQ(MarkerWaves(card), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
  ASSERT_TRUE(RewardShown(card, 10));
  EXPECT_FALSE(Marker(card, 10)->_isClaim);
  EXPECT_EQ(Play("tap BtnMilestone\nwait 0.3\nexpect-text \"Wave 10 reward\"\n"), "");
  EXPECT_FALSE(o.reward->gameObject().activeSelf());
}

TEST(ZonesTest, TheDoubledClaimPaysTwiceEverythingOnlyAfterAVideoHasPaid) {
  struct Case {
    const char* what;
    bool videoReady;
    int gold, chests;
    bool marked;
  };
  for (const Case c : {Case{"a video plays", true, 200, 2, true}, Case{"no video is ready", false, 0, 0, false}}) {
    LobbyWorld w;
    w.scenario.rewarded.ready = c.videoReady;
    w.scenario.interstitial.ready = false;
    w.SetZone(0, 9);
    w.Start();
    EXPECT_EQ(w.Play("tap BtnMilestone\nwait 0.2\ntap BtnClaimX2\nwait 3\n"), "") << c.what;
    EXPECT_EQ(w.Profile().GetGold(), c.gold) << c.what;
    EXPECT_EQ(w.Profile().GetChest(), c.chests) << c.what;
    EXPECT_EQ(w.Player().GetLevelClaim(5, 0), c.marked) << c.what;
    EXPECT_EQ(w.o.reward->gameObject().activeSelf(), !c.marked) << c.what;  // unpaid, it stays open
    EXPECT_EQ(MessagePopup::Find(MessagePopup::kNoVideo) != nullptr, !c.marked) << c.what;
  }
}

TEST(ZonesTest, ADamagedZoneRecordOfBillionsOfWavesShowsAndPlaysWithoutOverflow) {
  LobbyWorld w;
  w.SetZone(0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
  w.Start();
  EXPECT_EQ(w.o.cards[0]->theBest->text, "Best wave: 2147483647");
  EXPECT_EQ(ShownCards(w.o), 2);
  w.o.play->swipeZone->MoveToZone(0);
  w.Seconds(0.6);
  w.o.play->BtnLoadGamePlay();
  EXPECT_EQ(w.Player().GetZoneReward(0).timesPlayer, std::numeric_limits<int>::max());
}

TEST(ZonesTest, UnlockingAZoneRaisesItsBestWaveTo50AndKeepsAHigherOne) {
  struct Case {
    int best, after;
  };
  for (const Case c : {Case{0, 50}, Case{30, 50}, Case{50, 50}, Case{80, 80}}) {
    LobbyWorld w;
    w.SetZone(0, c.best, 4);
    w.Start();
    w.o.play->unlockZone->BtnUnlock(0);
    w.Frames(2);  // the lobby loads again
    EXPECT_EQ(w.Player().GetZoneReward(0).bestPlayer, c.after) << "from " << c.best;
    EXPECT_EQ(w.Player().GetZoneReward(0).timesPlayer, 4);
    EXPECT_EQ(ShownCards(w.o), 2);
  }
}

TEST_F(LobbyTest, TheCarouselIgnoresAMoveAskedForWhileItMoves) {
  SetZone(0, 50);
  SetZone(1, 50);
  NothingAtStart();
  Start();
  Seconds(0.6);
  SwipeZone& swipe = *o.play->swipeZone;
  ASSERT_EQ(swipe.GetCurrentZoneIndex(), 2);
  o.play->BtnLeftZone();
  Frames(3);
  EXPECT_TRUE(swipe.isMoving());
  o.play->BtnLeftZone();  // ignored
  Seconds(0.6);
  EXPECT_EQ(swipe.GetCurrentZoneIndex(), 1);
  EXPECT_TRUE(o.play->btnLeft->activeSelf());
  EXPECT_TRUE(o.play->btnRight->activeSelf());
  EXPECT_EQ(Play("tap BtnLeft\nwait 0.7\n"), "");
  EXPECT_EQ(swipe.GetCurrentZoneIndex(), 0);
  EXPECT_FALSE(o.play->btnLeft->activeSelf());
  EXPECT_TRUE(o.play->btnRight->activeSelf());
}

TEST_F(LobbyTest, ThePlayButtonStartsTheShownZoneAndTheBattleComesBackHere) {
  SetZone(0, 50, 2);
  NothingAtStart();
  Start();
  Seconds(0.6);  // on zone 2
  EXPECT_EQ(Play("tap BtnPlay\nwait 0.1\n"), "");
  EXPECT_EQ(rt->scenes().activeIndex(), BattleScene::kBuildIndex);
  EXPECT_EQ(gm->Zone, 1);
  EXPECT_EQ(Player().GetZoneReward(1).timesPlayer, 1);
  EXPECT_EQ(Player().GetZoneReward(0).timesPlayer, 2);
  EXPECT_EQ(UILobby::Instance(), nullptr);

  UIGamePlay* hud = rt->FindFirst<UIGamePlay>();
  ASSERT_NE(hud, nullptr);
  hud->BtnLoadLobby();
  Frames(2);
  EXPECT_EQ(rt->scenes().activeIndex(), LobbyScene::kBuildIndex);
  ASSERT_NE(UILobby::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance(), gm);
  EXPECT_EQ(o.cards[1]->numberOfTimesPlayed->text, "Played 1 times");
}

}  // namespace
}  // namespace idlefort::test
