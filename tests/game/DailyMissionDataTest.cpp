// The daily-mission store: what each progress report counts, when it is saved, the day it starts on,
// and a real seeded battle whose kills, passed waves and boss reach it and are saved on the way out.
#include "battle/BattleFixture.h"

#include "battle/UIGamePlay.h"
#include "core/Const.h"
#include "core/KSHelper.h"
#include "engine/core/Log.h"
#include "game/DailyMissionData.h"
#include "game/PlayProgress.h"

namespace idlefort::test {
namespace {

constexpr int64_t k14Nov2023 = 1'700'000'000;  // 22:13:20 UTC

class DailyMissionDataTest : public StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    gm = &GameManager::Create(rt);
    data().clock = [this] { return now; };
  }
  DailyMissionData& data() { return gm->Slot<DailyMissionData>(); }
  DailyMissionModel Stored() { return KSHelper::GetT<DailyMissionModel>(Store(), Const::DAILY_MISSION); }

  engine::Runtime rt{1};
  GameManager* gm = nullptr;
  int64_t now = k14Nov2023;
};

TEST_F(DailyMissionDataTest, ReportsCountAndOnlyTheLobbysAreSavedAtOnce) {
  const struct {
    Progress what;
    int amount, zone;
    int DailyMissionModel::*field;
    bool savedAtOnce;
  } cases[] = {
      {Progress::Kill, 1, 0, &DailyMissionModel::killMoster, false},
      {Progress::WavePassed, 1, 2, &DailyMissionModel::passWave, false},
      {Progress::BossKilled, 1, 0, &DailyMissionModel::killBoss, false},
      {Progress::LabResearch, 1, -1, &DailyMissionModel::upgradeLab, true},
      {Progress::EquipmentPull, 3, -1, &DailyMissionModel::openChest, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.what));
    const int before = data().model().*c.field;
    const int storedBefore = Stored().*c.field;
    PlayProgress::Tell(c.what, c.amount, c.zone);
    EXPECT_EQ(data().model().*c.field, before + c.amount);
    EXPECT_EQ(Stored().*c.field, c.savedAtOnce ? before + c.amount : storedBefore);
  }
  // Reports the missions do not count change nothing; a finished research is also an achievement step.
  const DailyMissionModel kept = data().model();
  PlayProgress::Tell(Progress::FactoryLevel);
  PlayProgress::Tell(Progress::EggsClaimed, 4);
  EXPECT_EQ(data().model(), kept);
  EXPECT_EQ(gm->Profile().GetNumberOfQuests("UTT"), 1);
  data().SaveModel();
  EXPECT_EQ(Stored(), data().model());
}

TEST_F(DailyMissionDataTest, ANewOrDamagedRecordStartsTodayAndOnlyAnotherDayOfTheMonthResets) {
  Store().SetString(Const::DAILY_MISSION, R"({"day":5,"killBoss":1,"isClaimReward":[true]})");
  engine::LogCapture log;
  data().GetModel();
  EXPECT_TRUE(log.Contains("Parse Player Error: "));
  EXPECT_EQ(data().model(), DailyMissionModel{.day = 14});
  EXPECT_FALSE(Store().GetString(KSHelper::BadKey(Const::DAILY_MISSION)).empty());

  data().model().killMoster = 50;
  data().model().isClaimReward[1] = true;
  now += 30 * 86400;  // 14 December: the same day of the month
  EXPECT_FALSE(data().ApplyDayChange());
  EXPECT_EQ(data().model().killMoster, 50);
  now += 86400;  // the 15th
  EXPECT_TRUE(data().ApplyDayChange());
  EXPECT_EQ(data().model(), DailyMissionModel{.day = 15});
  EXPECT_EQ(Stored(), data().model());
}

// The battle on small tables with a fortress that kills: wave 3 ends on a boss.
class DailyMissionBattleTest : public BattleTest {};

TEST_F(DailyMissionBattleTest, ABattlesKillsWavesAndBossReachTheModelAndAreSavedOnPauseAndExit) {
  for (int r = 0; r < 50; ++r) WaveRow(1, r)["waveTime"] = 2;
  WaveRow(1, 2)["boss"] = "Enemy_Shield";
  SetStat(GameStats::Attack, 1e6f);
  SetStat(GameStats::Health, 1e7f);
  Start();
  DailyMissionData& data = gm->Slot<DailyMissionData>();
  const DailyMissionModel before = data.model();
  for (int i = 0; i < 120 && gp->indexWave < 3; ++i) Seconds(1);
  const DailyMissionModel& m = data.model();
  const GameProfile& profile = gm->Profile();
  ASSERT_GE(gp->indexWave, 3) << "the fortress should have cleared the boss wave";
  EXPECT_GT(m.killMoster, 10);
  EXPECT_EQ(m.killMoster - before.killMoster, profile.GetNumberOfQuests("DM"));
  EXPECT_EQ(m.passWave - before.passWave, profile.GetNumberOfQuests("PW"));
  EXPECT_EQ(m.killBoss - before.killBoss, 1);
  EXPECT_EQ(profile.GetNumberOfQuests("DB"), 1);
  // Kept in memory until the battle saves: on a pause of the app, then on its way out.
  auto stored = [&] { return KSHelper::GetT<DailyMissionModel>(*store, Const::DAILY_MISSION); };
  EXPECT_NE(stored(), m);
  rt->NotifyApplicationPause(true);
  rt->NotifyApplicationPause(false);
  EXPECT_EQ(stored(), m);
  // The boss reward's pause ends and the next wave's kills count.
  const int kills = m.killMoster;
  for (int i = 0; i < 60 && m.killMoster == kills; ++i) Seconds(1);
  ASSERT_NE(stored(), m);
  hud->BtnLoadLobby();
  EXPECT_EQ(stored(), m);
}

}  // namespace
}  // namespace idlefort::test
