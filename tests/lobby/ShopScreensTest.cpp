// The shop's screens as the player uses them: the free bundle's 4-hour timer and its dots, the
// gold-multiplier trial for a video, the daily shop's slots, the pass ladder's claims and the ticket
// packs' grant.
#include "lobby/LobbyFixture.h"

#include "core/Const.h"
#include "data/MonthlyTicketPacks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "lobby/BattlePassController.h"
#include "lobby/BattlePassUI.h"
#include "lobby/ItemBattlePass.h"
#include "lobby/ItemDailyShop.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyConst.h"
#include "lobby/PremiumPass.h"
#include "lobby/ShopController.h"
#include "lobby/ShopDaily.h"
#include "lobby/ShopPurchase.h"
#include "services/SDKKSManager.h"

namespace idlefort::test {
namespace {

// Looks through hidden cards too, as a card may sit on a closed tab or hide after its purchase.
// Gives null for an unknown id.
ItemShop* Card(LobbyWorld& w, std::string_view id) {
  for (ItemShop* c : w.rt->FindAll<ItemShop>(true))
    if (c->def.id == id) return c;
  return nullptr;
}

TEST_F(LobbyTest, FreeBundleRefillsEveryFourHours) {
  Start();
  o.lobby->BtnItem(LobbyConst::kShopTab);
  Frames(2);
  ItemShop* free = Card(*this, "FreeCrystal");
  ASSERT_NE(free, nullptr);
  EXPECT_TRUE(free->isClaimFree) << "never taken: ready at once";
  EXPECT_TRUE(o.noti->freeBundle->activeSelf());
  EXPECT_TRUE(free->shine->activeSelf());

  free->BtnBuy();
  EXPECT_EQ(Profile().GetCrystal(), free->def.crystal);
  // What is saved is the moment the bundle is ready again, not when it was taken, so the timer
  // shows this moment less the current time.
  EXPECT_EQ(Profile().GetTimeFreeCrystal(), now + 4 * 3600);
  free->BtnBuy();
  EXPECT_EQ(Profile().GetCrystal(), free->def.crystal) << "a second press before the refill pays nothing";
  Pass(1);
  EXPECT_FALSE(free->btnClaim->interactable);
  EXPECT_FALSE(free->shine->activeSelf());
  EXPECT_FALSE(o.noti->freeBundle->activeSelf());
  // One second after the claim, 14400 - 1 = 14399 s are left.
  EXPECT_EQ(free->priceText->text, "3h 59m 59s");

  // Stops two seconds short: 1 + 14397 = 14398 of 14400 s. The next two seconds reach the refill
  // moment exactly, and the bundle must be ready then and not a second later.
  Pass(4 * 3600 - 3);
  EXPECT_FALSE(free->isClaimFree);
  Pass(2);
  EXPECT_TRUE(free->isClaimFree);
  EXPECT_TRUE(free->btnClaim->interactable);
  EXPECT_TRUE(o.noti->freeBundle->activeSelf());
  EXPECT_EQ(free->priceText->text, "Claim");
}

TEST_F(LobbyTest, OneTimeCardsGrantOnceAndHide) {
  Start();
  o.lobby->BtnItem(LobbyConst::kShopTab);
  Frames(2);
  ItemShop* noAds = Card(*this, "NoAds");
  ItemShop* starter = Card(*this, "StarterPack");
  ASSERT_TRUE(noAds && starter);
  noAds->BtnBuy();
  // This single card turns on both the plain and the VIP flag.
  EXPECT_TRUE(SDKKSManager::Instance()->IsNoAds());
  EXPECT_TRUE(SDKKSManager::Instance()->IsNoAdsVip());
  EXPECT_FALSE(noAds->gameObject().activeSelf());

  starter->BtnBuy();
  EXPECT_EQ(Profile().GetCrystal(), starter->def.crystal);
  EXPECT_EQ(Profile().GetChest(), starter->def.chest);
  EXPECT_EQ(Profile().GetSlItemSpeedTimer(), starter->def.speedTime);
  // On this card `gold` is the gold multiplier and not an amount of gold, so it is compared with
  // GetXGold.
  EXPECT_EQ(Profile().GetXGold(), starter->def.gold);
  EXPECT_FALSE(starter->gameObject().activeSelf());
  // Buys by id, past the hidden card: the purchase itself has to refuse and leave the crystals as
  // they are.
  EXPECT_FALSE(ShopPurchase::Purchase("StarterPack")) << "a one-time card is granted once";
  EXPECT_EQ(Profile().GetCrystal(), starter->def.crystal);

  // A pack card grants every time.
  ItemShop* pouch = Card(*this, "Crystal1");
  pouch->BtnBuy();
  pouch->BtnBuy();
  // Both purchases add to what the starter pack gave: its crystals plus twice those of the pouch.
  EXPECT_EQ(Profile().GetCrystal(), starter->def.crystal + 2 * pouch->def.crystal);
  EXPECT_TRUE(pouch->gameObject().activeSelf());
}

TEST_F(LobbyTest, FixedPacksGrantTicketsAndStones) {
  Start();
  // `total` is the balance after the purchase, not the size of the pack. Nothing is reset in
  // between, so the stones run 50, 500, 1500, which is 50, then 450, then 1000 more, and the order
  // of the cases matters.
  const struct {
    int index;
    std::string_view key;
    int total;
  } cases[] = {{0, Const::TICKET_ADS, 450}, {1, Const::STONE, 50}, {2, Const::STONE, 500}, {3, Const::STONE, 1500}};
  ShopController* shop = rt->FindFirst<ShopController>(true);
  ASSERT_NE(shop, nullptr);
  for (const auto& c : cases) {
    shop->BuyNewPack(c.index);
    EXPECT_EQ(Profile().GetIntToName(c.key), c.total) << c.index;
  }
  // The packs are numbered from 0 to 3, so this id is unknown and the purchase is refused.
  EXPECT_FALSE(ShopPurchase::Purchase("NewPack4"));
  EXPECT_EQ(ShopPurchase::PriceText("NewPack3"), "$9.99");
}

// The trial adds 2 to whatever multiplier the player has and takes the same 2 away at the end, so
// 2 becomes 4 and goes back to 2. Setting a fixed value instead would lose what the player had
// bought.
TEST(ShopScreensTest, TrialRaisesTheMultiplierForFourHours) {
  const struct {
    int before, during, after;
  } cases[] = {{0, 2, 0}, {2, 4, 2}};
  for (const auto& c : cases) {
    // A new world for each case, because the trial leaves a mark in the saved data and is not
    // offered a second time.
    LobbyWorld w;
    w.scenario.rewarded.ready = true;
    w.Prepare();
    w.Profile().SetXGold(c.before);
    w.Start();
    ShopController* shop = w.rt->FindFirst<ShopController>(true);
    ASSERT_NE(shop, nullptr);
    shop->BtnStartPackDemo();
    // The multiplier comes after the video, so the test lets a few seconds run before it looks.
    w.Seconds(3);
    EXPECT_EQ(w.Profile().GetXGold(), c.during) << c.before;
    EXPECT_FALSE(shop->packDemo->activeSelf());
    shop->BtnStartPackDemo();  // offered once
    w.Seconds(3);
    EXPECT_EQ(w.Profile().GetXGold(), c.during) << c.before;
    w.Pass(4 * 3600);
    EXPECT_EQ(w.Profile().GetXGold(), c.after) << c.before;
    EXPECT_EQ(w.Profile().GetIntToName(ShopController::KEY_DEMO_DONE), 1);
    w.Pass(60);
    // A second ending would take another 2 away and bring the case that began with 2 down to 0.
    EXPECT_EQ(w.Profile().GetXGold(), c.after) << "the trial ends once";
  }
}

TEST(ShopScreensTest, DailyShopSlotsCountTheirTakes) {
  LobbyWorld w;
  w.scenario.rewarded.ready = true;
  w.Start();
  std::string why;
  ASSERT_TRUE(ScreenDirectory::Open(*w.rt, "dailyshop", why)) << why;
  ShopDaily* shop = w.rt->FindFirst<ShopDaily>(true);
  ASSERT_TRUE(shop && shop->Model());
  ItemDailyShop* slot = shop->items[1].Get();
  // `reman` is the number of takes the slot allows; the label shows the takes used out of it, such
  // as "0/3" for a slot with three.
  const int reman = slot->_data.reman;
  for (int take = 0; take < reman; ++take) {
    EXPECT_EQ(slot->soLuong->text, std::to_string(take) + "/" + std::to_string(reman));
    EXPECT_TRUE(slot->btn->interactable);
    shop->BtnBuy(1);
    // Nothing is counted at the press. If the take were booked before the video had ended, a
    // player who got no reward would still lose it.
    EXPECT_EQ(shop->Model()->data.used[1], take) << "a video slot pays after its video";
    w.Seconds(3);
    EXPECT_EQ(shop->Model()->data.used[1], take + 1);
  }
  EXPECT_FALSE(slot->btn->interactable);
  // The free slot pays at once.
  const int crystals = w.Profile().GetCrystal(), gold = w.Profile().GetGold(), poison = w.Profile().GetPoison();
  shop->BtnBuy(0);
  EXPECT_EQ(shop->Model()->data.used[0], 1);
  // The slot may give any of the three currencies, so their sum is compared and not one of them.
  EXPECT_GT(w.Profile().GetCrystal() + w.Profile().GetGold() + w.Profile().GetPoison(), crystals + gold + poison);
}

TEST_F(LobbyTest, PassRowsPayOnceThroughTheLadder) {
  Prepare();
  // The season data has to be in place before Start, with more than a day left, since the pass
  // entry hides on the last day.
  Profile().SetTimeToName(Const::TIME_BATTLEPASS, now + 3 * 86400);
  Profile().SetStringToName(Const::NAME_SEASION, "WarriorSeason");
  Profile().SetIntToName(Const::KEY_BATTLEPASS, 15);  // level 1 on the test tables' thresholds
  Start();
  std::string why;
  ASSERT_TRUE(ScreenDirectory::Open(*rt, "pass", why)) << why;
  BattlePassController* pass = rt->FindFirst<BattlePassController>(true);
  ASSERT_NE(pass, nullptr);
  ASSERT_EQ(pass->listItem.size(), 30u);
  ItemBattlePass* row0 = pass->listItem[0].Get();
  ItemBattlePass* row5 = pass->listItem[5].Get();
  EXPECT_TRUE(row0->btnClaimFree->gameObject().activeSelf());
  EXPECT_FALSE(row0->btnClaimGold->gameObject().activeSelf()) << "no pass: the gold track is locked";
  EXPECT_TRUE(row0->lockGold->activeSelf());
  // Row 5 lies beyond the level reached, so it offers no claim and stays covered, while row 0 is
  // open on its free track.
  EXPECT_FALSE(row5->btnClaimFree->gameObject().activeSelf());
  EXPECT_TRUE(row5->imageBlack->activeSelf());

  // The four purses are added together because the test does not depend on which of them row 0
  // pays into.
  const int before = Profile().GetGold() + Profile().GetCrystal() + Profile().GetPoison() + Profile().GetChest();
  row0->ClaimFree();
  row0->ClaimFree();
  EXPECT_GT(Profile().GetGold() + Profile().GetCrystal() + Profile().GetPoison() + Profile().GetChest(), before);
  EXPECT_FALSE(row0->btnClaimFree->interactable);
  // The claim is saved under the row's number, counted from 0.
  EXPECT_EQ(Profile().GetIntToName("BattlePassFree0"), 1);

  // The premium pass adds ten rows and opens the gold track.
  pass->BuyPremiumPack();
  EXPECT_EQ(pass->listItem.size(), 40u);
  // Row 0 is the same object as before the purchase: the ten new rows join the ladder, and the
  // rows already there must be refreshed in place.
  EXPECT_TRUE(row0->btnClaimGold->gameObject().activeSelf());
  EXPECT_EQ(pass->text->text, "Premium pass");
  EXPECT_FALSE(pass->premiumPack->interactable);
}

TEST_F(LobbyTest, PassEntryHidesOnTheSeasonsLastDay) {
  Prepare();
  // One day and 90 seconds are left. The entry counts down to the start of the last day, so it
  // shows those 90 seconds as 1m 30s.
  Profile().SetTimeToName(Const::TIME_BATTLEPASS, now + 86400 + 90);
  Profile().SetStringToName(Const::NAME_SEASION, "WarriorSeason");
  Start();
  BattlePassUI* entry = rt->FindFirst<BattlePassUI>(true);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->iconBattlePass->activeSelf());
  EXPECT_EQ(entry->textTime->text, "0h 1m 30s") << "the time left less the last day";
  // Passes the 90 seconds, so less than a day remains: the entry goes, but the season's name stays
  // stored.
  Pass(100);
  EXPECT_FALSE(entry->iconBattlePass->activeSelf());
  EXPECT_EQ(Profile().GetStringToName(Const::NAME_SEASION), "WarriorSeason") << "the season runs to its end";
}

TEST_F(LobbyTest, TargetSpeedTimeOpensTheShopAtItsSpeedUpCards) {
  Start();
  o.lobby->TargetSpeedTime();
  // The card's place is read after two frames, which gives the tab and the scroll position time to
  // settle.
  Frames(2);
  EXPECT_EQ(o.lobby->_index, LobbyConst::kShopTab);
  ShopController* shop = rt->FindFirst<ShopController>(true);
  ASSERT_NE(shop, nullptr);
  const engine::Rect view = engine::ui::RectOf(shop->scroll->gameObject()).CanvasRect();
  const engine::Rect card = engine::ui::RectOf(*shop->speedCard).CanvasRect();
  EXPECT_GE(card.y, view.y) << "the speed-up card is inside the shop's view";
  // One unit of slack at the far edge absorbs rounding in the layout.
  EXPECT_LE(card.y + card.height, view.y + view.height + 1);
}

TEST_F(LobbyTest, RunningTicketPackCannotBeGrantedAgain) {
  Start();
  std::string why;
  ASSERT_TRUE(ScreenDirectory::Open(*rt, "tickets-pack", why)) << why;
  PremiumPass* packs = rt->FindFirst<PremiumPass>(true);
  ASSERT_NE(packs, nullptr);
  const int64_t full = Profile().GetTimeRewardOffline();
  packs->BuyTicket();
  EXPECT_EQ(Profile().GetIntToName(Const::TICKET_ADS), 10);
  // The pack raises the store's capacity by 4 h, so the moment it is full moves on by the same 4
  // h. The time already gathered stays the same; without the shift the player would be given four
  // hours at once.
  EXPECT_EQ(Profile().GetTimeRewardOffline(), full + 4 * 3600);
  packs->ShowUi();
  EXPECT_FALSE(packs->btnTicket->interactable);
  EXPECT_TRUE(packs->timeTicket->activeSelf());
  EXPECT_EQ(packs->textTimerTicket->text, "30d 0h 0m 0s");
  Pass(3600);
  // One hour off the thirty days borrows from the days: 29 days and 23 hours.
  EXPECT_EQ(packs->textTimerTicket->text, "29d 23h 0m 0s");
  packs->BuyTicket();
  // The second purchase is refused while the pack runs, so the store's moment does not move again.
  EXPECT_EQ(Profile().GetTimeRewardOffline(), full + 4 * 3600);
  // 86400 + 7200 + 180 + 4 = 93784 s, split into days, hours, minutes and seconds without leading
  // zeros.
  EXPECT_EQ(PremiumPass::TimerText(86400 + 2 * 3600 + 3 * 60 + 4), "1d 2h 3m 4s");
}

}  // namespace
}  // namespace idlefort::test
