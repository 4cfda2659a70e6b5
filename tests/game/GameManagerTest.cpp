// The application manager: one instance per run, the monthly ticket packs, the time scale on pause.
#include <gtest/gtest.h>

#include "core/Const.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "data/GameProfile.h"
#include "data/MonthlyTicketPacks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

class GameManagerTest : public test::StoreTest {
protected:
  engine::Runtime rt{1};
  GameManager& Make() { return rt.CreateObject("GameManager").AddComponent<GameManager>(); }
};

TEST_F(GameManagerTest, ReloadingTheStartSceneKeepsTheFirstManager) {
  rt.scenes().Register(0, "lobby", [](engine::Runtime& r) {
    r.CreateObject("GameManager").AddComponent<GameManager>();
  });
  rt.scenes().LoadNow(0);
  GameManager* first = GameManager::Instance();
  ASSERT_NE(first, nullptr);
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
  Store().SetString(Const::TIME_BUY_TICKET, std::to_string(now - 86400 * 5 / 2));  // 2.5 days ago
  Store().SetInt(Const::COUNT_TICKET, 1);
  gm.TicketPacks().ticketDay = 0;
  gm.GetInitMothlyPack(now);
  EXPECT_TRUE(gm.TicketPacks().isTicket);
  EXPECT_EQ(gm.TicketPacks().ticketDay, 20);
  EXPECT_EQ(Store().GetInt(Const::COUNT_TICKET), 3);

  // The VIP pack ran out: its flag clears and the offline store fills 8 hours earlier, once.
  profile.SetTimeTicketVipPackage(now - 1);
  Store().SetInt(MonthlyTicketPacks::KEY_OFFLINE_TICKET_VIP, 1);
  profile.SetTimeRewardOffline(now + 50000);
  gm.GetInitMothlyPack(now);
  EXPECT_FALSE(gm.TicketPacks().isTicketVip);
  EXPECT_EQ(profile.GetTimeRewardOffline(), now + 50000 - 28800);
  gm.GetInitMothlyPack(now);
  EXPECT_EQ(profile.GetTimeRewardOffline(), now + 50000 - 28800);
}

TEST_F(GameManagerTest, TimeScaleIsSavedOnPauseAndRestoredOnResume) {
  Make();
  rt.Step();
  rt.SetTimeScale(2.4);
  rt.NotifyApplicationPause(true);
  rt.SetTimeScale(0);
  rt.NotifyApplicationPause(false);
  EXPECT_DOUBLE_EQ(rt.timeScale(), static_cast<double>(2.4f));
}

}  // namespace
}  // namespace idlefort
