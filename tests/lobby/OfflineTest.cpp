// The offline store: its amounts and rates, filling on the wall clock (also while the game is closed),
// a clock set back or moved far on, paying out, and the ticket pop-up.
#include "lobby/LobbyFixture.h"

#include "core/Const.h"
#include "core/KSHelper.h"
#include "data/MonthlyTicketPacks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/OfflineStore.h"
#include "lobby/RewardOffline.h"
#include "lobby/RewardTicket.h"

namespace idlefort::test {
namespace {

using Amounts = OfflineStore::Amounts;
using Packs = OfflineStore::Packs;

TEST(OfflineStoreTest, AmountsFollowTheElapsedTimeTheBestWaveAndThePacks) {
  struct Case {
    int64_t elapsed;
    int bestWave;
    Packs packs;
    Amounts amounts;  // gold, crystals, poison, chests
  };
  // With both packs the bonuses add up, 10% + 15% = 25%. Multiplying them (1.1 * 1.15 = 1.265)
  // would give 2760 gold in the last pack case, not 2727.
  const Case cases[] = {
      {3600, 25, {}, {2181, 2, 7, 2}},             // 3600 / 1.65
      {0, 25, {}, {0, 0, 0, 0}},
      {14400, 0, {}, {7619, 10, 30, 8}},           // a full store of 4 h at 1.89 s a gold
      {3600, 9, {}, {1904, 2, 7, 2}},
      {3600, 10, {}, {2033, 2, 7, 2}},             // 1.77
      {3600, 59, {}, {2790, 2, 7, 2}},             // 1.29
      {3600, 500, {}, {2790, 2, 7, 2}},            // 1.29 from wave 60 on
      {3600, 25, {true, false}, {2400, 2, 7, 2}},  // / 1.1
      {3600, 25, {false, true}, {2509, 2, 7, 2}},  // / 1.15
      {3600, 25, {true, true}, {2727, 2, 7, 2}},   // / 1.25
      {479, 0, {}, {253, 0, 0, 0}},
      {1800, 0, {}, {952, 1, 3, 1}},
  };
  for (const Case& c : cases) {
    const Amounts a = OfflineStore::AmountsFor(c.elapsed, OfflineStore::GoldInterval(c.bestWave, c.packs));
    EXPECT_EQ(a, c.amounts) << c.elapsed << " s at wave " << c.bestWave << " with packs " << c.packs.regular << c.packs.vip
                            << ": " << a.gold << " " << a.crystal << " " << a.poison << " " << a.chest;
  }
  // Seconds until the store is full: 4 h without packs, 4 h more with the regular pack and 8 h
  // more with the VIP one, so both together give 4 + 4 + 8 = 16 h.
  EXPECT_EQ(OfflineStore::Capacity({}), 14400);
  EXPECT_EQ(OfflineStore::Capacity({true, false}), 28800);
  EXPECT_EQ(OfflineStore::Capacity({false, true}), 43200);
  EXPECT_EQ(OfflineStore::Capacity({true, true}), 57600);
}

// The store saves the moment it will be full, not the moment it started. Elapsed time is the
// capacity less what is left until then, held between 0 and the capacity: an hour before the end,
// 14400 - 3600 = 10800.
TEST(OfflineStoreTest, ElapsedTimeStaysWithinTheCapacityWhateverTheClockSays) {
  constexpr int64_t cap = 14400, full = 1'700'014'400;
  struct Case {
    int64_t now;
    int64_t elapsed;
  };
  const Case cases[] = {
      {full - cap, 0},
      {full - 3600, cap - 3600},
      {full, cap},
      {full - cap - 86400, 0},               // the clock set back a day before the store started
      {full + 10LL * 365 * 86400, cap},      // moved on by ten years
      {INT64_MIN, 0},
      {INT64_MAX, cap},
  };
  for (const Case& c : cases) EXPECT_EQ(OfflineStore::Elapsed(full, c.now, cap), c.elapsed) << c.now;
  // The plain difference of these two extremes does not fit in int64_t, so the result must come
  // out as 0 without relying on that subtraction.
  EXPECT_EQ(OfflineStore::Elapsed(INT64_MAX, INT64_MIN, cap), 0);
}

TEST(WallClockTest, ARunSteppedFasterThanRealTimeReadsItsOwnTime) {
  engine::Runtime rt{1};
  const int64_t first = WallClock::Now();
  for (int i = 0; i < 600; ++i) rt.Step(1.0 / 60);  // ten seconds of frames, in far less real time
  const int64_t later = WallClock::Now();
  // Both readings are whole seconds, so ten stepped seconds may read as nine.
  EXPECT_GE(later - first, 9);
  // The upper bound is the real time that went by plus the ten stepped seconds, which keeps the
  // check valid on a slow machine.
  EXPECT_LE(later - first, KSHelper::UnixNow() - first + 10);
  WallClock::Set([] { return int64_t{42}; });
  EXPECT_EQ(WallClock::Now(), 42);
}

TEST(WallClockTest, ItIsTheServicesClockWhenServicesAreInstalled) {
  engine::Runtime rt{1};
  engine::services::Scenario scenario = engine::services::Scenario::Quiet();
  scenario.clock.offsetSeconds = 3 * 86400;  // a device clock three days ahead
  engine::services::OutsideServices::Install(rt, engine::services::StandIns::Create(rt, scenario, {}));
  const int64_t ahead = WallClock::Now() - KSHelper::UnixNow();
  // The two clocks are read one after the other and a second may turn over in between, hence one
  // second of slack on both sides.
  EXPECT_GE(ahead, 3 * 86400 - 1);
  EXPECT_LE(ahead, 3 * 86400 + 1);
}

class OfflineTest : public LobbyTest {
protected:
  RewardOffline& Store() { return *o.offline; }
  std::string Shown(const engine::Ref<engine::Text>& t) { return t->text; }
  // Reads the amounts back from the labels, in the order of the Amounts fields: gold, crystals,
  // poison, chests. std::stoi throws if a label does not start with a number, which fails the
  // test.
  Amounts ShownAmounts() {
    return {std::stoi(Store().goldText->text), std::stoi(Store().crystalText->text), std::stoi(Store().poisonText->text),
            std::stoi(Store().chestText->text)};
  }
};

TEST_F(OfflineTest, ANewPlayersStoreFillsForFourHoursAndPaysWhatItShows) {
  // Best wave 25 gives the 1.65 s gold interval behind the 2181 expected below.
  SetZone(0, 25);
  NothingAtStart();
  Start();
  EXPECT_EQ(Profile().GetTimeRewardOffline(), now + 14400);
  Pass(3600);
  EXPECT_EQ(ShownAmounts(), (Amounts{2181, 2, 7, 2}));
  EXPECT_EQ(Shown(Store().TimerText), "3h 0m 0s");
  // One hour of four: 3600 / 14400 = 0.25.
  EXPECT_NEAR(Store().ProcessRewardOffline->fillAmount, 0.25f, 1e-6f);
  EXPECT_FALSE(o.noti->offlineReward->activeSelf());

  // Play returns the text of the first failure, so an empty string means that the whole script
  // went through.
  EXPECT_EQ(Play("tap BtnOffline\nwait 0.3\nexpect-text \"2181\"\ntap BtnClaimOffline\nwait 1\n"), "");
  EXPECT_EQ(Profile().GetGold(), 2181);
  EXPECT_EQ(Profile().GetCrystal(), 2);
  EXPECT_EQ(Profile().GetPoison(), 7);
  EXPECT_EQ(Profile().GetChest(), 2);
  EXPECT_EQ(Profile().GetTimeRewardOffline(), now + 14400);  // starts again from the claim
  EXPECT_EQ(ShownAmounts(), (Amounts{0, 0, 0, 0}));
  EXPECT_EQ(o.lobby->textGold->text, "2181");
  EXPECT_FALSE(o.offlineDialog->gameObject().activeSelf());
}

TEST_F(OfflineTest, AFullStoreKeepsItsAmountsAndItsTextUntilPaid) {
  Start();
  // One hour more than the store can hold, so the amounts must stop at those of 14400 s.
  Pass(5 * 3600);
  const Amounts full{7619, 10, 30, 8};
  EXPECT_EQ(ShownAmounts(), full);
  EXPECT_EQ(Shown(Store().TimerText), "Full!");
  EXPECT_FLOAT_EQ(Store().ProcessRewardOffline->fillAmount, 1);
  EXPECT_TRUE(o.noti->offlineReward->activeSelf());
  EXPECT_TRUE(o.noti->bgTimerReward->activeSelf());
  Pass(3 * 86400);
  EXPECT_EQ(ShownAmounts(), full);
  Store().BtnClaimReward();
  EXPECT_EQ(Profile().GetGold(), 7619);
  EXPECT_EQ(Profile().GetChest(), 8);
  EXPECT_FALSE(o.noti->offlineReward->activeSelf());
}

TEST_F(OfflineTest, AClockSetBackShowsAnEmptyStoreAndAClockYearsAheadPaysOneFullStore) {
  Start();
  Pass(1800);
  now -= 2 * 86400;  // set back by two days
  // The clock jumps between frames, so the lobby needs a little running time before its labels
  // follow.
  Seconds(1.1);
  EXPECT_EQ(ShownAmounts(), (Amounts{0, 0, 0, 0}));
  EXPECT_GE(Store().ProcessRewardOffline->fillAmount, 0);
  EXPECT_FALSE(Store().btnClaim->interactable);
  // Calls the handler directly, past the disabled button: the claim itself has to refuse an empty
  // store as well.
  Store().BtnClaimReward();
  EXPECT_EQ(Profile().GetGold(), 0);

  now += 2 * 86400 + 20LL * 365 * 86400;  // and twenty years on
  Seconds(1.1);
  Store().BtnClaimReward();
  // The refused claim left the store's record alone, so the jump forward fills it, and it pays one
  // capacity's worth, not twenty years' worth.
  EXPECT_EQ(Profile().GetGold(), 7619);
  EXPECT_EQ(Profile().GetCrystal(), 10);
  EXPECT_EQ(Profile().GetPoison(), 30);
  EXPECT_EQ(Profile().GetChest(), 8);
}

// Three gold is the least the store pays out: 5 / 1.89 = 2.6 gives 2 and is refused, while one
// second later 6 / 1.89 = 3.2 gives 3 and the button opens.
TEST_F(OfflineTest, AStoreWithTwoGoldPaysNothing) {
  Start();
  Pass(5);  // 5 s at 1.89 s a gold: 2 gold
  EXPECT_EQ(Store().gold, 2);
  EXPECT_FALSE(Store().btnClaim->interactable);
  const int64_t fullAt = Profile().GetTimeRewardOffline();
  Store().BtnClaimReward();
  EXPECT_EQ(Profile().GetGold(), 0);
  // A refused claim must not restart the store, or pressing too early would cost the player the
  // time already gathered.
  EXPECT_EQ(Profile().GetTimeRewardOffline(), fullAt);
  Pass(1);
  EXPECT_TRUE(Store().btnClaim->interactable);
}

TEST_F(OfflineTest, RunningPacksFillFasterAndHoldMore) {
  Start();
  gm->TicketPacks().isTicket = true;
  gm->TicketPacks().isTicketVip = true;
  Store().Setup();  // as the pass screen does when a pack is granted
  EXPECT_EQ(Store().sumTimer, 57600);
  // Sets the store to one hour gathered out of sixteen. A larger capacity with the old moment
  // would count as time gone by: 14400 s left out of 57600 s reads as 43200 s elapsed.
  Profile().SetTimeRewardOffline(now + 57600 - 3600);
  Store().Setup();
  Pass(0);
  EXPECT_EQ(Store().gold, 2380);  // 3600 / (1.89 / 1.25)
  EXPECT_EQ(Shown(Store().capacityText), "The store fills for 16 hours, even while you are away.");
}

TEST_F(LobbyTest, OwedTicketsArePaidOnceByTheTicketPopup) {
  SetZone(0, 3);  // a player who has played: a new one sees no start-up pop-up
  gm->TicketPacks().ticketDay = 30;
  Profile().SetIntToName(Const::TICKET_ADS, 4);
  Start();
  ASSERT_TRUE(o.ticket->gameObject().activeSelf());  // shown when the lobby starts
  EXPECT_EQ(o.ticket->textValue->text, "x30");
  EXPECT_EQ(Play("tap BtnClaimTicket\nwait 0.2\n"), "");
  EXPECT_EQ(Profile().GetIntToName(Const::TICKET_ADS), 34);
  EXPECT_EQ(gm->TicketPacks().ticketDay, 0);
  EXPECT_EQ(o.lobby->textTicket->text, "34");
  EXPECT_FALSE(o.ticket->gameObject().activeSelf());
  // A second claim finds no owed tickets, since the first one set ticketDay to 0, and the count
  // stays at 4 + 30 = 34.
  o.ticket->Claim();
  EXPECT_EQ(Profile().GetIntToName(Const::TICKET_ADS), 34);
}

}  // namespace
}  // namespace idlefort::test
