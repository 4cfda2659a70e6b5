// The gacha tab and the chest upgrade in the real lobby: openings spend one chest each (also when a
// press comes during an automatic opening), taking and selling, the experience of a sale, the totals
// the lobby and the battle read, and the chest upgrade on the lobby's wall clock.
#include "lobby/LobbyFixture.h"

#include "battle/GamePlay.h"
#include "data/GachaRules.h"
#include "data/PlayerGachaController.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/PlayProgress.h"
#include "lobby/GachaController.h"
#include "lobby/ItemReducedTime.h"
#include "lobby/LevelPlayerGacha.h"
#include "lobby/TrainingGround.h"
#include "lobby/UpgradeChest.h"

namespace idlefort::test {
namespace {

class GachaTest : public LobbyTest {
protected:
  // A profile that can open every type: `chests` chests, the first tutorial seen.
  void StartWith(int chests, int crystals = 0) {
    Prepare();
    SetZone(0, 50);
    Profile().SetChest(chests);
    Profile().SetCrystal(crystals);
    Profile().SetTut1Gacha(1);
    Start();
    ASSERT_NE(Gacha(), nullptr);
    o.lobby->BtnItem(3);
    Frames(2);
  }
  GachaController* Gacha() { return GachaController::Instance(); }
  bool OfferShown() { return Gacha()->popupTrainingGround->gameObject().activeSelf(); }
  UpgradeChest& Upgrade() { return *Gacha()->popupUpgradeChest.Get(); }
  // Opens one chest by the button and waits for its roll.
  void Open() {
    Gacha()->OpenChest();
    Seconds(1);
  }
};

TEST_F(GachaTest, TakingIntoAnEmptySlotSavesItAndTheLobbyAndBattleReadTheSameTotals) {
  StartWith(3);
  int pulls = 0;
  PlayProgress::Current().Listen(o.lobby->gameObject(), [&](const ProgressReport& r) {
    if (r.what == Progress::EquipmentPull) ++pulls;
  });
  Open();
  ASSERT_TRUE(OfferShown());
  EXPECT_EQ(Profile().GetChest(), 2);
  EXPECT_EQ(pulls, 1);
  const PlayerGacha offer = Gacha()->_playerGacha;
  const int slot = Gacha()->_indexItem;
  ASSERT_FALSE(gm->PlayerGacha().GetPlayerGacha(slot).isGacha) << "a fresh save wears nothing";
  Gacha()->EquipItem();
  EXPECT_FALSE(OfferShown()) << "equipping into an empty slot closes the popup";
  EXPECT_EQ(gm->PlayerGacha().GetPlayerGacha(slot), offer);

  // Fill a second slot by hand, then compare the three readers of the totals.
  PlayerGacha other;
  other.isGacha = true;
  other.indexItem = (slot + 1) % kEquipmentSlotCount;
  other.baseStats = GameStats::Health;
  other.statsBase = 4.5f;
  other.statsItem[GameStats::Multi_Shot_Target_Number] = 1;
  gm->PlayerGacha().SavePlayerGacha(other.indexItem, other);
  o.lobby->UpdateDataGacha();
  const EnumMap<GameStats, float> totals = gacha::EquipmentTotals(gm->PlayerGacha());
  EXPECT_GT(totals[GameStats::Health], 4.4f);
  for (GameStats s : EnumValues<GameStats>()) EXPECT_FLOAT_EQ(o.lobby->dataGacha[s], totals[s]) << ToName(s);
  rt->scenes().LoadNow(BattleScene::kBuildIndex);
  GamePlay* battle = GamePlay::Instance();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->dataGacha, totals);
}

TEST_F(GachaTest, EquippingOverAWornPieceOffersTheOldOneAndSellingPaysExperienceAtOnce) {
  StartWith(2);
  Open();
  const int slot = Gacha()->_indexItem;
  PlayerGacha worn;  // a weak piece in the offered slot, so the sale needs no confirmation
  worn.isGacha = true;
  worn.indexItem = slot;
  worn.indexRarity = 4;
  worn.statsBase = 0.01f;
  gm->PlayerGacha().SavePlayerGacha(slot, worn);
  Gacha()->_playerGacha2 = worn;
  const PlayerGacha offer = Gacha()->_playerGacha;
  Gacha()->EquipItem();
  ASSERT_TRUE(OfferShown()) << "the old piece is on offer now";
  EXPECT_EQ(Gacha()->_playerGacha, worn);
  EXPECT_EQ(Gacha()->_indexRarity, 4);
  EXPECT_EQ(gm->PlayerGacha().GetPlayerGacha(slot), offer);

  const int before = Profile().GetExpPlayer();
  Gacha()->BuyItem();
  EXPECT_FALSE(Gacha()->confirmUi->activeSelf()) << "a weaker piece sells without asking";
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(Profile().GetExpPlayer(), before + 7) << "rarity 4 sells for 7";
  // The orbs are only a picture: stopping every animation (a battle start does) loses nothing.
  rt->tweens().KillAll();
  Seconds(2);
  EXPECT_EQ(Profile().GetExpPlayer(), before + 7);
  // The bar: 7 experience over the first entry of 10.
  EXPECT_EQ(Gacha()->levelBar->textValue->text, "7/10");
}

TEST_F(GachaTest, ASaleAsStrongAsTheWornPieceAsksFirst) {
  StartWith(1);
  Open();
  ASSERT_TRUE(OfferShown());
  Gacha()->BuyItem();  // the slot is empty: the offer is stronger
  EXPECT_TRUE(Gacha()->confirmUi->activeSelf());
  Gacha()->ConfirmNo();
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(Profile().GetExpPlayer(), 0);
  Gacha()->BuyItem();
  Gacha()->ConfirmYes();
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(Profile().GetExpPlayer(), gacha::SaleExperience(Gacha()->_indexRarity));
}

TEST_F(GachaTest, APressDuringAnAutomaticOpeningSpendsNoSecondChest) {
  StartWith(5);
  ConditionModel sellAll;
  sellAll.isCondition1 = sellAll.isCondition2 = false;
  Gacha()->RunAutoGacha(sellAll);
  const double started = rt->clock().time();
  for (int i = 0; i < 300 && !Gacha()->isRunGacha; ++i) Frames(1);
  ASSERT_TRUE(Gacha()->isRunGacha);
  EXPECT_NEAR(rt->clock().time(), started + 1, 0.05) << "fast mode: the first opening 1 s after the start";
  Gacha()->OpenChest();  // during the opening motion
  Seconds(0.9);
  EXPECT_EQ(Profile().GetChest(), 4);
  EXPECT_FALSE(OfferShown()) << "the automatic piece was sold, no second roll made an offer";
  EXPECT_GT(Profile().GetExpPlayer(), 0);
}

TEST_F(GachaTest, NoChestShowsTheNoticeAndStopsTheAutomaticMode) {
  StartWith(0);
  Gacha()->RunAutoGacha({});
  Seconds(2);
  EXPECT_FALSE(Gacha()->isAutoGacha);
  EXPECT_EQ(Profile().GetChest(), 0);
  Gacha()->OpenChest();
  Seconds(1);
  EXPECT_FALSE(OfferShown());
}

// The test tables' chest levels: row 0 (60 minutes, 10 crystals) and row 1, the last.
TEST_F(GachaTest, TheUpgradeLevelsUpWhenNoTimeIsLeftAndStopsAtTheLastRow) {
  StartWith(0, 25);
  Gacha()->ShowUpgradeChest();
  Frames(1);
  UpgradeChest& u = Upgrade();
  EXPECT_EQ(u.limitProcess, 1) << "level 0: one instalment";
  EXPECT_FALSE(u.buttonUpgrade->interactable);
  u.BtnUpdateProcess();
  EXPECT_EQ(Profile().GetCrystal(), 15);
  EXPECT_FALSE(u.buttonProcess->interactable);
  EXPECT_TRUE(u.buttonUpgrade->interactable);
  u.BtnUpgrade();
  EXPECT_TRUE(Profile().GetIsUpgradeChest());
  EXPECT_EQ(Profile().GetTimeUpgradeChest(), now + 3600);
  now += 3599;
  Frames(1);
  EXPECT_EQ(Profile().GetIndexLevelChest(), 0);
  EXPECT_TRUE(u.isRunUpgrade);
  now += 1;  // 0 s left: done
  Frames(1);
  EXPECT_EQ(Profile().GetIndexLevelChest(), 1);
  EXPECT_FALSE(Profile().GetIsUpgradeChest());
  EXPECT_FALSE(u.isRunUpgrade);
  EXPECT_EQ(Gacha()->textLv->text, "Lv.2");
  // Level 1 is the last row: nothing can be paid or started, however many crystals.
  Profile().SetCrystal(1000);
  u.ShowUi();
  EXPECT_TRUE(u.uiLevelUp->activeSelf());
  EXPECT_FALSE(u.buttonProcess->interactable);
  EXPECT_FALSE(u.buttonUpgrade->interactable);
  u.BtnUpdateProcess();
  u.BtnUpgrade();
  EXPECT_EQ(Profile().GetCrystal(), 1000);
  EXPECT_FALSE(Profile().GetIsUpgradeChest());
}

TEST_F(GachaTest, AFinishedUpgradeSavedAtTheLastRowDoesNotPassTheTable) {
  Prepare();
  Profile().SetIndexLevelChest(1);
  Profile().SetIsUpgradeChest(true);
  Profile().SetTimeUpgradeChest(now);  // exactly 0 s left when the popup opens
  StartWith(0);
  Gacha()->ShowUpgradeChest();
  Frames(1);
  EXPECT_EQ(Profile().GetIndexLevelChest(), 1);
  EXPECT_FALSE(Profile().GetIsUpgradeChest());
  EXPECT_FALSE(Upgrade().buttonUpgrade->interactable);
}

TEST_F(GachaTest, SpeedUpItemsAndTheVideoTakeThirtyMinutesEach) {
  Prepare();
  Profile().SetPercentProcessChest(1);
  Profile().AddSlItemSpeedTimer(3);
  StartWith(0);
  Gacha()->ShowUpgradeChest();
  Frames(1);
  UpgradeChest& u = Upgrade();
  u.BtnUpgrade();
  now += 15 * 60;  // 45 minutes left
  Frames(1);
  u.ReducedTimeItem();
  ItemReducedTime& items = *u.itemReducedTime.Get();
  EXPECT_EQ(items.numberOfItems, 2) << "45 minutes need two items";
  EXPECT_FALSE(items.btnAdd->interactable);
  EXPECT_TRUE(items.btnSub->interactable);
  items.RemoveItem();
  EXPECT_EQ(items.numberOfItems, 1);
  EXPECT_TRUE(items.btnAdd->interactable);
  items.BtnReducedTime();
  EXPECT_EQ(Profile().GetSlItemSpeedTimer(), 2);
  EXPECT_EQ(u.TimeLeft(), 15 * 60);
  EXPECT_EQ(Profile().GetIndexLevelChest(), 0);
  // Before the second tutorial the video button skips without a video.
  u.ReducedTimeVideo();
  Frames(1);
  EXPECT_EQ(Profile().GetIndexLevelChest(), 1);
  EXPECT_EQ(Profile().GetSlItemSpeedTimer(), 2);
  // More items are sold in the shop.
  u.TargetItemSpeed();
  EXPECT_FALSE(u.gameObject().activeSelf());
  EXPECT_EQ(o.lobby->_index, 4);
}

TEST(GachaVideoTest, AfterTheSecondTutorialTheSkipWaitsForAVideoThatPays) {
  for (const bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "a video plays" : "no video is ready");
    LobbyWorld w;
    w.scenario.rewarded.ready = ready;
    w.scenario.interstitial.ready = false;
    w.Prepare();
    w.Profile().SetTutGacha(1);
    w.Profile().SetPercentProcessChest(1);
    w.Start();
    w.o.lobby->BtnItem(3);
    GachaController::Instance()->ShowUpgradeChest();
    w.Frames(1);
    UpgradeChest& u = *GachaController::Instance()->popupUpgradeChest.Get();
    u.BtnUpgrade();
    EXPECT_TRUE(u.IconAds->activeSelf());
    EXPECT_EQ(w.Play("tap BtnSkipVideo\nwait 3\n"), "");
    EXPECT_EQ(u.TimeLeft(), ready ? 1800 : 3600);  // the test clock stands still
  }
}

}  // namespace
}  // namespace idlefort::test
