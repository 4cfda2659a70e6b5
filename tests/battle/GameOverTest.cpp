// The revival booster's values and boost, the game-over panel's values and gold, and the reward icon's
// hop.
#include "battle/BattleFixture.h"

#include <functional>

#include "battle/RevivalBooster.h"
#include "battle/RewardGame.h"
#include "battle/UIGameOver.h"
#include "data/MonthlyTicketPacks.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace idlefort::test {
namespace {

// Battles in which the fortress never fires and falls only through Fell(). The table edits are
// made in the constructor, so each Start(), also one after rt.reset(), builds the battle from
// them.
class GameOverTest : public BattleTest {
protected:
  GameOverTest() {
    SetStat(GameStats::Attack_Speed, 0);
    SetStat(GameStats::Health, 1000);
    tables["Data Base"]["Data"]["Health"]["initialOutput"] = 10;  // each level adds 10 health
    for (int r = 0; r < 50; ++r) WaveRow(1, r)["waveTime"] = 1000;
  }
  // Valid only after Start(), since the panels belong to the HUD. The component is found even
  // while its panel is hidden.
  RevivalBooster& Booster() { return *hud->uiRevival2->GetComponent<RevivalBooster>(); }
  UIGameOver& Panel() { return *hud->uiLose->GetComponent<UIGameOver>(); }
  // Far more damage than the 1000 health of the fixture, so one call always brings the fortress
  // down.
  void Fell() { gp->UpdateHealth(1e9f); }
  // Walks the whole tree below an object. An inactive object is not collected itself, but its
  // children are still visited.
  static void Collect(engine::GameObject& o, std::vector<RewardGame*>& out) {
    // Brain icons: the gold and stone of a kill come by chance.
    if (auto* r = o.GetComponent<RewardGame>(); r && o.activeSelf() && r->kind == 0) out.push_back(r);
    for (engine::GameObject* c : o.children()) Collect(*c, out);
  }
  std::vector<RewardGame*> Icons() {
    std::vector<RewardGame*> out;
    for (engine::GameObject* root : rt->roots()) Collect(*root, out);
    return out;
  }
};

TEST_F(GameOverTest, BoosterShowsItsCurvesWithTheBattlesFactors) {
  Start();
  // The curves are the booster's own: the fixture sets the attack speed stat to 0, yet level 10
  // shows 1.5 and level 15 shows 1.75.
  struct Case {
    GameStats stat;
    int level;
    float shown;
  } cases[] = {{GameStats::Attack, 0, 5},        {GameStats::Attack, 5, 15.5f},      {GameStats::Attack_Speed, 10, 1.5f},
               {GameStats::Attack_Speed, 15, 1.75f}, {GameStats::Health, 3, 17}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(RevivalBooster::ShownValue(*gp, c.stat, c.level), c.shown) << ToName(c.stat) << " " << c.level;
  gp->dataGacha[GameStats::Attack] = 10;
  gp->attackTowerBonus = 20;
  // The two percentages multiply and are not added: 5 * 1.1 * 1.2 = 6.6, where a sum of 30 percent
  // would give 6.5.
  EXPECT_FLOAT_EQ(RevivalBooster::ShownValue(*gp, GameStats::Attack, 0), 5 * 1.1f * 1.2f);
}

TEST_F(GameOverTest, BoosterFillsItsSixTextsAndTheBattleIsRebuiltWithTheBoost) {
  Start();
  gm->TicketPacks().isTicketVip = true;  // the videos are paid at once
  // The speed starts at level 10 and the other two stats at 0, which fixes the texts below: each
  // "next" value is the curve five levels further on.
  gp->_player.player[GameStats::Attack_Speed] = 10;
  Fell();
  hud->Revival();
  // The first fall offers the plain revival and disarms the fall handler for 5 s. Only a fall
  // after that brings the booster's offer.
  Seconds(5.1);
  Fell();  // the booster's offer
  ASSERT_TRUE(hud->uiRevival2->activeSelf());
  RevivalBooster& b = Booster();
  const std::pair<engine::Ref<engine::Text>, const char*> texts[] = {
      {b.attackNow, "5"}, {b.attackNext, "15.5"}, {b.speedNow, "1.5"}, {b.speedNext, "1.75"}, {b.healthNow, "8"},
      {b.healthNext, "28"}};
  for (const auto& [text, shown] : texts) EXPECT_EQ(text->text, shown);

  // Taken before the boost: five health levels of 10 each must add 50.
  const float maxBefore = gp->hpFortressMax;
  hud->RevivalBooster();
  EXPECT_EQ(gp->_player.player[GameStats::Attack], 5);
  EXPECT_EQ(gp->_player.player[GameStats::Attack_Speed], 15);
  EXPECT_EQ(gp->_player.player[GameStats::Health], 5);
  // The stats are rebuilt from the raised levels at once, and the fortress stands at the new maximum.
  EXPECT_FLOAT_EQ(gp->hpFortressMax, maxBefore + 50);
  EXPECT_FLOAT_EQ(gp->hpFortress, gp->hpFortressMax);
}

TEST_F(GameOverTest, PanelValuesInterstitialAndPackGoldPaidAsShown) {
  // The regular pack multiplies the gold by 1.5 and the VIP pack by 2.5, cutting the fraction
  // after each step: 101 gives 151, then 151 * 2.5 = 377.5 gives 377. Cutting only at the end
  // would give 378. The interstitial is asked for from the fifth wave on.
  struct Case {
    int waves;
    bool regular, vip;
    int shown;
    bool interstitial;
  } cases[] = {{4, false, false, 101, false}, {5, false, false, 101, true}, {5, true, false, 151, true},
               {5, true, true, 377, true}, {5, false, true, 252, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.waves << " waves, packs " << c.regular << c.vip);
    rt.reset();
    Start();
    gm->TicketPacks().isTicket = c.regular;
    gm->TicketPacks().isTicketVip = c.vip;
    hud->waves = c.waves;
    hud->goldEndGame = 101;
    hud->poisonEndGame = 7;
    // Read before the panel opens, because opening it pays the difference at once: with both packs
    // 377 - 101 = 276.
    const int gold = gm->Profile().GetGold();
    hud->BtnLoadLobbySetting();  // the settings' way home with gold earned: the panel
    ASSERT_TRUE(hud->uiLose->activeSelf());
    UIGameOver& p = Panel();
    EXPECT_EQ(p.valueGold->text, std::to_string(c.shown));
    EXPECT_EQ(p.valuePoison->text, "7");
    EXPECT_EQ(p.wave->text, "Wave " + std::to_string(c.waves));
    EXPECT_EQ(p.zone->text, "World 1");
    EXPECT_EQ(p.askedInterstitial, c.interstitial);
    EXPECT_EQ(gm->Profile().GetGold(), gold + c.shown - 101) << "the shown gold beyond the earned is paid";
    p.SetValue(7, 101);  // once per battle
    EXPECT_EQ(gm->Profile().GetGold(), gold + c.shown - 101);
  }
}

TEST_F(GameOverTest, TheGoldVideoPaysThreeTimesTheShownGoldOnce) {
  Start();
  gm->TicketPacks().isTicketVip = true;  // the video is paid at once
  hud->goldEndGame = 40;                 // shown as 100
  hud->BtnLoadLobbySetting();
  UIGameOver& p = Panel();
  ASSERT_EQ(p._gold, 100);
  // Read after the panel has paid its top-up of 60, so only the video's reward is measured: 3 *
  // 100 = 300. The claim is made once, and the second call adds nothing.
  const int gold = gm->Profile().GetGold();
  p.LoadHomeX4Reaward();
  EXPECT_TRUE(p.isClaim);
  EXPECT_EQ(gm->Profile().GetGold(), gold + 300);
  p.LoadHomeX4Reaward();
  EXPECT_EQ(gm->Profile().GetGold(), gold + 300);
}

TEST(RewardIconOffset, SidesOfTheHop) {
  const struct {
    float d, u, offset;
  } cases[] = {{1.5f, 0, -0.2f}, {1.5f, 1, 0.1f}, {0.5f, 0, 0.1f}, {0.5f, 1, 0.2f}, {1, 0.5f, 0.15f}};
  for (const auto& c : cases) EXPECT_NEAR(RewardGame::Offset(c.d, c.u), c.offset, 1e-6f) << c.d << " " << c.u;
}

TEST_F(GameOverTest, RewardIconHopsShowsItsAmountAndGoesBack) {
  Start();
  ClearField();
  // Hides icons that are already out, so that the count below sees only the one from this kill.
  for (RewardGame* r : Icons()) r->gameObject().SetActive(false);
  hud->UpdateAsset(5, 0, {1, 1, 0});
  std::vector<RewardGame*> icons = Icons();
  ASSERT_EQ(icons.size(), 1u);
  RewardGame& icon = *icons[0];
  EXPECT_FALSE(icon.label->gameObject().activeSelf()) << "the amount waits for the landing";
  Seconds(0.55);
  EXPECT_TRUE(icon.label->gameObject().activeSelf());
  EXPECT_EQ(icon.label->text, "+5");
  EXPECT_NEAR(icon.transform().position().x, 1 + icon.hopOffset, 1e-4f);
  EXPECT_NEAR(icon.transform().position().y, 1, 1e-4f);
  // Now 2.45 s after the kill, just short of the 2 s that follow the landing; the next 0.2 s take
  // it past them.
  Seconds(1.9);
  EXPECT_TRUE(icon.gameObject().activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(icon.gameObject().activeSelf()) << "handed back 2 s after the landing";
  hud->UpdateAsset(5, 0, {0, 0, 0});
  icons = Icons();
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0], &icon) << "the pool hands the same icon out again";
}

}  // namespace
}  // namespace idlefort::test
