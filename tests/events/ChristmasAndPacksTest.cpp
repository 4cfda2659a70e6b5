// The Christmas special's quests, exchange and day reset, its panel fed by the Christmas battle's
// records, and the event packs' gold formulas and chain guards.
#include <gtest/gtest.h>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "core/TestPrefStore.h"
#include "data/ChristmassData.h"
#include "data/DataEvent.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "data/BingoData.h"
#include "events/BackFridayController.h"
#include "events/BingoThanksGiving.h"
#include "events/EggExchange.h"
#include "engine/ui/Slider.h"
#include "events/ThanksGivingController.h"
#include "events/ChristmasRules.h"
#include "events/ChristmassSpecial.h"
#include "events/EventsLobby.h"
#include "events/PackKestruneNewYear.h"
#include "events/PackRules.h"
#include "events/SeasonEvents.h"
#include "game/PlayProgress.h"
#include "lobby/LobbyBuild.h"
#include "lobby/LobbyFixture.h"
#include "lobby/UILobby.h"

namespace idlefort {
namespace {

class ChristmasRulesTest : public test::StoreTest {};

TEST(EggExchangeTest, SliderPicksOneToTheMostAllowed) {
  struct Case {
    float value;
    int max, eggs;
  };
  const Case cases[] = {{0, 10, 1}, {0.05f, 10, 1}, {0.1f, 10, 2}, {0.99f, 10, 10}, {1, 10, 10},
                        {0.5f, 1, 1},  {-1, 5, 1},   {2, 5, 5},    {0.5f, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(EggExchange::EggsFor(c.value, c.max), c.eggs) << c.value << " of " << c.max;
}

TEST_F(ChristmasRulesTest, QuestsAndExchange) {
  GameProfile profile(Store());
  ChristmassModel m;
  m.InitInfo(24);
  // A new record: only the log-in quest is claimable, and it pays 500 keys, once.
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(ChristmasRules::ClaimQuest(m, i)) << i;
  EXPECT_TRUE(ChristmasRules::ClaimQuest(m, 0));
  EXPECT_FALSE(ChristmasRules::ClaimQuest(m, 0));
  EXPECT_EQ(m.key, 500);
  m.passWave = 10;
  EXPECT_TRUE(ChristmasRules::ClaimQuest(m, 3));
  EXPECT_EQ(m.key, 3000);

  struct Case {
    int keys, index, remaining;
    bool done;
    int missing, keysAfter, remainingAfter, crystal, gold, poison;
  };
  const Case cases[] = {
      {299, 0, 50, false, 1, 299, 50, 0, 0, 0},    // one key short: the notice says 1, nothing changes
      {300, 0, 50, true, 0, 0, 49, 5, 0, 0},
      {2500, 1, 1000, true, 0, 1500, 999, 0, 1000, 0},
      {500, 2, 1, true, 0, 0, 0, 0, 0, 100},       // the last one: its counter reaches 0
      {5000, 2, 0, false, 0, 5000, 0, 0, 0, 0},    // used up: no notice, nothing changes
      {5000, 7, 0, false, 0, 5000, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Store().DeleteAll();
    GameProfile p(Store());
    ChristmassModel x;
    x.key = c.keys;
    if (c.index == 0) x.ChageCrystal = c.remaining;
    if (c.index == 1) x.ChageGold = c.remaining;
    if (c.index == 2) x.ChangPoison = c.remaining;
    int missing = -1;
    EXPECT_EQ(ChristmasRules::Exchange(x, c.index, p, missing), c.done) << c.keys << " keys, exchange " << c.index;
    EXPECT_EQ(missing, c.missing);
    EXPECT_EQ(x.key, c.keysAfter);
    EXPECT_EQ(ChristmasRules::Remaining(x, c.index), c.remainingAfter);
    EXPECT_EQ((std::array{p.GetCrystal(), p.GetGold(), p.GetPoison()}), (std::array{c.crystal, c.gold, c.poison}));
  }
}

TEST_F(ChristmasRulesTest, PackGoldAndTheNewYearChain) {
  PlayerController player(Store());
  GameProfile profile(Store());
  EXPECT_EQ(PackRules::ComboGold(PackRules::WaveSum(player)), 1000);
  EXPECT_EQ(PackRules::PackGold(PackRules::WaveSum(player)), 2000);
  const int best[] = {10, 60, 0, 0, 0, 99};  // zone 5 (index 5) does not count
  for (int z = 0; z < 6; ++z) {
    ZoneReward r;
    r.bestPlayer = best[z];
    player.SaveZoneReward(z, r);
  }
  EXPECT_EQ(PackRules::WaveSum(player), 60);
  EXPECT_EQ(PackRules::ComboGold(60), 6000);
  EXPECT_EQ(PackRules::PackGold(60), 9000);

  EXPECT_FALSE(PackRules::TakeStep(2, profile)) << "step 2 before step 1";
  EXPECT_FALSE(PackRules::TakeStep(3, profile));
  EXPECT_FALSE(profile.GetBoolToName("TOWER10"));
  EXPECT_EQ(PackRules::StepsTaken(profile), 0);
  EXPECT_TRUE(PackRules::TakeStep(1, profile));
  EXPECT_EQ(profile.GetGold(), 5000);
  EXPECT_EQ(profile.GetIntToName(Const::TICKET_ADS), 200);
  EXPECT_FALSE(PackRules::TakeStep(1, profile)) << "once";
  EXPECT_FALSE(PackRules::TakeStep(3, profile));
  EXPECT_TRUE(PackRules::TakeStep(2, profile));
  EXPECT_TRUE(profile.GetBoolToName("TOWER10"));
  EXPECT_TRUE(PackRules::TakeStep(3, profile));
  EXPECT_EQ(profile.GetIntToName(Const::STONE), 100);
  EXPECT_EQ(profile.GetCrystal(), 15);
  EXPECT_EQ(PackRules::StepsTaken(profile), 3);
}

// The screens in a lobby: the Christmas battle's reports feed the record (and nothing from other
// zones but tower levels), the panel reads its best wave from zone 8's record and offers the tower at
// 100; a new day starts the quests over and keeps the keys; the packs' buttons follow their rules.
class EventScreensTest : public test::LobbyTest {
protected:
  void Open() {
    Prepare();
    events::Setup(*gm);
    Start();
    screens = events::BuildLobby(o);
    Frames(2);
  }
  bool Shows(const std::string& text) {
    for (engine::Text* t : rt->FindAll<engine::Text>())
      if (t->gameObject().activeInHierarchy() && t->text.find(text) != std::string::npos) return true;
    return false;
  }
  events::LobbyObjects screens;
};

// The bingo screen: a roll is in the record before the highlight ends; a line's reward left in its
// pop-up when the game is left is paid once by the next showing; eggs from the egg creature count;
// the quests' go buttons keep closed features closed.
TEST_F(EventScreensTest, BingoScreenRollsAndKeepsWhatItOwes) {
  SetZone(0, 30);
  Open();
  PlayProgress::Tell(Progress::EggsClaimed, 2);  // the egg creature, with the video
  ThanksGivingController& c = *screens.bingo;
  c.ShowUi();
  BingoThanksGiving& card = *c.bingo;
  EXPECT_TRUE(Shows("Eggs: 2"));
  card.RollBingo();
  EXPECT_TRUE(card.rolling());
  {
    BingoData saved(*store);
    engine::Random r(1);
    saved.Load(r, now);
    EXPECT_EQ(saved.bingoData.eggs, 0) << "spent and saved with the cell before the highlight ends";
    EXPECT_EQ(saved.bingoData.listIndexSelect.size(), 1u);
  }
  EXPECT_FALSE(card.btnRoll->interactable);
  Seconds(5);
  EXPECT_FALSE(card.rolling());
  EXPECT_TRUE(Shows("1/150"));
  EXPECT_FALSE(card.btnRoll->interactable) << "no eggs left";

  // A completed row whose pop-up was never closed: the next showing pays it once.
  BingoData& bingo = events::Bingo(*gm);
  bingo.bingoData.listIndexSelect = {0, 1, 2, 3, 4};
  ASSERT_EQ(bingo.CheckBingo(), std::vector<int>{0});
  bingo.SaveDataBingo();
  const int before = Profile().GetGold() + Profile().GetCrystal() + Profile().GetPoison() + Profile().GetChest();
  c.HideUi();
  c.ShowUi();
  const int after = Profile().GetGold() + Profile().GetCrystal() + Profile().GetPoison() + Profile().GetChest();
  EXPECT_GT(after, before);
  c.HideUi();
  c.ShowUi();
  EXPECT_EQ(Profile().GetGold() + Profile().GetCrystal() + Profile().GetPoison() + Profile().GetChest(), after);

  // Chests (gacha) open at a first-zone best wave of 25, research at 35.
  c.ShowPage(1);
  c.Go(4);
  Frames(2);
  EXPECT_TRUE(Shows("Opens at wave 35")) << "the lab is closed at wave 30";
  EXPECT_TRUE(c.gameObject().activeSelf());
  // The exchange: the slider picks the eggs, the confirm trades them.
  bingo.bingoData.eggs = 10;
  c.RefreshExchange();
  c.BtnChage(1);
  EggExchange& x = *c.eggExchange;
  ASSERT_TRUE(x.gameObject().activeSelf());
  EXPECT_EQ(x.max, 10);
  x.slider->SetValue(0.15f);
  EXPECT_EQ(x.textValue->text, "2 > 1500");
  const int gold = Profile().GetGold();
  x.ChageEgg();
  EXPECT_EQ(Profile().GetGold() - gold, 1500);
  EXPECT_EQ(bingo.bingoData.ChageGold, 998);
  EXPECT_FALSE(x.gameObject().activeSelf());
  EXPECT_TRUE(Shows("Eggs: 8"));

  // The tabs the quests lead to (stand-in panels where the lobby has none yet).
  for (int tab : {0, 1, 3})
    if (!o.lobby->tabs.count(tab)) lobbybuild::AddTab(o, tab, "Panel", "icon/Icon_COIN", "Claim");
  c.Go(3);
  EXPECT_FALSE(c.gameObject().activeSelf()) << "the gacha is open at wave 30";
  EXPECT_EQ(o.lobby->_index, 3) << "chests are opened on the gacha tab";
  SetZone(0, 40);
  c.ShowUi();
  c.Go(4);
  EXPECT_EQ(o.lobby->_index, 0) << "research is done in the lab, on the factory tab";
  c.ShowUi();
  c.Go(1);
  EXPECT_EQ(o.lobby->_index, 2);
}

TEST_F(EventScreensTest, ChristmasPanelFedByTheChristmasBattle) {
  now = 1'798'070'400 + 3600;  // 2026-12-24 01:00 UTC
  SetZone(events::kChristmasZone, 100);
  Open();
  PlayProgress::Tell(Progress::Kill, 1, events::kChristmasZone);
  PlayProgress::Tell(Progress::Kill, 1, 0);  // another zone's kill: not a Christmas quest
  PlayProgress::Tell(Progress::WavePassed, 1, events::kChristmasZone);
  PlayProgress::Tell(Progress::BossKilled, 1, events::kChristmasZone);
  PlayProgress::Tell(Progress::TowerLevel, 2);
  ChristmassData saved(*store);
  saved.GetModel(now);
  EXPECT_EQ((std::array{saved.model.killMoster, saved.model.passWave, saved.model.killBoss, saved.model.upgradedStone}),
            (std::array{1, 1, 1, 2}));

  ChristmassSpecial& c = *screens.christmas;
  c.ShowUi();
  EXPECT_EQ(c.valueProcess->text, "100/100");
  EXPECT_TRUE(c.BigReward->activeSelf()) << "the tower can be claimed";
  c.ClaimTower();
  EXPECT_TRUE(Profile().GetBoolToName("TOWER9"));
  c.Claim(0);
  EXPECT_EQ(c.keyCollection->text, "500");
  EXPECT_FALSE(c.claim[0]->interactable);
  c.BtnChageKey(0);  // 300 keys for 5 crystals
  EXPECT_EQ(Profile().GetCrystal(), 5);
  EXPECT_EQ(c.keyCollection->text, "200");
  c.BtnChageKey(0);  // 100 short: nothing changes
  EXPECT_EQ(Profile().GetCrystal(), 5);
  Frames(2);
  EXPECT_TRUE(Shows("100 more keys needed"));
  c.HideUi();

  // Another day: the quest day starts over at the next start; the keys stay.
  now += 86400;
  o.lobby->BtnItem(2);
  rt->scenes().LoadNow(0);
  Frames(2);
  WaitForOverlay();
  screens = events::BuildLobby(o);
  Frames(2);
  screens.christmas->ShowUi();
  EXPECT_TRUE(screens.christmas->claim[0]->interactable) << "the log-in quest again";
  EXPECT_EQ(screens.christmas->keyCollection->text, "200");
  EXPECT_FALSE(screens.christmas->BigReward->activeSelf()) << "the tower is owned";
  EXPECT_TRUE(screens.christmas->iconUnlock->activeSelf());
}

TEST_F(EventScreensTest, PacksInTheLobby) {
  Open();
  BackFridayController& bf = *screens.blackFriday;
  bf.ShowUi();
  EXPECT_EQ(bf.textGoldComboPack->text, "1000");
  EXPECT_EQ(bf.textGoldPack->text, "2000");
  bf.BuyComboPack();
  EXPECT_EQ(Profile().GetGold(), 1000);
  EXPECT_TRUE(Profile().GetBoolToName("TOWER4"));
  EXPECT_FALSE(bf.transfomComboPack->activeSelf());
  bf.BuyComboPack();
  EXPECT_EQ(Profile().GetGold(), 1000) << "the combo pack is taken once";
  bf.BuyGoldPack();
  bf.BuyGoldPack();
  EXPECT_EQ(Profile().GetGold(), 5000);

  PackKestruneNewYear& ny = *screens.newYear;
  ny.ShowUi();
  EXPECT_TRUE(ny.lock1->activeSelf());
  ny.Claimpack3();
  EXPECT_EQ(ny.index, 0) << "too early";
  ny.Claimpack1();
  ny.Claimpack2();
  ny.Claimpack3();
  EXPECT_EQ(ny.index, 3);
  for (auto& b : ny.btnPack) EXPECT_FALSE(b->interactable);
  for (auto& s : ny.uishi) EXPECT_FALSE(s->activeSelf());
}

}  // namespace
}  // namespace idlefort
