// The battle HUD: the speed control and its bonus, kill rewards, the end of a wave, the fall and
// revival sequence, the pause stack, the boss reward, the saves on leaving, and the stat rows (prices,
// discount, caps, ticket and video levels, hold-to-buy).
#include "battle/BattleFixture.h"

#include <functional>

#include "battle/HudConst.h"
#include "battle/ItemStatsController.h"
#include "battle/UIGamePlay.h"
#include "core/Const.h"
#include "data/MonthlyTicketPacks.h"
#include "services/SDKKSManager.h"
#include "engine/core/Random.h"
#include "engine/services/OutsideServices.h"
#include "engine/services/standin/Scenario.h"
#include "engine/services/standin/StandIns.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace idlefort::test {
namespace {

// Battles in which nothing happens by itself: the long wave time keeps further spawns away, and
// kills, falls and purchases come from direct calls. Changes to the tables belong before Start(),
// changes to hud, gp and the profile after it.
class HudTest : public BattleTest {
protected:
  HudTest() {
    SetStat(GameStats::Attack_Speed, 0);  // nothing dies unless a test kills it
    SetStat(GameStats::Health, 1e6f);     // and the fortress falls only when a test fells it
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["waveTime"] = 1000;
  }
  // Videos of every placement that a ticket pack may replace are paid at once.
  void PaidVideos() { gm->TicketPacks().isTicketVip = true; }
  // Finds the row by its stat, not by its place in the list, and skips empty references. Returns
  // null when the stat has no row, so callers assert on the result first.
  ItemStatsController* Row(GameStats s) {
    for (auto& ref : hud->listButton)
      if (ItemStatsController* r = ref.Get(); r && r->_data.type == s) return r;
    return nullptr;
  }
  // The damage of 1e9 exceeds the health of 1e6, so a single call is a fall.
  void Fell() { gp->UpdateHealth(1e9f); }
  // A row's price curve: start, initial, step.
  void SetPrice(GameStats s, float start, float initial = 0, float step = 0) {
    // Edits the table that Start() reads, so a call after Start() would come too late for the
    // rows.
    Json& row = tables["Data Base"]["Data"][std::string(ToName(s))];
    row["startGold"] = start;
    row["initialGold"] = initial;
    row["levelGold"] = step;
  }
};

// --- speed ------------------------------------------------------------------------------------------------

TEST(HudSpeed, StepsMapToTheTimeScale) {
  // Up to step 2 the scale equals the step. Beyond it each further unit adds only 0.4: step 3
  // gives 2 + 0.4 = 2.4 and step 4 gives 2.8.
  const std::pair<float, double> cases[] = {{1, 1}, {1.5f, 1.5}, {2, 2}, {2.5f, 2.2}, {3, 2.4}, {4, 2.8}};
  for (auto [step, scale] : cases) EXPECT_NEAR(UIGamePlay::TimeScaleFor(step), scale, 1e-9) << step;
}

TEST_F(HudTest, SavedSpeedIsLoweredToTheLabsHighestStepAtStart) {
  struct Case {
    // The saved step is held between 1 and the lab's highest: 3 falls to 2, 2.5 stays under a lab
    // of 3, and 0.5 rises to 1.
    float lab, saved, started;
  } cases[] = {{2, 3, 2}, {3, 2.5f, 2.5f}, {2, 0.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lab " << c.lab << ", saved " << c.saved);
    rt.reset();
    SetLab(StatsLab::Game_Speed, c.lab);
    // The profile must hold the saved step before the HUD starts and reads it. The hook refers to
    // the current case, so it has to be set anew in every round.
    beforeStart = [&c](GameManager& m) { m.Profile().SetTimeScale(c.saved); };
    Start();
    EXPECT_FLOAT_EQ(hud->timeScaleX, c.started);
    EXPECT_NEAR(rt->timeScale(), UIGamePlay::TimeScaleFor(c.started), 1e-6);
    // A step that was lowered is also written back to the profile.
    if (c.saved > c.lab) {
      EXPECT_FLOAT_EQ(gm->Profile().GetTimeScale(), c.lab);
    }
  }
}

TEST_F(HudTest, StepsRunFromOneToTheMaximumWhereFasterOffersTheBonus) {
  SetLab(StatsLab::Game_Speed, 2);
  Start();
  hud->BtnTimeScaleReduce();
  EXPECT_FLOAT_EQ(hud->timeScaleX, 1);  // 1 cannot be reduced
  // Each press adds half a step, so two presses go from 1 over 1.5 to 2, the lab's maximum here.
  hud->BtnTimeScaleIncrease();
  hud->BtnTimeScaleIncrease();
  EXPECT_FLOAT_EQ(hud->timeScaleX, 2);
  EXPECT_FLOAT_EQ(gm->Profile().GetTimeScale(), 2);
  EXPECT_FALSE(hud->uispeedTimeBonus->activeSelf());
  hud->BtnTimeScaleIncrease();  // at the maximum: the offer
  EXPECT_FLOAT_EQ(hud->timeScaleX, 2);
  EXPECT_TRUE(hud->uispeedTimeBonus->activeSelf());
  EXPECT_TRUE(hud->SpeedBonus->activeSelf());
  EXPECT_FALSE(hud->iconTimeIncrease->activeSelf());
}

TEST_F(HudTest, SpeedBonusAddsAStepForItsRealTimeAndExpiresToTheNewMaximum) {
  SetLab(StatsLab::Game_Speed, 2);
  Start();
  PaidVideos();
  // Shortens the bonus to 10 s, so that the waits below can run it out.
  hud->sumSpeedBonus = 10;
  hud->BtnTimeScaleIncrease();
  hud->BtnTimeScaleIncrease();
  // The bonus raises the maximum from 2 to 3 and selects it at once; step 3 runs at a scale of
  // 2.4.
  hud->BtnSpeedBonus();
  EXPECT_TRUE(hud->isRunTimeBonus);
  EXPECT_FLOAT_EQ(hud->maxScaleSpeed, 3);
  EXPECT_FLOAT_EQ(hud->timeScaleX, 3);
  EXPECT_NEAR(rt->timeScale(), 2.4, 1e-6);
  EXPECT_TRUE(hud->SpeedBonusDeActive->activeSelf());
  // Closed by hand, so that the check after the next press can tell whether the press opened it
  // again.
  hud->uispeedTimeBonus->SetActive(false);
  hud->BtnTimeScaleIncrease();  // at the maximum while the bonus runs: nothing
  EXPECT_FALSE(hud->uispeedTimeBonus->activeSelf());
  hud->BtnTimeScaleReduce();  // a lower step meanwhile
  EXPECT_FLOAT_EQ(hud->timeScaleX, 2.5f);

  // The settings panel stops the countdown; a revival offer does not.
  hud->ShowSetting();
  Seconds(4);
  EXPECT_NEAR(hud->_timeSpeedBonus, 0, 1e-6);
  hud->CloseSetting();
  Fell();
  ASSERT_TRUE(hud->uiRevival->activeSelf());
  Seconds(4);
  EXPECT_NEAR(hud->_timeSpeedBonus, 4, 0.05);
  // The 4 s already counted and these 6.1 s pass the 10 s of the bonus, although the offer holds
  // the battle at scale 0.
  Seconds(6.1);
  EXPECT_FALSE(hud->isRunTimeBonus);
  EXPECT_FLOAT_EQ(hud->maxScaleSpeed, 2);
  // The player had chosen 2.5, but expiry sets the step to the restored maximum and saves it.
  EXPECT_FLOAT_EQ(hud->timeScaleX, 2);  // the new maximum, not the step chosen before
  EXPECT_FLOAT_EQ(gm->Profile().GetTimeScale(), 2);
  EXPECT_DOUBLE_EQ(rt->timeScale(), 0) << "the expiry does not resume the battle behind the revival offer";
}

// --- kill rewards and waves -------------------------------------------------------------------------------

TEST_F(HudTest, KillsPayBrainsByWaveAndGoldAndStonesByTheirDraws) {
  // A bonus of 50 percent makes the gold factor 1.5.
  SetLab(StatsLab::Gold_Bonus, 50);
  Start();
  gp->indexWave = 23;  // two brains more per kill
  const int brains = hud->sliver, gold = gm->Profile().GetGold();
  // A copy of the generator, taken right before the kills. It stays in step only while each kill
  // draws once for the gold and then once for the stone, in that order, as the loop does.
  engine::Random draws = rt->random();  // the same draws the kills will make
  int expectGold = 0, expectStones = 0;
  constexpr int kKills = 400;
  for (int i = 0; i < kKills; ++i) {
    // Seven kills in ten pay gold: 1.5 * 3 = 4.5, cut to 4.
    if (draws.Range(0, 100) < 70) expectGold += static_cast<int>(1.5f * 3);
    if (draws.Range(0, 100) < 3) expectStones += 1;
    hud->UpdateAsset(1, 3, {0.5f, -1, 0});
  }
  // One brain of the kill plus two for the wave makes 3 per kill.
  EXPECT_EQ(hud->sliver - brains, kKills * 3);
  EXPECT_EQ(gm->Profile().GetGold() - gold, expectGold);
  EXPECT_EQ(hud->goldEndGame, expectGold);
  EXPECT_EQ(store->GetInt(Const::STONE, 0), expectStones);
  EXPECT_GT(expectStones, 0);
  EXPECT_LT(expectGold, kKills * 4);  // not every kill pays gold
}

TEST_F(HudTest, TheHundredBrainBonusFiresOnlyOnAnExactMultiple) {
  SetLab(StatsLab::Coin_Bonus_per_100_coins, 50);
  Start();
  struct Case {
    // From 95 the kill reaches exactly 100 and pays 5 + 50, so 100 becomes 155. From 96 it passes
    // to 101 and pays only its 5. A total of 0 is a multiple too, but pays nothing.
    int total, kill, expect;  // kill brains so far, this kill's brains, brains in hand after (from 100)
  } cases[] = {{95, 5, 155}, {96, 5, 105}, {195, 5, 155}, {0, 0, 100}};
  for (const Case& c : cases) {
    hud->sliverBonus = c.total;
    hud->sliver = 100;
    hud->UpdateAsset(c.kill, 0, {});
    EXPECT_EQ(hud->sliver, c.expect) << c.total << " + " << c.kill;
  }
}

TEST_F(HudTest, WavesCountAndSendTheRewardCarrierWithAlternatingKinds) {
  Start();
  const int poison = gm->Profile().GetPoison();
  std::vector<int> kinds;
  int carriers = 0;
  // A carrier comes after 5 or 6 waves, so 14 waves hold exactly two: the second is due by wave 12
  // and a third not before wave 15.
  for (int w = 1; w <= 14; ++w) {
    // The kind and the target are read before EndWave(), which resets the wave count and switches
    // the kind when the carrier goes out.
    const int kind = hud->isChest, target = hud->numberTargetEnemyRewward;
    ASSERT_GE(target, 5);
    ASSERT_LE(target, 6);
    const bool due = hud->numberWave + 1 == target;
    hud->EndWave();
    EXPECT_EQ(hud->waves, w);
    if (due) {
      EXPECT_EQ(hud->numberWave, 0);
      EXPECT_NE(hud->isChest, kind);
      kinds.push_back(kind);
      ++carriers;
    }
  }
  EXPECT_EQ(hud->carriersSent, carriers);
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds, (std::vector<int>{1, 2}));
  const int gained = gm->Profile().GetPoison() - poison;
  // Each wave pays 1 or 2 poison, which makes 14 to 28 over the 14 waves.
  EXPECT_GE(gained, 14);
  EXPECT_LE(gained, 28);
  EXPECT_EQ(hud->poisonEndGame, gained);
}

TEST_F(HudTest, CarrierClaimsPayTheirKindPlainOrDoubled) {
  Start();
  PaidVideos();
  // Kind 0 pays 10 brains per cleared wave, so 7 waves give 70. Kind 1 pays 3 crystals whatever
  // the wave, and kind 2 pays chests. The video doubles the amount.
  hud->waves = 7;
  struct Case {
    int kind;
    bool video;
    int brains, crystals, chests;
  } cases[] = {{0, false, 70, 0, 0}, {0, true, 140, 0, 0}, {1, false, 0, 3, 0}, {1, true, 0, 6, 0}, {2, true, 0, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.video ? " with the video" : ""));
    // Balances are read anew for each case, because all cases share one battle and their rewards
    // add up.
    const int brains = hud->sliver, crystals = gm->Profile().GetCrystal(), chests = gm->Profile().GetChest();
    hud->ShowPopupEnemyReward(c.kind);
    EXPECT_DOUBLE_EQ(rt->timeScale(), 0);
    hud->ClaimEnemyReward(c.video);
    EXPECT_EQ(hud->sliver - brains, c.brains);
    EXPECT_EQ(gm->Profile().GetCrystal() - crystals, c.crystals);
    EXPECT_EQ(gm->Profile().GetChest() - chests, c.chests);
    EXPECT_FALSE(hud->popupEnemyReward->activeSelf());
    EXPECT_DOUBLE_EQ(rt->timeScale(), 1);
  }
}

// --- the fall -----------------------------------------------------------------------------------------------

TEST_F(HudTest, FallsOfferTwoRevivalsThenTheGameOverPanelOnce) {
  Start();
  PaidVideos();
  Fell();
  EXPECT_EQ(hud->numberRevival, 1);
  EXPECT_TRUE(hud->uiRevival->activeSelf());
  // isShowPopup is false while the fall handler is disarmed. It is armed again 5 s of battle time
  // after the revival.
  EXPECT_FALSE(hud->isShowPopup);
  EXPECT_DOUBLE_EQ(rt->timeScale(), 0);
  const int wave = gp->indexWave;
  hud->Revival();
  EXPECT_FALSE(hud->uiRevival->activeSelf());
  EXPECT_FLOAT_EQ(gp->hpFortress, gp->hpFortressMax);
  EXPECT_EQ(gp->indexWave, wave + 1);  // the field is cleared and the next wave starts
  EXPECT_DOUBLE_EQ(rt->timeScale(), 1);
  Seconds(5.1);  // the handler is armed again
  EXPECT_TRUE(hud->isShowPopup);

  Fell();
  EXPECT_EQ(hud->numberRevival, 2);
  EXPECT_TRUE(hud->uiRevival2->activeSelf());
  hud->RevivalBooster();
  EXPECT_FALSE(hud->uiRevival2->activeSelf());
  Seconds(5.1);

  Fell();
  EXPECT_TRUE(hud->isGameOver);
  EXPECT_TRUE(hud->uiLose->activeSelf());
  // Unlike the revival offers, the game-over panel does not pause the battle.
  EXPECT_DOUBLE_EQ(rt->timeScale(), 1);
  // Hidden by hand, so that a second showing would be noticed.
  hud->uiLose->SetActive(false);
  Seconds(5.1);
  Fell();  // the game-over panel shows once
  EXPECT_FALSE(hud->uiLose->activeSelf());
  EXPECT_EQ(hud->numberRevival, 2);
}

TEST_F(HudTest, ASecondFallInsideTheRearmWindowAfterARevivalIsHandledWhenTheWindowEnds) {
  Start();
  PaidVideos();
  Fell();
  Seconds(1);  // the offer holds the battle still: the window does not run out
  EXPECT_FALSE(hud->isShowPopup);
  hud->Revival();
  Seconds(1);
  Fell();  // inside the 5 s: the handler is disarmed
  EXPECT_EQ(hud->numberRevival, 1);
  EXPECT_FALSE(hud->uiRevival2->activeSelf());
  // With the second before the fall this makes 5.2 s, past the window of 5. The second fall is not
  // lost, only put off until the handler is armed.
  Seconds(4.2);
  EXPECT_EQ(hud->numberRevival, 2) << "re-arming found the fortress down and ran the fall";
  EXPECT_TRUE(hud->uiRevival2->activeSelf());
  EXPECT_DOUBLE_EQ(rt->timeScale(), 0);
}

// --- the pause stack ------------------------------------------------------------------------------------------

TEST_F(HudTest, ClosingOnePauseNeverResumesTheBattleBehindAnother) {
  // In each case open sets the first pause, act adds another and may remove it, and close ends
  // what is left. The functions capture this and not hud, because every round starts a new battle
  // with a new HUD.
  struct Case {
    const char* name;
    std::function<void()> open, act, close;
  } cases[] = {
      {"the settings panel closed over the upgrade offer",
       [this] { hud->ShowPopupWatchAds(0); }, [this] { hud->ShowSetting(); hud->CloseSetting(); },
       [this] { hud->NoThankPopupWatchAdsToUpgrade(); }},
      {"a wave notice during the revival offer",
       [this] { Fell(); }, [this] { hud->SetNotiWave(); },
       [this] {
         // The revival removes its own pause only, so the notice's slower scale takes over until
         // the notice is closed too.
         hud->Revival();
         EXPECT_DOUBLE_EQ(rt->timeScale(), HudConst::kTutorialScale) << "the notice holds the battle on";
         hud->tutorialInGame->BtnHideNpc();
       }},
      {"the settings panel closed over the carrier claim",
       [this] { hud->ShowPopupEnemyReward(1); }, [this] { hud->ShowSetting(); hud->CloseSetting(); },
       [this] { hud->ClaimEnemyReward(false); }},
      {"the boss countdown under the settings panel",
       [this] { hud->SetRewardBoss(); hud->ShowSetting(); }, [this] { Seconds(12); },
       [this] { hud->CloseSetting(); Seconds(10.2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    SetLab(StatsLab::Game_Speed, 2);
    // Starts at step 2, so that a resume to plain speed 1 would be told apart from a return to the
    // chosen one.
    beforeStart = [](GameManager& m) { m.Profile().SetTimeScale(2); };
    Start();
    PaidVideos();
    c.open();
    c.act();
    EXPECT_DOUBLE_EQ(rt->timeScale(), 0) << "still held by the first pop-up";
    c.close();
    EXPECT_FALSE(hud->IsPaused());
    EXPECT_DOUBLE_EQ(rt->timeScale(), 2) << "the chosen speed once no pause is left";
  }
}

// --- the boss reward ------------------------------------------------------------------------------------------

class BossRewardTest : public HudTest {
protected:
  // Turns the first wave into a short boss wave with two enemies. The base constructor runs first,
  // so its wave time of 1000 is replaced here for this row only.
  BossRewardTest() { WaveRow(1, 0)["boss"] = "Enemy_Shield"; WaveRow(1, 0)["enemyNub"] = 2; WaveRow(1, 0)["waveTime"] = 1; }
  // Kills the first wave (a boss wave): its reward pause starts.
  void ClearBossWave() {
    // Long enough for the wave to spawn with its wave time of 1.
    Seconds(1.5);
    // Works on a copy, because a death may change the battle's own list during the loop.
    auto enemies = gp->listEnemy;
    for (auto& e : enemies)
      if (EnemyBase* enemy = e.Get(); enemy && enemy->gameObject().activeInHierarchy()) enemy->DieEnemy();
    // A failed assertion leaves only this helper, and the test that called it runs on.
    ASSERT_TRUE(hud->bossRewardRunning);
  }
};

TEST_F(BossRewardTest, TheVideoPaysTheWaveOnceAndStartsTheNextWaveOnce) {
  Start();
  PaidVideos();
  ClearBossWave();
  const int brains = hud->sliver, wave = gp->bestIndex;
  const int paidBrains = hud->sliverWave;
  // Without earnings in the wave the payment check below would hold even if nothing were paid.
  ASSERT_GT(paidBrains, 0);
  hud->BtnRewardBoss();
  // The first press pays and takes the offer away, so the second finds nothing to pay.
  hud->BtnRewardBoss();  // a second tap or a late second reward
  EXPECT_EQ(hud->sliver - brains, paidBrains);
  EXPECT_FALSE(hud->BonusBoss->activeSelf());
  Seconds(12);  // the paced reward ends and the countdown, stopped, never ends it again
  EXPECT_EQ(gp->bestIndex, wave + 1);
  EXPECT_DOUBLE_EQ(rt->timeScale(), 1);
}

TEST_F(BossRewardTest, AVideoRewardThatComesAfterTheCountdownPaysNothingAndStartsNothing) {
  // Rewarded videos that pay 3 s after they show.
  beforeStart = [this](GameManager&) {
    std::string error;
    auto scenario = engine::services::Scenario::Parse(R"({"rewarded":{"length":3}})", "late video", ".", error);
    ASSERT_TRUE(scenario) << error;
    engine::services::OutsideServices::Install(*rt, engine::services::StandIns::Create(*rt, *scenario));
    SDKKSManager::Create(*rt);
  };
  Start();
  ClearBossWave();
  const int wave = gp->bestIndex;
  Seconds(9);  // one second of the countdown left
  // The video starts at 9 s and would pay at 12 s, while the countdown ends at 10 s. The next
  // check stands at 10.5 s, between the two.
  hud->BtnRewardBoss();
  Seconds(1.5);
  ASSERT_FALSE(hud->bossRewardRunning) << "the countdown has ended";
  EXPECT_EQ(gp->bestIndex, wave + 1);
  // Gives the new wave earnings of its own, so that a late reward paying the current wave's total
  // would show in the balance.
  hud->UpdateAsset(5, 0, {});  // a kill of the next wave
  const int brains = hud->sliver, gold = gm->Profile().GetGold();
  Seconds(4);  // the reward arrives now
  EXPECT_EQ(hud->sliver, brains) << "the next wave's earnings are not paid again";
  EXPECT_EQ(gm->Profile().GetGold(), gold);
  Seconds(3);
  EXPECT_EQ(gp->bestIndex, wave + 1);
}

TEST_F(BossRewardTest, ARevivalDuringTheCountdownEndsItWithoutASecondWave) {
  Start();
  PaidVideos();
  ClearBossWave();
  const int wave = gp->bestIndex;
  Fell();  // a poison bite outlives its wave
  // The revival starts the next wave itself. The countdown must end with it, or it would start
  // another one when it runs out.
  hud->Revival();
  EXPECT_EQ(gp->bestIndex, wave + 1);
  EXPECT_FALSE(hud->bossRewardRunning);
  EXPECT_FALSE(hud->BonusBoss->activeSelf());
  const int brains = hud->sliver;
  hud->BtnRewardBoss();  // the offer has gone with its countdown
  EXPECT_EQ(hud->sliver, brains);
  // Longer than the whole countdown of 10 s, so a countdown still running would have raised the
  // wave by now.
  Seconds(11);
  EXPECT_EQ(gp->bestIndex, wave + 1);
}

// --- leaving ---------------------------------------------------------------------------------------------------

TEST_F(HudTest, EveryExitAndEveryPauseOfTheAppSavesTheProgressRecords) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    bool leaves;
  } cases[] = {
      {"home from the game-over panel", [this] { hud->BtnLoadLobby(); }, true},
      {"home from the settings before any kill gold", [this] { hud->BtnLoadLobbySetting(); }, true},
      {"home with the paced way out", [this] { hud->LoadHome(false, 0); Seconds(0.6); }, true},
      {"the app goes to the background", [this] { rt->NotifyApplicationPause(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.reset();
    Start();
    int saves = 0;
    // Added after Start(), so that only saves made by the exit under test are counted.
    UIGamePlay::OnSaveProgress().AddListener(gm->gameObject(), [&saves] { ++saves; });
    // This reference turns empty when the HUD is destroyed, which is how an exit whose scene
    // change has already finished is recognised.
    engine::Ref<UIGamePlay> before(hud);
    c.leave();
    // Exactly one save: none would lose the records, and two would mean that the exit takes two
    // saving paths.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(rt->scenes().loadPending() || !before, c.leaves);
  }
}

// --- the stat rows ---------------------------------------------------------------------------------------------

TEST(HudRowPrice, DiscountTakesItsPercentAndNeverPays) {
  DataElement row;
  row.startGold = 150;
  // The price stops at 0: a discount of 150 percent would otherwise give -75 and pay the buyer.
  const std::pair<float, float> cases[] = {{0, 150}, {20, 120}, {100, 0}, {150, 0}};
  for (auto [discount, price] : cases) EXPECT_FLOAT_EQ(ItemStatsController::Price(row, 0, discount), price) << discount;
  row.initialGold = 10;
  row.levelGold = 2;
  // At count 3 the initial part adds 10 * 3 = 30 and the step part 6, so 186 is halved to 93.
  EXPECT_FLOAT_EQ(ItemStatsController::Price(row, 3, 50), (150 + 30 + 6) / 2.0f);  // the curve at the row's own count
}

TEST_F(HudTest, RowsShowTheirValuesAndTakeTheDiscountWithItsEquipmentFactor) {
  SetStat(GameStats::Attack, 10);
  SetStat(GameStats::Discount, 20);
  SetPrice(GameStats::Attack, 100);
  Start();
  ItemStatsController* attack = Row(GameStats::Attack);
  ASSERT_NE(attack, nullptr);
  EXPECT_FLOAT_EQ(hud->dis, 20);
  // The discount of 20 percent takes 100 down to 80.
  EXPECT_FLOAT_EQ(attack->coin, 80);
  EXPECT_EQ(attack->gold->text, "80");
  EXPECT_EQ(attack->statsNow->text, "10");
  // With 50 % equipment on the discount the factor is 1.5.
  gp->dataGacha[GameStats::Discount] = 50;
  // Setting the equipment alone changes no row. This call refreshes the discount, now 20 * 1.5 =
  // 30, and the prices with it.
  hud->ShowFxHealth();
  EXPECT_FLOAT_EQ(hud->dis, 30);
  EXPECT_FLOAT_EQ(attack->coin, 70);
}

TEST_F(HudTest, BuyingTheDiscountLowersEveryRowsPrice) {
  SetStat(GameStats::Discount, 10);
  tables["Data Base"]["Data"]["Discount"]["initialOutput"] = 10;
  SetPrice(GameStats::Attack, 100);
  SetPrice(GameStats::Discount, 50);
  Start();
  ItemStatsController* attack = Row(GameStats::Attack);
  ItemStatsController* discount = Row(GameStats::Discount);
  ASSERT_TRUE(attack && discount);
  EXPECT_FLOAT_EQ(attack->coin, 90);
  hud->sliver = 1000;
  discount->BtnStatIncrease();
  EXPECT_FLOAT_EQ(hud->dis, 20);
  EXPECT_FLOAT_EQ(attack->coin, 80);
  EXPECT_EQ(attack->gold->text, "80");
  // The purchase is charged at the discount in force before it: 50 less 10 percent is 45. The new
  // 20 percent applies to the prices after it.
  EXPECT_EQ(hud->sliver, 1000 - 45);
}

TEST_F(HudTest, CappedRowsShowTheirCapAndAreLockedOnEveryPath) {
  SetStat(GameStats::Attack, 10);
  tables["Data Base"]["Data"]["Attack"]["initialOutput"] = 5;
  tables["Data Base"]["Data"]["Attack"]["limit"] = 15;
  // A stat that falls as it improves, with a negative cap: one level takes it from -4 to -5. The
  // cap check must work downwards as well as upwards, where Attack goes from 10 to 15.
  SetStat(GameStats::Dodge_Chance, -4);
  tables["Data Base"]["Data"]["Dodge_Chance"]["initialOutput"] = -1;
  tables["Data Base"]["Data"]["Dodge_Chance"]["limit"] = -5;
  Start();
  // Tickets, brains and cleared waves are all plentiful, so only the cap can be what stops the
  // calls below.
  store->SetInt(std::string(Const::TICKET_ADS), 3);
  hud->sliver = 100000;
  hud->waves = 9;
  struct Case {
    GameStats stat;
    int levelsToCap;
  } cases[] = {{GameStats::Attack, 1}, {GameStats::Dodge_Chance, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToName(c.stat));
    ItemStatsController* row = Row(c.stat);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->IsCapped());
    for (int i = 0; i < c.levelsToCap; ++i) row->BtnStatIncrease();
    ASSERT_TRUE(row->IsCapped());
    EXPECT_TRUE(row->max->activeSelf());
    EXPECT_FALSE(row->btn->gameObject().activeSelf());
    const int level = gp->_player.player[c.stat], brains = hud->sliver;
    // Tries each way to a level in turn: paying, the ticket, and the offer with its ticket. The
    // refresh after them must not unlock the button either.
    row->BtnStatIncrease();
    row->UpgradeLevelTicket();
    hud->ShowPopupWatchAds(row->_indexButton);
    hud->UseTicketAds();
    row->CheckButton(hud->sliver);
    EXPECT_EQ(gp->_player.player[c.stat], level);
    EXPECT_EQ(hud->sliver, brains);
    EXPECT_FALSE(row->btn->interactable);
    EXPECT_FALSE(row->video->activeSelf());
  }
}

TEST_F(HudTest, TicketAndVideoLevelsAreFreeAndRaiseTheNextPrice) {
  SetStat(GameStats::Attack, 10);
  SetPrice(GameStats::Attack, 100, 50);
  Start();
  PaidVideos();
  store->SetInt(std::string(Const::TICKET_ADS), 1);
  ItemStatsController* row = Row(GameStats::Attack);
  ASSERT_NE(row, nullptr);
  // Too few brains for the price of 100, which is when the row can offer its video instead.
  hud->sliver = 10;
  hud->waves = 4;
  row->CheckButton(hud->sliver);
  EXPECT_FALSE(row->video->activeSelf()) << "the video button waits for the fifth cleared wave";
  hud->waves = 5;
  row->CheckButton(hud->sliver);
  EXPECT_TRUE(row->video->activeSelf());
  row->video->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(hud->popupWatchVideoAdsToUpgrade->activeSelf());
  EXPECT_TRUE(hud->btnUseTicket->interactable);
  hud->UseTicketAds();
  EXPECT_EQ(store->GetInt(std::string(Const::TICKET_ADS), 0), 0);
  EXPECT_EQ(gp->_player.player[GameStats::Attack], 1);
  EXPECT_EQ(hud->sliver, 10);
  // A free level counts like a bought one: the price rises from 100 to 150 although no brains were
  // spent.
  EXPECT_FLOAT_EQ(row->coin, 150);
  hud->ShowPopupWatchAds(row->_indexButton);
  EXPECT_FALSE(hud->btnUseTicket->interactable) << "no tickets left";
  hud->NoThankPopupWatchAdsToUpgrade();
  EXPECT_DOUBLE_EQ(rt->timeScale(), 1);
}

TEST_F(HudTest, HoldingBuysOnRealTimeWhateverTheTimeScale) {
  SetStat(GameStats::Attack, 10);
  // At a price of 1 the 100000 brains cannot run out during the hold, so the number of levels
  // depends on time alone.
  SetPrice(GameStats::Attack, 1);
  // On battle time the hold would buy nothing at scale 0 and about four times as much at 2.8. The
  // same 5 or 6 at every scale proves the real-time clock.
  const double scales[] = {0, 1, 2.8};
  for (double scale : scales) {
    SCOPED_TRACE(testing::Message() << "time scale " << scale);
    rt.reset();
    Start();
    hud->sliver = 100000;
    hud->Pause(PauseHolder::Settings, scale);
    ItemStatsController* row = Row(GameStats::Attack);
    ASSERT_NE(row, nullptr);
    auto* hold = row->btn->gameObject().GetComponent<ButtonItemGamePlay>();
    ASSERT_NE(hold, nullptr);
    row->btn->onDown.Invoke();
    Seconds(1);
    row->btn->onUp.Invoke();
    // Time for further repeats after the release; one of them would push the level past the upper
    // bound.
    Seconds(0.5);
    // 0.5 s before the first repeat, then one every 0.1 s: 5 or 6 in the second.
    EXPECT_GE(gp->_player.player[GameStats::Attack], 5);
    EXPECT_LE(gp->_player.player[GameStats::Attack], 6);
  }
}

}  // namespace
}  // namespace idlefort::test
