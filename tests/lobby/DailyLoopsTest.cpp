// The daily login, the daily missions and the achievements as a player meets them in the lobby: what
// each pop-up shows by day and by progress, what a claim pays (once), and the dots.
#include "lobby/LobbyFixture.h"

#include "core/Const.h"
#include "core/KSHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DailyMissionData.h"
#include "lobby/AchievementsController.h"
#include "lobby/AchievementsItem.h"
#include "lobby/DailyController.h"
#include "lobby/DailyItem.h"
#include "lobby/DailyMission.h"
#include "lobby/PopupReward.h"
#include "lobby/Setting.h"

namespace idlefort::test {
namespace {

// Seconds in a day, the unit of the fixture's clock. November has 30 days, so 30 * kDay leads from
// 14 November to 14 December, the same day number in another month.
constexpr int64_t kDay = 86400;
// The fixture's clock starts on 14 November 2023 (UTC).
constexpr int kToday = 14;

// Plays the daily login, the missions and the achievements against a started lobby with a clock
// the tests can move. Saved state, tables and clock are set between Prepare and Start when the
// lobby has to start with them; progress can also be written into the live model, followed by
// ShowUi to redraw. Payments are measured as the difference in the profile's balances around a
// claim. Claims are pressed twice to prove that the second one pays nothing.
class DailyLoopsTest : public LobbyTest {
protected:
  DailyController& Daily() { return *rt->FindFirst<DailyController>(true); }
  DailyMission& Missions() { return *rt->FindFirst<DailyMission>(true); }
  AchievementsController& Achievements() { return *rt->FindFirst<AchievementsController>(true); }
  // Hands out the live model, so a test's writes to it are the progress that the pop-up and the
  // claims work with.
  DailyMissionModel& Model() { return gm->Slot<DailyMissionData>().model(); }
  // A reference that points to nothing counts as not shown, and so does an object that is itself
  // active under a hidden parent.
  bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
  struct Balances {
    int gold, crystal, poison, chest;
    bool operator==(const Balances&) const = default;
  };
  // The values fill Balances by position, so their order must stay that of its fields.
  Balances Now() { return {Profile().GetGold(), Profile().GetCrystal(), Profile().GetPoison(), Profile().GetChest()}; }
};

TEST_F(DailyLoopsTest, TheLoginPopupShowsTheDayToClaimOrTheDayJustReceived) {
  struct Case {
    const char* name;
    // dayDaily is the day of the month of the last claim, and countDaily is the index, from 0, of
    // the tile to claim next.
    int dayDaily, countDaily;
    int64_t later;  // the clock moved on from the fixture's day
    bool claimable;
    int shown;      // indexSelected
    int received;   // tiles done, from day 1
  };
  // With countDaily at 3 and a claim made today, the pop-up stays on the tile just received, index
  // 2, with three tiles done; if the claim was yesterday, it offers index 3. After day 15 the
  // count is back at 0, so a claim made today means index 14 and all 15 tiles done. A stored 99 is
  // brought down to the last tile, 14.
  const Case cases[] = {
      {"first launch", 0, 0, 0, true, 0, 0},
      {"claimed today", kToday, 3, 0, false, 2, 3},
      {"claimed yesterday", kToday - 1, 3, 0, true, 3, 3},
      {"claimed on the same day of last month", kToday, 3, 30 * kDay, false, 2, 3},
      {"the next day", kToday, 3, kDay, true, 3, 3},
      {"day 15 claimed today", kToday, 0, 0, false, 14, 15},
      {"a damaged cycle day", 1, 99, 0, true, 14, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts its own world, so no claim or saved day carries over from the case before.
    LobbyWorld w;
    w.Prepare();
    w.now += c.later;
    // Clock and saved values are set before Start, because the dot is checked straight after it,
    // before the pop-up has been shown.
    w.Profile().SetDayDaily(c.dayDaily);
    w.store->SetInt("countDaily", c.countDaily);
    w.Start();
    auto& d = *w.rt->FindFirst<DailyController>(true);
    EXPECT_EQ(w.o.noti->daily->activeSelf(), c.claimable);
    d.ShowUi();
    EXPECT_EQ(d.indexSelected, c.shown);
    for (const auto& b : d.btnClaim) EXPECT_EQ(b->activeSelf(), c.claimable);
    int received = 0;
    for (const auto& item : d.items) received += item->Received() ? 1 : 0;
    EXPECT_EQ(received, c.received);
    EXPECT_TRUE(d.items[static_cast<size_t>(c.shown)]->selected->activeSelf());
    // The text counts days from 1, the index from 0.
    EXPECT_EQ(d.textDay->text, "Reward of day: " + std::to_string(c.shown + 1));
  }
}

TEST_F(DailyLoopsTest, ALoginClaimPaysOnceADayAndMovesTheCycleOn) {
  struct Case {
    const char* name;
    int countDaily;
    bool doubled;
    Balances paid;  // the fixture's rows: 100 gold, 5 crystals, 2 poison, a chest on days 5, 10 and 15
    int next;
  };
  // Day 5 pays a chest, and doubling covers the whole row: 100, 5, 2 and 1 become 200, 10, 4 and
  // 2. The claim on day 15, index 14, sends the cycle back to index 0.
  const Case cases[] = {
      {"day 1", 0, false, {100, 5, 2, 0}, 1},
      {"day 5 doubled", 4, true, {200, 10, 4, 2}, 5},
      {"day 15 wraps", 14, false, {100, 5, 2, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LobbyWorld w;
    w.Prepare();
    w.store->SetInt("countDaily", c.countDaily);
    w.Start();
    auto& d = *w.rt->FindFirst<DailyController>(true);
    d.ShowUi();
    EXPECT_EQ(d._chest->activeSelf(), c.paid.chest > 0) << "the chest part shows only for a row with a chest";
    GameProfile& p = w.Profile();
    const Balances before{p.GetGold(), p.GetCrystal(), p.GetPoison(), p.GetChest()};
    // A second press, then a doubled claim's video after the day was taken: one reward in all.
    if (c.doubled) {
      d.ClaimItemX2();
      d.ClaimItemX2();
      // The doubled reward comes only after its video, so time has to pass before the balances are
      // read.
      w.Seconds(5);
    } else {
      d.ClaimItem();
      d.ClaimItem();
    }
    d.ClaimItemX2();
    w.Seconds(5);
    const Balances after{p.GetGold(), p.GetCrystal(), p.GetPoison(), p.GetChest()};
    EXPECT_EQ((Balances{after.gold - before.gold, after.crystal - before.crystal, after.poison - before.poison,
                        after.chest - before.chest}),
              c.paid);
    EXPECT_EQ(p.GetCountDaily(), c.next);
    EXPECT_EQ(p.GetDayDaily(), kToday);
    EXPECT_FALSE(w.o.noti->daily->activeSelf());
    for (const auto& b : d.btnClaim) EXPECT_FALSE(b->activeSelf());
    // The tile is looked up by the case's starting index, since the count in the profile has moved
    // on by now.
    EXPECT_TRUE(d.items[static_cast<size_t>(c.countDaily)]->Received());
    // Left open across midnight, the pop-up offers the next day's reward.
    w.Pass(kDay);
    EXPECT_TRUE(w.o.noti->daily->activeSelf());
    // With a new day the selection moves to the stored next index; after day 15 that is tile 0
    // again.
    EXPECT_EQ(d.indexSelected, c.next);
    for (const auto& b : d.btnClaim) EXPECT_TRUE(b->activeSelf());
  }
}

TEST_F(DailyLoopsTest, MissionRowsShowTheirProgressAndState) {
  Start();
  // Each pop-up opens by name over the lobby.
  std::string why;
  for (const char* name : {"daily", "achievements", "missions"}) EXPECT_TRUE(ScreenDirectory::Open(*rt, name, why)) << name << ": " << why;
  EXPECT_TRUE(Daily().gameObject().activeSelf());
  EXPECT_TRUE(Achievements().gameObject().activeSelf());
  EXPECT_TRUE(Missions().gameObject().activeSelf());
  DailyMissionModel& m = Model();
  // The five counters cover one state each: nothing done, over the goal, already claimed, part of
  // the way, and exactly at the goal.
  m.killBoss = 0;
  m.killMoster = 250;
  m.passWave = 20;
  m.upgradeLab = 1;
  m.openChest = 5;
  m.isClaimReward = {false, false, true, false, false};
  DailyMission& d = Missions();
  // Shown again after the model was changed by hand, so that the rows are drawn from the new
  // values.
  d.ShowUi();
  // The text keeps the real count, as in 250/200, while the bar stops at 1. A row that has been
  // claimed can't be pressed although its goal is reached.
  const struct {
    bool claimable;
    const char* label;
    float bar;
    const char* text;
    const char* goal;
  } rows[] = {
      {false, "Claim", 0, "0/1", "Defeat 1 boss"},
      {true, "Claim", 1, "250/200", "Kill 200 monsters"},
      {false, "Received", 1, "20/20", "Pass 20 waves"},
      {false, "Claim", 1.0f / 3, "1/3", "Finish 3 researches"},
      {true, "Claim", 1, "5/5", "Open 5 chests"},
  };
  for (int i = 0; i < DailyMission::kRows; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.btnClaim[i]->interactable, rows[i].claimable);
    EXPECT_EQ(d.textBtnClaim[i]->text, rows[i].label);
    EXPECT_NEAR(d.sliderItem[i]->fillAmount, rows[i].bar, 1e-5);
    EXPECT_EQ(d.text[i]->text, rows[i].text);
    EXPECT_EQ(d.textTitle[i]->text, rows[i].goal);
  }
}

TEST_F(DailyLoopsTest, AMissionClaimPaysGoldAndPassPointsOnce) {
  Start();
  const struct {
    int row, gold, points;
  } cases[] = {{0, 500, 30}, {1, 200, 15}, {2, 300, 5}, {3, 200, 20}, {4, 150, 10}};
  DailyMissionModel& m = Model();
  // Every counter stands exactly at its goal, the smallest value that can be claimed.
  m.killBoss = 1;
  m.killMoster = 200;
  m.passWave = 20;
  m.upgradeLab = 3;
  m.openChest = 5;
  DailyMission& d = Missions();
  d.ShowUi();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Checked before each claim: the dot stays lit as long as one reached row is unclaimed, and it
    // goes out only after the fifth.
    EXPECT_TRUE(o.noti->dailyMission->activeSelf());
    const int gold = Profile().GetGold();
    const int points = Profile().GetIntToName(Const::KEY_BATTLEPASS);
    d.Claim(c.row);
    d.Claim(c.row);
    EXPECT_EQ(Profile().GetGold() - gold, c.gold);
    EXPECT_EQ(Profile().GetIntToName(Const::KEY_BATTLEPASS) - points, c.points);
    EXPECT_EQ(d.textBtnClaim[c.row]->text, "Received");
    EXPECT_FALSE(d.btnClaim[c.row]->interactable);
    // Read back from the store, which shows that the claim is saved at once and not just kept in
    // the live model.
    EXPECT_TRUE(KSHelper::GetT<DailyMissionModel>(*store, Const::DAILY_MISSION).isClaimReward[static_cast<size_t>(c.row)]);
  }
  EXPECT_FALSE(o.noti->dailyMission->activeSelf());
  // The state's label follows the language.
  Setting::ApplyLanguage(1);
  // The label changes without another ShowUi, so an open pop-up has to react to the language
  // change itself.
  EXPECT_EQ(d.textBtnClaim[0]->text, "Đã nhận");
  Setting::ApplyLanguage(0);
  // An unreached row pays nothing whatever presses it.
  d.ShowUi();
  Pass(kDay);  // open across midnight: the new day's missions, all counting
  const int gold = Profile().GetGold();
  d.Claim(0);
  EXPECT_EQ(Profile().GetGold(), gold);
  // Fields left out of the initialiser have their defaults, so this also checks that the five
  // claim flags were cleared.
  EXPECT_EQ(Model(), DailyMissionModel{.day = kToday + 1});
}

TEST_F(DailyLoopsTest, MissionsResetWhenShownOnAnotherDayOfTheMonthOnly) {
  Prepare();
  // Stored before Start, so the lobby loads it as an earlier session's progress, with one boss
  // killed and not yet claimed.
  store->SetString(Const::DAILY_MISSION,
                   R"({"day":14,"killBoss":1,"killMoster":5,"passWave":0,"upgradeLab":0,"openChest":0,)"
                   R"("isClaimReward":[false,false,false,false,false]})");
  now += 30 * kDay;  // 14 December
  Start();
  EXPECT_TRUE(o.noti->dailyMission->activeSelf());
  Missions().ShowUi();
  // The stored day is 14 and the clock says 14 December, so the day numbers match and the progress
  // is kept.
  EXPECT_EQ(Model().killMoster, 5);
  Missions().HideUi();
  now += kDay;
  // Until the pop-up is shown on the new day, the old day's boss still waits on the dot.
  Seconds(1.2);
  EXPECT_TRUE(o.noti->dailyMission->activeSelf());
  Missions().ShowUi();
  EXPECT_EQ(Model(), DailyMissionModel{.day = 15});
  // The reset is written to the store as well, so a restart on the same day would load the new
  // day's missions.
  EXPECT_EQ(KSHelper::GetT<DailyMissionModel>(*store, Const::DAILY_MISSION), Model());
  // Refreshes the dot directly, with no need to wait for time to pass.
  o.noti->Noti();
  EXPECT_FALSE(o.noti->dailyMission->activeSelf());
}

TEST_F(DailyLoopsTest, AchievementRowsShowEachChainsCurrentStep) {
  Prepare();
  Profile().SetQuest("Quest_Kill");               // chain 1 at its second step (1000 kills)
  Profile().SetNumberOfQuestsTest("DM", 400);
  Profile().SetQuest("Quest_Wave");               // chain 2 (one step) finished
  Profile().SetNumberOfQuestsTest("PW", 50);
  Start();
  Achievements().ShowUi();
  const auto& rows = Achievements().listItems;
  ASSERT_EQ(rows.size(), 2u);
  const AchievementsItem& kill = *rows[0];
  // The step index counts from 0, so 1 is the second step.
  EXPECT_EQ(kill._index, 1);
  EXPECT_EQ(kill.textValue->text, "400/1000");
  EXPECT_NEAR(kill.slider->fillAmount, 0.4f, 1e-5);
  EXPECT_FALSE(kill.btnClaim->interactable);
  EXPECT_EQ(kill.textTitle->text, "Kill monsters: 1000");
  EXPECT_FALSE(Shown(kill._complete));
  // A finished chain no longer shows its counter: the 50 waves give way to 1/1, the complete mark
  // appears and the parts listed in hideObject are switched off.
  const AchievementsItem& wave = *rows[1];
  EXPECT_TRUE(wave.Finished());
  EXPECT_EQ(wave.textValue->text, "1/1");
  EXPECT_TRUE(Shown(wave._complete));
  for (const auto& h : wave.hideObject) EXPECT_FALSE(h->activeSelf());
  // No dot, since 400 of 1000 kills is not enough and the finished chain has nothing left to
  // claim.
  EXPECT_FALSE(o.noti->achievement->activeSelf());
}

TEST_F(DailyLoopsTest, AnAchievementClaimPaysOnceMovesTheChainOnAndResetsItsCounterButTheZoneCount) {
  auto tier = [](const char* title, int n, const char* key) {
    return Json{{"title", title}, {"n", n}, {"gold", 10}, {"cry", 1}, {"key", key}};
  };
  // Added before Prepare so that the world is set up with this third chain. Its two steps need 1
  // and 2 of the same counter.
  tables["Data Quest"]["Data"]["3"] = Json::array({tier("Quest_Zone", 1, "UK"), tier("", 2, "UK")});
  Prepare();
  Profile().SetNumberOfQuestsTest("DM", 150);
  Start();
  EXPECT_TRUE(o.noti->achievement->activeSelf());
  AchievementsController& a = Achievements();
  a.ShowUi();
  // The 150 kills pay for the first step and the counter then starts again from 0, shown as
  // 0/1000. The zone counter keeps its 1, which already counts towards the second step and is
  // shown as 1/2.
  const struct {
    size_t row;
    const char* title;
    const char* key;
    int counterAfter;
    const char* shownAfter;
  } cases[] = {{0, "Quest_Kill", "DM", 0, "0/1000"}, {2, "Quest_Zone", "UK", 1, "1/2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    AchievementsItem& row = *a.listItems[c.row];
    ASSERT_TRUE(row.Claimable());
    const int gold = Profile().GetGold(), crystal = Profile().GetCrystal();
    row.Claim();
    // Claim only hands the reward to the reward pop-up; the balances are checked after
    // ClaimReward, whose second call must add nothing.
    ASSERT_TRUE(o.reward->HasReward());
    o.reward->ClaimReward();
    o.reward->ClaimReward();
    EXPECT_EQ(Profile().GetGold() - gold, 10);
    EXPECT_EQ(Profile().GetCrystal() - crystal, 1);
    EXPECT_EQ(Profile().GetQuest(c.title), 1);
    EXPECT_EQ(Profile().GetNumberOfQuests(c.key), c.counterAfter);
    EXPECT_EQ(row._index, 1);
    EXPECT_EQ(row.textValue->text, c.shownAfter);
  }
  o.noti->Noti();
  EXPECT_FALSE(o.noti->achievement->activeSelf());
}

}  // namespace
}  // namespace idlefort::test
