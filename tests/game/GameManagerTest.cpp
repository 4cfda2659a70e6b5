// The application manager: one instance per run, the monthly ticket packs, the time scale on pause.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/Const.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

// Checks that the manager outlives a scene reload, works out the tickets a monthly pack owes and
// keeps the time scale over a pause. The pack tests put the end time in the profile and the grant
// time and paid count in the store, then call GetInitMothlyPack with a fixed time and read back
// the flags, ticketDay and the stored count. Those inputs must be in place before the call,
// because it works from them. The store outlives a runtime, which lets one test play two runs in a
// row.
class GameManagerTest : public test::StoreTest {
protected:
  engine::Runtime rt{1};
  GameManager& Make() { return rt.CreateObject("GameManager").AddComponent<GameManager>(); }
};

TEST_F(GameManagerTest, ReloadingTheStartSceneKeepsTheFirstManager) {
  // The builder adds a manager on each load, so the second LoadNow makes a rival for the one that
  // already exists.
  rt.scenes().Register(0, "lobby", [](engine::Runtime& r) {
    r.CreateObject("GameManager").AddComponent<GameManager>();
  });
  rt.scenes().LoadNow(0);
  GameManager* first = GameManager::Instance();
  ASSERT_NE(first, nullptr);
  // These values serve as marks: a manager built afresh by the reload would not carry them over.
  first->isFirstLoading = false;
  first->Zone = 3;
  rt.scenes().LoadNow(0);
  rt.Step();
  EXPECT_EQ(GameManager::Instance(), first);
  EXPECT_FALSE(first->isFirstLoading);
  EXPECT_EQ(rt.FindAll<GameManager>().size(), 1u);
  EXPECT_TRUE(first->Pooler().initialised());
}

TEST_F(GameManagerTest, RegularPackPaysTheDaysOwedAndExpiredPackMovesTheOfflineStoreOnce) {
  const int64_t now = 1'800'000'000;
  GameManager& gm = Make();
  GameProfile& profile = gm.Profile();
  profile.SetTimeTicketPackage(now + 86400 * 10);
  // 2.5 days are 216000 s and count as three days begun. One is already paid, so two are owed at
  // 10 tickets each: ticketDay becomes 20 and the stored count 3.
  Store().SetString(Const::TIME_BUY_TICKET, std::to_string(now - 86400 * 5 / 2));  // 2.5 days ago
  Store().SetInt(Const::COUNT_TICKET, 1);
  gm.TicketPacks().ticketDay = 0;
  gm.GetInitMothlyPack(now);
  EXPECT_TRUE(gm.TicketPacks().isTicket);
  EXPECT_EQ(gm.TicketPacks().ticketDay, 20);
  EXPECT_EQ(Store().GetInt(Const::COUNT_TICKET), 3);

  // The VIP pack ran out: its flag clears and the offline store fills 8 hours earlier, once.
  profile.SetTimeTicketVipPackage(now - 1);
  // This stored flag is what makes the expiry act on the offline time. The shift is 8 * 3600 =
  // 28800 s, and the repeated call below must leave the time where the first one put it.
  Store().SetInt(MonthlyTicketPacks::KEY_OFFLINE_TICKET_VIP, 1);
  profile.SetTimeRewardOffline(now + 50000);
  gm.GetInitMothlyPack(now);
  EXPECT_FALSE(gm.TicketPacks().isTicketVip);
  EXPECT_EQ(profile.GetTimeRewardOffline(), now + 50000 - 28800);
  gm.GetInitMothlyPack(now);
  EXPECT_EQ(profile.GetTimeRewardOffline(), now + 50000 - 28800);
}

// Stored pack values from a damaged or tampered save: the tickets owed stay within what a pack can
// pay (30 days), a running pack without a usable grant time pays nothing, and no sum wraps round.
TEST_F(GameManagerTest, PackArithmeticStaysWithinThePackOnExtremeStoredValues) {
  const int64_t now = 1'800'000'000, day = 86400;
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max(), kMin64 = std::numeric_limits<int64_t>::min();
  struct Case {
    const char* what;
    bool vip;
    int64_t end;                   // the pack's end time
    // An unwritten key and an empty text are separate cases, hence the optional.
    std::optional<std::string> granted;  // the grant time's text; nothing: never written
    std::optional<int> paid;       // days paid; nothing: never written
    int ticketsBefore;
    int ticketsAfter;
    std::optional<int> paidAfter;  // nothing: never written
    // Whether the call must log a line that names the grant key.
    bool warned;
  } cases[] = {
      {"regular, 2.5 days in", false, now + day, std::to_string(now - day * 5 / 2), 1, 0, 20, 3, false},
      {"vip, 10.2 days in", true, now + day, std::to_string(now - day * 102 / 10), 3, 0, 240, 11, false},
      {"no grant time", false, now + day, std::nullopt, std::nullopt, 0, 0, std::nullopt, true},
      {"vip, no grant time", true, now + day, std::nullopt, 2, 5, 5, 2, true},
      {"damaged grant time", false, now + day, "12abc", 1, 0, 0, 1, true},
      {"empty grant time", false, now + day, "", 1, 0, 0, 1, true},
      {"grant time 0", true, now + day, "0", 0, 0, 0, 0, true},
      {"most negative grant time", false, now + day, std::to_string(kMin64), 0, 0, 0, 0, true},
      {"grant time in 1970", false, now + day, "1", 0, 0, 300, 30, false},
      {"grant time in 1970, end far away", true, kMax64, "1", 29, 0, 30, 30, false},
      {"grant time far ahead", false, now + day, std::to_string(kMax64), 0, 0, 0, 0, false},
      {"count beyond the pack", false, now + day, std::to_string(now - day), INT_MAX, 0, 0, INT_MAX, false},
      {"negative count", false, now + day, std::to_string(now - day), -100, 0, 20, 2, false},
      {"tickets near the limit", true, now + day, std::to_string(now - day), 0, INT_MAX - 5, INT_MAX, 2, false},
  };
  // One manager serves the whole table, so each case has to set whatever it depends on.
  GameManager& gm = Make();
  GameProfile& profile = gm.Profile();
  for (const Case& c : cases) {
    // Wiping comes first, so that a key the case leaves out is really absent and not left over
    // from the case before.
    Store().DeleteAll();
    const std::string_view grantKey = c.vip ? Const::TIME_BUY_TICKET_VIP : Const::TIME_BUY_TICKET;
    const std::string_view countKey = c.vip ? Const::COUNT_TICKET_VIP : Const::COUNT_TICKET;
    if (c.vip) profile.SetTimeTicketVipPackage(c.end);
    else profile.SetTimeTicketPackage(c.end);
    if (c.granted) Store().SetString(grantKey, *c.granted);
    if (c.paid) Store().SetInt(countKey, *c.paid);
    // The owed tickets are added to this number. The sum stops at INT_MAX: 60 tickets on top of
    // INT_MAX - 5 give INT_MAX.
    gm.TicketPacks().ticketDay = c.ticketsBefore;
    // Capturing starts just before the call, so the check on the warning sees this case's lines
    // alone.
    engine::LogCapture log;
    gm.GetInitMothlyPack(now);
    EXPECT_TRUE(c.vip ? gm.TicketPacks().isTicketVip : gm.TicketPacks().isTicket) << c.what;
    // Days begun are the whole days since the grant plus one, at most 30, less the days paid; a
    // day is worth 10 tickets, or 30 for VIP. For example, 10.2 days give 11, less 3 paid leaves
    // 8, and 8 * 30 = 240. A negative paid count works as 0, so one day after the grant 2 days or
    // 20 tickets are owed.
    EXPECT_EQ(gm.TicketPacks().ticketDay, c.ticketsAfter) << c.what;
    // GetInt alone could not tell a count of 0 from one that was never written, so the key's
    // presence is checked first.
    EXPECT_EQ(Store().HasKey(countKey), c.paidAfter.has_value()) << c.what;
    if (c.paidAfter) {
      EXPECT_EQ(Store().GetInt(countKey), *c.paidAfter) << c.what;
    }
    EXPECT_EQ(log.Contains(grantKey), c.warned) << c.what << "\n" << log.Text();
  }

  // An expired pack gives its offline hours back without wrapping an extreme fill time round.
  Store().DeleteAll();
  profile.SetTimeTicketPackage(now - 1);
  Store().SetInt(MonthlyTicketPacks::KEY_OFFLINE_TICKET, 1);
  // Taking 28800 s from a value 5 above the minimum would pass the end of the range; the result
  // has to stop at the minimum.
  profile.SetTimeRewardOffline(kMin64 + 5);
  gm.GetInitMothlyPack(now);
  EXPECT_FALSE(gm.TicketPacks().isTicket);
  EXPECT_EQ(profile.GetTimeRewardOffline(), kMin64);
}

TEST_F(GameManagerTest, TimeScaleIsSavedOnPauseAndRestoredOnResume) {
  Make();
  rt.Step();
  rt.SetTimeScale(2.4);
  rt.NotifyApplicationPause(true);
  // The scale changes during the pause, so the resume has to bring 2.4 back rather than find it
  // still there.
  rt.SetTimeScale(0);
  rt.NotifyApplicationPause(false);
  // The saved scale passes through a float, and 2.4f widened to double is not equal to the double
  // 2.4.
  EXPECT_DOUBLE_EQ(rt.timeScale(), static_cast<double>(2.4f));
}

TEST_F(GameManagerTest, OwedTicketsOutliveTheRunAndArePaidOnce) {
  const int64_t now = 1'800'000'000;
  {
    // A runtime of its own ends with this block and takes its manager along, leaving the store as
    // the one link to the next run.
    engine::Runtime first{1};
    GameManager& gm = first.CreateObject("GameManager").AddComponent<GameManager>();
    gm.Profile().SetTimeTicketPackage(now + 86400 * 10);
    Store().SetString(Const::TIME_BUY_TICKET, std::to_string(now - 86400 * 5 / 2));
    Store().SetInt(Const::COUNT_TICKET, 1);
    gm.GetInitMothlyPack(now);
    EXPECT_EQ(gm.TicketPacks().ticketDay, 20);
  }  // the player quits before the lobby pays them
  GameManager& gm = Make();
  // The first run already raised the paid count to 3, so the 20 tickets can only come from the
  // stored debt.
  gm.GetInitMothlyPack(now);  // the same day: nothing new is owed
  EXPECT_EQ(gm.TicketPacks().ticketDay, 20);
  int credited = 0;
  // PayOwed hands the sum to the callback and returns it, and it clears the debt, so the second
  // call finds 0.
  EXPECT_EQ(gm.TicketPacks().PayOwed([&](int t) { credited += t; }), 20);
  EXPECT_EQ(credited, 20);
  EXPECT_EQ(gm.TicketPacks().PayOwed([&](int t) { credited += t; }), 0);
  EXPECT_EQ(Store().GetInt(MonthlyTicketPacks::KEY_TICKETS_OWED), 0);
}

}  // namespace
}  // namespace idlefort
