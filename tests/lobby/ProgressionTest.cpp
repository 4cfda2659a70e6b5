// The factory, the lab and the towers as the lobby builds them, pressed through their buttons: what is
// bought reaches the records the next battle reads, the mended faults stay mended, and every text of
// the three screens fits its box in both languages.
#include "lobby/LobbyFixture.h"
#include "lobby/TextFit.h"

#include <cmath>
#include <memory>
#include <sstream>

#include "core/Const.h"
#include "data/BattleStats.h"
#include "data/DataEvent.h"
#include "data/LabResearch.h"
#include "data/PermanentStats.h"
#include "data/TowerData.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/PlayProgress.h"
#include "lobby/DecorativeController.h"
#include "lobby/FactoryController.h"
#include "lobby/InfomationTower.h"
#include "lobby/ItemLab.h"
#include "lobby/ItemStatsLobby.h"
#include "lobby/ItemUnlock.h"
#include "lobby/LabController.h"
#include "lobby/Setting.h"
#include "lobby/SlotLab.h"

namespace idlefort::test {
namespace {

using GS = GameStats;

class ProgressionTest : public LobbyTest {
protected:
  // Finds hidden objects too (the `true`), so a controller can be reached while its screen is
  // closed. Returns null if the lobby has none, which is why the tests check before they use it.
  template <class T>
  T* Find() {
    return rt->FindFirst<T>(true);
  }
  std::string Text(const engine::Ref<engine::Text>& t) { return t.Get() ? t.Get()->text : "<none>"; }
  // Counts the reports of `what` from the moment it is called.
  int* Count(Progress what) {
    // The fixture and the listener share the counter, so the returned pointer stays valid until
    // the fixture ends, even if the listener goes away earlier. It adds up the reported amounts,
    // not the number of reports.
    auto n = std::make_shared<int>(0);
    counters_.push_back(n);
    PlayProgress::Current().Listen(rt->CreateObject("Counter"), [n, what](const ProgressReport& r) {
      if (r.what == what) *n += r.amount;
    });
    return n.get();
  }
  std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(ProgressionTest, AFactoryLevelTakesItsGoldAndTheNextBattleStartsStronger) {
  Prepare();
  // Saved data is set between Prepare and Start, so the lobby builds its rows from it.
  Profile().SetGold(100000);
  Start();
  FactoryController* factory = Find<FactoryController>();
  ASSERT_NE(factory, nullptr);
  ItemStatsLobby* row = factory->Row(GS::Attack);
  ASSERT_NE(row, nullptr);
  const DataElement& data = *gm->Data().Data().Data.Find(GS::Attack);
  // The expected texts and prices come from the same calculation the game uses, at level 0, so the
  // test holds when the table's numbers change.
  const PermanentRow before = PermanentStats::Row(data, 0, 0, 0, 0);
  EXPECT_EQ(Text(row->statsNow), PermanentRow::ValueText(before.now, data.percent));
  EXPECT_EQ(Text(row->gold), std::to_string(before.shownPrice));
  int* levels = Count(Progress::FactoryLevel);
  row->BtnStatIncrease();
  EXPECT_EQ(*levels, 1);
  // The price is a float and the purse holds whole gold, so the fraction is cut off before it is
  // taken.
  EXPECT_EQ(Profile().GetGold(), 100000 - static_cast<int>(before.price));
  // What the row announced as the next value is now its current one.
  EXPECT_EQ(Text(row->statsNow), PermanentRow::ValueText(before.next, data.percent));
  // The battle reads the saved record.
  PlayerController battle(*store);
  // A second controller on the same store loads the record afresh, which proves that the level was
  // saved and not just changed in the lobby's memory.
  battle.GetPlayer();
  EXPECT_EQ(battle.playerInfo.player[GS::Attack], 1);
  EXPECT_GT(BattleStats::Values(gm->Data().Data(), battle.playerInfo.player)[GS::Attack], before.now);
  // Short of gold: refused, nothing changes.
  Profile().SetGold(0);
  row->BtnStatIncrease();
  EXPECT_EQ(*levels, 1);
  battle.GetPlayer();
  EXPECT_EQ(battle.playerInfo.player[GS::Attack], 1);
}

TEST_F(ProgressionTest, RowsAnUnlockAddsAreSetUpLikeTheFirstOnesAndTheOfferEnds) {
  Prepare();
  Profile().SetGold(1000);
  Start();
  FactoryController* factory = Find<FactoryController>();
  ASSERT_NE(factory, nullptr);
  const DataBase& table = gm->Data().Data();
  // The fixture's tables: rows with openLimit 1 open after the one offer of each panel.
  for (ETable t : EnumValues<ETable>()) {
    SCOPED_TRACE(std::string(ToName(t)));
    ItemUnlock* offer = factory->unlock[static_cast<size_t>(t)].Get();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->gameObject().activeSelf());
    const std::vector<GS> opened = PermanentStats::OpenedAt(table, t, 1);
    // Before the purchase these stats have no row at all, so Row must give null and not a hidden
    // row.
    for (GS s : opened) EXPECT_EQ(factory->Row(s), nullptr);
    offer->ClickBtn();
    // The wait grows with the number of rows, 0.2 s for one row plus 0.3 s, so three new rows get
    // 0.9 s to appear.
    Seconds(0.2 * static_cast<double>(opened.size()) + 0.3);
    for (GS s : opened) {
      ItemStatsLobby* row = factory->Row(s);
      ASSERT_NE(row, nullptr) << ToName(s);
      const DataElement& data = *table.Data.Find(s);
      const PermanentRow r = PermanentStats::Row(data, 0, 0, 0, 0);
      EXPECT_EQ(Text(row->gold), std::to_string(r.shownPrice)) << ToName(s);
      // The label and the price that is charged are separate values. Both must be filled in for a
      // row added later, since a row left at price 0 would sell for nothing.
      EXPECT_FLOAT_EQ(row->_coin, r.price) << ToName(s);
    }
    EXPECT_FALSE(offer->gameObject().activeSelf());  // a one-entry list is used up
  }
  // A row added by the unlock never sells a level below its price.
  GS added = GS::Attack;
  // Ends with the last row in the table that opens at count 1; Attack is just the starting value.
  for (const auto& [s, row] : table.Data)
    if (row.openLimit == 1) added = s;
  Profile().SetGold(0);
  // With no gold the press must be refused. The record is then loaded again, so a level that was
  // wrongly saved would show.
  factory->Row(added)->BtnStatIncrease();
  Player().GetPlayer();
  EXPECT_EQ(Player().playerInfo.player[added], 0);
}

TEST_F(ProgressionTest, LabSlotsChargeOnceAndResearchFinishesOnTheWallClockAfterARestart) {
  Prepare();
  Profile().SetCrystal(1000);
  Profile().SetPoison(1000);
  Start();
  LabController* lab = Find<LabController>();
  ASSERT_NE(lab, nullptr);
  SlotLab* slot0 = lab->listSlotLab[0].Get();
  SlotLab* slot1 = lab->listSlotLab[1].Get();
  ASSERT_TRUE(slot0 && slot1);
  EXPECT_FALSE(slot1->gameObject().activeSelf());
  // Slot 1 costs crystals; pressing it again (or a tutorial step run twice) charges nothing more.
  slot0->BtnAddSlotLab();
  EXPECT_TRUE(slot1->gameObject().activeSelf());
  slot1->BtnAddSlotLab();
  slot1->BtnAddSlotLab();
  // The first slot costs nothing: opening both slots takes the price of slot 1 alone, however
  // often its button is pressed.
  EXPECT_EQ(Profile().GetCrystal(), 1000 - slot1->priceSlot);
  EXPECT_EQ(Profile().GetIndexSlotLab(), 2);

  ItemLab* row = lab->listItem[3].Get();
  ASSERT_NE(row, nullptr);
  // The price is kept before the press, as the row may show another one once research has begun.
  const float price = row->_coin;
  row->BtnStatIncrease();
  row->BtnStatIncrease();  // already researching: refused
  EXPECT_EQ(Profile().GetPoison(), 1000 - static_cast<int>(price));
  // Status 2 is a slot with research running, status 1 an open slot with nothing in it.
  EXPECT_EQ(slot0->indexStatus, 2);
  EXPECT_EQ(slot1->indexStatus, 1);
  const int64_t seconds = static_cast<int64_t>(slot0->_data.sumTime);
  // The steps below move the clock by half the research time and then run a little over a second,
  // so a very short research could end too early and prove nothing.
  ASSERT_GT(seconds, 60);

  // The app closes before the end and opens again after it.
  now += seconds / 2;
  Seconds(1.2);
  EXPECT_EQ(slot0->indexStatus, 2);
  rt->scenes().LoadNow(LobbyScene::kBuildIndex);
  // Together with the half added earlier, one and a half times the research time has now passed.
  // This part goes by before the new lobby has run a frame, as if the app had been closed.
  now += seconds;
  // Counting starts after the lobby is loaded again, so the one report expected comes from the new
  // lobby as it picks up the finished research.
  int* finished = Count(Progress::LabResearch);
  rt->Step();
  WaitForOverlay();
  Seconds(1.2);
  // The controller is looked up again, because slot0 and lab point into the lobby that was
  // replaced.
  EXPECT_EQ(Find<LabController>()->listSlotLab[0].Get()->indexStatus, 1);
  Player().GetPlayerLab();
  // The lab's rows follow the order of the table, so entry 3 is the stat that row 3 researched.
  const StatsLab stat = gm->Data().DataLab().Data.begin()[3].first;
  EXPECT_EQ(Player().PlayerLab.player[stat], 1);
  EXPECT_EQ(*finished, 1);
}

TEST_F(ProgressionTest, TheSpeedUpTakesThirtyMinutes) {
  Prepare();
  Profile().SetPoison(1000);
  Start();
  LabController* lab = Find<LabController>();
  // Research needs an open slot, so the free one is opened before the row is pressed.
  lab->listSlotLab[0].Get()->BtnAddSlotLab();
  lab->listItem[0].Get()->BtnStatIncrease();
  SlotLab* slot = lab->listSlotLab[0].Get();
  ASSERT_EQ(slot->indexStatus, 2);
  const int64_t end = slot->_data.time;
  slot->BtnVideo();  // free while the lab tutorial is not done
  Frames(2);
  // The slot stores the moment its research ends, so a speed-up moves that moment nearer and
  // leaves the clock alone.
  EXPECT_EQ(slot->_data.time, end - LabResearch::kSpeedUpSeconds);
}

TEST_F(ProgressionTest, TowerLevelsNeverTakeMoreStonesThanThePlayerHas) {
  Prepare();
  Profile().SetIntToName(Const::STONE, 1);
  Start();
  InfomationTower* info = Find<InfomationTower>();
  ASSERT_NE(info, nullptr);
  int* levels = Count(Progress::TowerLevel);
  const int price = (*gm->Data().DataTower().DataLevel.Find(ETower::TOWER1))[0];
  // Makes sure that the one stone the player holds is too few, or the refusal below would not be
  // tested.
  ASSERT_GT(price, 1);
  info->BtnIncreaseStone();
  EXPECT_EQ(Profile().GetIntToName(Const::STONE), 1);
  EXPECT_EQ(gm->Event().TowerData().GetModel(ETower::TOWER1).indexLevelTower, 0);
  // Exactly the price is enough, and it leaves 0 stones. Together with the refusal above this
  // checks both sides of the limit.
  Profile().SetIntToName(Const::STONE, price);
  info->BtnIncreaseStone();
  EXPECT_EQ(Profile().GetIntToName(Const::STONE), 0);
  EXPECT_EQ(gm->Event().TowerData().GetModel(ETower::TOWER1).indexLevelTower, 1);
  EXPECT_EQ(*levels, 1);
  EXPECT_EQ(Text(info->lv), "Lv.1");
}

TEST_F(ProgressionTest, TappingACardTwiceEquipsItForTheBattle) {
  Prepare();
  // A tower counts as owned when its name is stored with 1. TOWER5 gets no such entry and stays
  // locked.
  Profile().SetIntToName("TOWER4", 1);
  Start();
  DecorativeController* towers = Find<DecorativeController>();
  ASSERT_NE(towers, nullptr);
  towers->ShowInfomationTower(ETower::TOWER4);
  // The first tap just shows the card and leaves the selection as it was; the second tap on the
  // same card equips it.
  EXPECT_EQ(Profile().GetSelectTower(), 0);
  EXPECT_TRUE(towers->btnEquip.Get()->interactable);
  towers->ShowInfomationTower(ETower::TOWER4);
  EXPECT_EQ(Profile().GetSelectTower(), static_cast<int>(ETower::TOWER4));
  EXPECT_FALSE(towers->btnEquip.Get()->interactable);
  // A locked tower cannot be equipped.
  towers->ShowInfomationTower(ETower::TOWER5);
  // Shown but locked, and equipped through the handler itself: the selection must stay on TOWER4.
  towers->EquipTower();
  EXPECT_EQ(Profile().GetSelectTower(), static_cast<int>(ETower::TOWER4));
}

TEST_F(ProgressionTest, TheThreeScreensFitTheirTextsForALongTimePlayerInBothLanguages) {
  Prepare();
  Profile().SetGold(123456789);
  Profile().SetCrystal(98765);
  Profile().SetPoison(1234567);
  Profile().SetIntToName(Const::STONE, 654321);
  for (int i = 0; i < 2; ++i) Profile().SetIndexSlotLab();
  // Status 1 opens all three slots, so the two researches started below have room and one slot is
  // left empty. The lab is then measured with both kinds of slot on screen.
  for (int i = 0; i < 3; ++i) {
    SlotLabElement s;
    s.status = 1;
    Player().SaveSlotLab(i, s);
  }
  // Every row shown: the fixture's rows open at counts 0 and 1.
  Profile().GetIndexAttack();
  Profile().SetIndexAttack();
  Profile().GetIndexHp();
  Profile().SetIndexHp();
  Profile().GetIndexGold();
  Profile().SetIndexGold();
  Profile().GetIndexSp();
  Profile().SetIndexSp();
  // A high level makes for long numbers, which are the ones likely to outgrow their boxes.
  Player().playerInfo.player[GS::Health] = 900;
  Player().SavePlayer();
  Start();
  LabController* lab = Find<LabController>();
  lab->listItem[1].Get()->BtnStatIncrease();
  lab->listItem[7].Get()->BtnStatIncrease();
  engine::FontLibrary fonts;
  engine::TextCache texts(nullptr, fonts);
  for (const char* language : {"en", "vi"}) {
    // The language changes while the lobby runs, so the texts are measured after a redraw and not
    // after a fresh start.
    Setting::ApplyLanguage(std::string_view(language) == "en" ? 0 : 1);
    for (const char* screen : {"factory", "lab", "tower"}) {
      std::string error;
      ASSERT_TRUE(ScreenDirectory::Open(*rt, screen, error)) << error;
      Seconds(1.2);
      // Gathers all texts that are too large for their box, so one failure lists the whole screen
      // and the loop still goes on to the next one.
      const auto bad = Overflows(*rt, texts);
      EXPECT_TRUE(bad.empty()) << language << ", " << screen << ":" << Join(bad);
    }
  }
}

}  // namespace
}  // namespace idlefort::test
