// The lobby shell: tabs, the balances, the notification dots, the lab values the panels read at start,
// the candy-mode button, the event shortcuts and their countdowns, the stored-gold button, the back key,
// and subscriptions that end with the lobby.
#include "lobby/LobbyFixture.h"

#include "core/Const.h"
#include "core/EventName.h"
#include "core/KSEventManager.h"
#include "core/Tick.h"
#include "core/UIBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/EventSchedule.h"
#include "lobby/PopupReward.h"
#include "lobby/RewardTicket.h"
#include "lobby/LobbyConst.h"
#include "lobby/Setting.h"
#include "lobby/UIPlay.h"

namespace idlefort::test {
namespace {

// Two refused requests come first, then a switch to the new tab, then the way back, so the second
// switch must undo what the first one did.
TEST_F(LobbyTest, SwitchingTabsSwapsThePanelTheLookAndTheCounters) {
  Start();
  UILobby& lobby = *o.lobby;
  // A second panel, as a later screen registers its tab.
  engine::GameObject& panels = *o.play->gameObject().parent();
  engine::GameObject& other = engine::ui::CreateElement(panels, "PanelTowers");
  engine::GameObject& button = engine::ui::CreateElement(panels, "BtnTab1");
  engine::Image& image = engine::ui::AddImage(button, lobby.spriteUnFollow);
  engine::GameObject& label = engine::ui::CreateElement(button, "Text");
  // The button starts with the unselected sprite and a hidden label, so the later checks on both
  // can pass only if the switch changes them.
  label.SetActive(false);
  lobby.RegisterTab(LobbyConst::kStoneTab, other, image, label);
  int changes = 0;
  lobby.onTabChanged.AddListener([&](int) { ++changes; });
  // Makes the play panel the last sibling. Without this, the later checks on `children().back()`
  // could pass without the switch reordering anything.
  o.play->gameObject().SetAsLastSibling();

  lobby.BtnItem(LobbyConst::kPlayTab);  // the selected tab: nothing
  EXPECT_EQ(changes, 0);
  // `kTabSlots` is used as an index here and names no tab. The request must leave `_index` alone
  // instead of selecting nothing.
  lobby.BtnItem(LobbyConst::kTabSlots);  // no panel there (past the last tab)
  EXPECT_EQ(lobby._index, LobbyConst::kPlayTab);

  lobby.BtnItem(LobbyConst::kStoneTab);
  // A total of exactly 1 also shows that neither refused request above raised the event.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(lobby._index, LobbyConst::kStoneTab);
  EXPECT_TRUE(lobby.stoneAsset->activeSelf());
  EXPECT_FALSE(lobby.poisonAsset->activeSelf());
  EXPECT_EQ(image.sprite, lobby.spriteFollow);
  EXPECT_TRUE(label.activeSelf());
  EXPECT_EQ(lobby.tabs[LobbyConst::kPlayTab].button->sprite, lobby.spriteUnFollow);
  EXPECT_FALSE(lobby.tabs[LobbyConst::kPlayTab].label->activeSelf());
  EXPECT_EQ(panels.children().back(), &other);  // in front

  // The way back goes through the real input path instead of `BtnItem`, so the tab button's own
  // wiring is tested too.
  EXPECT_EQ(Play("tap BtnTab2\nwait 0.1\n"), "");
  EXPECT_EQ(lobby._index, LobbyConst::kPlayTab);
  EXPECT_FALSE(lobby.stoneAsset->activeSelf());
  EXPECT_TRUE(lobby.poisonAsset->activeSelf());
  EXPECT_EQ(panels.children().back(), &o.play->gameObject());
}

TEST(LobbyShellTest, TheDotsShowWhatThereIsToTake) {
  struct Case {
    const char* what;
    std::function<void(LobbyWorld&)> arrange;
    // A pointer to member, because the table is built before any lobby exists. Each case applies
    // it to its own world's `SetupNoti` after `Start()`.
    engine::Ref<engine::GameObject> SetupNoti::*dot;
    bool shown;
  };
  // `step` is how many tiers are already claimed and `count` is the kills so far. With step 1 and
  // 500 kills the next tier is 1000, so no dot; with step 2 both tiers are gone and even 5000
  // kills show nothing.
  auto achievement = [](int step, int count) {
    return [step, count](LobbyWorld& w) {
      // The fixture's first achievement counts "DM" with tiers of 100 and 1000 kills.
      w.Profile().SetNumberOfQuestsTest("Quest_Kill", step);
      w.Profile().SetNumberOfQuestsTest("DM", count);
    };
  };
  // The wall clock stands still during a case, so times next to `w.now` test the exact edge: 60 s
  // ahead is still filling, while 1 s past and exactly now both count as full.
  const Case cases[] = {
      {"no stored gold", [](LobbyWorld&) {}, &SetupNoti::xGold, false},
      {"stored gold", [](LobbyWorld& w) { w.Profile().SetIntToName("ValueXGold", 50); }, &SetupNoti::xGold, true},
      {"store filling", [](LobbyWorld& w) { w.Profile().SetTimeRewardOffline(w.now + 60); }, &SetupNoti::offlineReward, false},
      {"store full", [](LobbyWorld& w) { w.Profile().SetTimeRewardOffline(w.now - 1); }, &SetupNoti::offlineReward, true},
      {"store full look", [](LobbyWorld& w) { w.Profile().SetTimeRewardOffline(w.now); }, &SetupNoti::bgTimerReward, true},
      {"login claimed today", [](LobbyWorld& w) { w.Profile().SetDayDaily(14); }, &SetupNoti::daily, false},  // 14 Nov
      {"login not claimed", [](LobbyWorld& w) { w.Profile().SetDayDaily(13); }, &SetupNoti::daily, true},
      {"first tier reached", achievement(0, 100), &SetupNoti::achievement, true},
      {"first tier not reached", achievement(0, 99), &SetupNoti::achievement, false},
      {"second tier not reached", achievement(1, 500), &SetupNoti::achievement, false},
      {"every tier claimed", achievement(2, 5000), &SetupNoti::achievement, false},
  };
  for (const Case& c : cases) {
    // A new world for each case, destroyed before the next one starts. The preference store and
    // the wall clock are set globally, so the worlds have to take turns.
    LobbyWorld w;
    w.Prepare();
    // Must run between the two calls: `Prepare()` creates the profile that the case writes to, and
    // `Start()` builds the lobby that reads it. The `Prepare()` inside `Start()` returns at once
    // because the runtime already exists.
    c.arrange(w);
    w.Start();
    // Dots for buttons the lobby does not have yet, as their screens will add them.
    SetupNoti& noti = *w.o.noti;
    if (!(noti.*c.dot)) noti.*c.dot = w.rt->CreateObject("Dot").ref();
    // Called directly so that a dot attached just above is evaluated as well.
    noti.Noti();
    EXPECT_EQ((noti.*c.dot)->activeSelf(), c.shown) << c.what;
  }
}

// Stands for the lab: a panel made after the lobby that reads the lobby's lab values when it starts.
class LabReader : public engine::Cloneable<LabReader> {
public:
  // Differs from the 0 that a missing lab value gives, so a `Start()` that never ran or found no
  // lobby can be told apart from an empty reading.
  float read = -1;
  void Start() override {
    if (UILobby* l = UILobby::Instance()) read = l->LabValue(StatsLab::Health);
  }
};

TEST_F(LobbyTest, PanelsStartingAfterTheLobbyReadItsLabValuesAndAMissingOneIsZero) {
  // The tables have to be edited before `Prepare()`, which writes them to the folder that the game
  // data is loaded from.
  tables["Data Lab"]["Data"]["Health"]["startOutput"] = 4;
  tables["Data Lab"]["Data"]["Health"]["initialOutput"] = 2.5;
  Prepare();
  gm->Player().GetPlayerLab();
  gm->Player().PlayerLab.player[StatsLab::Health] = 2;
  gm->Player().SavePlayerLab();
  LabReader* reader = nullptr;
  // Registered after `Prepare()`, which registers its own builder under the same index. This one
  // must also assign `o`, because `Start()` waits on `o.loading` and the checks below read
  // `o.lobby`.
  rt->scenes().Register(LobbyScene::kBuildIndex, "Lobby", [&](engine::Runtime& r) {
    o = LobbyScene::Build(r);
    reader = &r.CreateObject("Lab").AddComponent<LabReader>();
  });
  Start();
  EXPECT_FLOAT_EQ(reader->read, 9);  // 4 + 2 × 2.5
  EXPECT_FLOAT_EQ(o.lobby->StatsLabGame[StatsLab::Health], 9);
  // Erased instead of set to 0, so that the read meets a key that is not there.
  o.lobby->StatsLabGame.erase(StatsLab::Game_Speed);
  EXPECT_EQ(o.lobby->LabValue(StatsLab::Game_Speed), 0);
}

TEST(LobbyShellTest, CandyModeOpensAtWave10OfTheSecondZone) {
  // 9 and 10 are the two sides of the limit, and 60 shows that the mode stays open well past it.
  // The first zone's best wave is the same in every case, so only the second zone decides.
  for (const auto& [best, open] : {std::pair{0, false}, {9, false}, {10, true}, {60, true}}) {
    LobbyWorld w;
    w.SetZone(0, 50);
    w.SetZone(1, best);
    // Keeps tutorials and start-up pop-ups from covering the button that the script taps.
    w.NothingAtStart();
    w.Start();
    EXPECT_EQ(w.o.play->lockMode->activeSelf(), !open) << best;
    EXPECT_EQ(w.o.play->unLockMode->activeSelf(), open) << best;
    EXPECT_TRUE(w.o.play->notiMode->activeSelf());  // the run's first loading is not over
    // Locked it says how to open it; open, it says that the mode is still to come.
    EXPECT_EQ(w.Play("tap BtnMode\nwait 0.2\nexpect-text \"" + std::string(open ? "coming soon" : "Opens at wave 10") +
                     "\"\n"),
              "")
        << best;
    // The tap only shows a notice, so the lobby stays the active scene whether the mode is locked
    // or open.
    EXPECT_EQ(w.rt->scenes().activeIndex(), LobbyScene::kBuildIndex);
  }
}

// A schedule that the test steers while the lobby runs. Each flag switches one event, and the
// single `end` moves both, the second event ending three days after the first.
class RunningEvents : public EventSchedule {
public:
  bool first = true, second = true;
  int64_t end = 0;
  bool isRunEvent() const override { return first; }
  bool isRunEvent2() const override { return second; }
  InfoTimeEvent GetTimeEvent() const override { return {end, 0, 0, true}; }
  InfoTimeEvent GetTimeEvent2() const override { return {end + 3 * 86400, 0, 0, true}; }
};

TEST(LobbyShellTest, EventShortcutsShowOnlyAfterAFirstBattleAndCountDown) {
  for (const int best : {0, 1}) {
    LobbyWorld w;
    w.SetZone(0, best);
    auto schedule = std::make_unique<RunningEvents>();
    // Taken before the pointer is moved into `Install`. The object itself stays where it is, so
    // the test can go on changing it through this reference.
    RunningEvents& events = *schedule;
    events.end = w.now + 5 * 3600;
    EventSchedule::Install(std::move(schedule));
    w.Start();
    EXPECT_EQ(w.o.play->iconValentine->activeSelf(), best > 0);
    EXPECT_EQ(w.o.play->iconPackKestruneRush->activeSelf(), best > 0);
    if (best == 0) continue;
    // Long enough for the once-a-second tick to write the countdown. `w.now` does not move, so the
    // full five hours remain.
    w.Seconds(1.1);
    EXPECT_EQ(w.o.play->timeValentienHome->text, "5h 0m 0s");
    EXPECT_EQ(KSHelper::CovertToDay(w.o.play->_timeSpanEventNewYear), "3d 5h 0m");
    // A later end time arrives with the remote settings; the schedule announces that an event ended.
    events.end += 86400;
    // The new end is 5 h + 24 h = 29 h away, shown as "1d 5h 0m": from one day up, the text drops
    // the seconds and starts with days.
    KSEventManager::EmitEvent(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS);
    w.Seconds(1.1);
    EXPECT_EQ(w.o.play->timeValentienHome->text, "1d 5h 0m");
    events.first = false;
    // Only the first flag was cleared, so the second shortcut must survive the same announcement.
    events.CHECK_EVENT.Invoke();
    EXPECT_FALSE(w.o.play->iconValentine->activeSelf());
    EXPECT_TRUE(w.o.play->iconPackKestruneRush->activeSelf());
  }
}

TEST_F(LobbyTest, NoSubscriptionOfTheLobbyOutlivesIt) {
  Prepare();
  // Counted after `Prepare()` and before the lobby is built, so the lobby's share is the
  // difference: exactly one more while it lives, and back to this number once it is gone.
  const size_t others = KSEventManager::ListenerCount(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS);  // the services'
  Start();
  EXPECT_EQ(KSEventManager::ListenerCount(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS), others + 1);
  EXPECT_GT(Tick::TICK_UPDATE_TIME().ListenerCount(), 0u);
  EXPECT_GT(EventSchedule::Current().CHECK_EVENT.ListenerCount(), 0u);
  EXPECT_GT(Setting::EV_Change_Language().ListenerCount(), 0u);
  // Into the battle: the remote values that come late (up to ~21 s after start) reach no panel.
  o.play->BtnLoadGamePlay();
  Frames(2);
  ASSERT_EQ(rt->scenes().activeIndex(), BattleScene::kBuildIndex);
  EXPECT_EQ(KSEventManager::ListenerCount(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS), others);
  EXPECT_EQ(Tick::TICK_UPDATE_TIME().ListenerCount(), 0u);
  EXPECT_EQ(EventSchedule::Current().CHECK_EVENT.ListenerCount(), 0u);
  EXPECT_EQ(EventSchedule::Current().CHECK_EVENT_2.ListenerCount(), 0u);
  EXPECT_EQ(Setting::EV_Change_Language().ListenerCount(), 0u);
  // Nothing is asserted after these calls. They fire the remote-settings and language events with
  // the lobby gone, and a handler left behind would run on destroyed panels.
  KSEventManager::EmitEvent(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS);
  Setting::ApplyLanguage(1);
  Frames(2);
}

TEST_F(LobbyTest, TheStoredGoldButtonPaysWhatTheMultiplierStored) {
  Prepare();
  Profile().SetXGold(3);
  Start();
  ASSERT_TRUE(o.lobby->btnXgold->activeSelf());
  EXPECT_EQ(o.lobby->textXgold->text, "x3");
  EXPECT_EQ(Play("tap BtnXGold\nwait 1\n"), "");  // nothing stored: nothing happens
  EXPECT_EQ(Profile().GetGold(), 0);
  // The balance gets the plain 100 at once and the multiplier's extra (3 - 1) × 100 = 200 waits in
  // the store. The tap then moves it over, giving 300 and an empty store.
  Profile().AddGold(100);  // with x3, 200 more are stored
  EXPECT_EQ(Profile().GetXValueXGold(), 200);
  EXPECT_EQ(Play("tap BtnXGold\nwait 1\n"), "");
  EXPECT_EQ(Profile().GetGold(), 300);
  EXPECT_EQ(Profile().GetXValueXGold(), 0);
  EXPECT_EQ(o.lobby->textGold->text, "300");

  // A profile without a multiplier shows no button. Preparing this second world makes its store
  // and clock the current ones, so the fixture's own world is not used after this point.
  LobbyWorld none;
  none.Start();
  EXPECT_FALSE(none.o.lobby->btnXgold->activeSelf());
}

TEST_F(LobbyTest, TheDialogsOpenByNameOverTheLobbyOnly) {
  // Best wave 9 puts the milestone at wave 5 within reach, which the reward dialog needs in order
  // to open.
  SetZone(0, 9);
  Start();
  const std::pair<const char*, UIBase*> dialogs[] = {
      {"settings", o.setting}, {"offline", o.offlineDialog}, {"tickets", o.ticket}, {"reward", o.reward}};
  for (const auto& [name, dialog] : dialogs) {
    std::string error;
    EXPECT_TRUE(ScreenDirectory::Open(*rt, name, error)) << name << ": " << error;
    EXPECT_TRUE(dialog->gameObject().activeSelf()) << name;
    // Closed before the next name is opened, so each dialog is checked on its own.
    dialog->HideUi();
  }
  // The reward opened by name is the card's milestone, paid through the card.
  ASSERT_TRUE([&] { std::string e; return ScreenDirectory::Open(*rt, "reward", e); }());
  o.reward->ClaimReward();
  EXPECT_TRUE(Player().GetLevelClaim(5, 0));
  std::string error;
  // The wave 5 milestone is now claimed and wave 9 reaches no further one, so the same name is
  // refused with a reason. The message counts zones from 1, while the code's index is 0.
  EXPECT_FALSE(ScreenDirectory::Open(*rt, "reward", error));
  EXPECT_EQ(error, "zone 1 has no milestone reward to claim now (best wave 9)");
  o.play->BtnLoadGamePlay();
  Frames(2);
  EXPECT_FALSE(ScreenDirectory::Open(*rt, "settings", error));
  EXPECT_EQ(error, "the settings dialog opens over the lobby (scene 0), which is not loaded");
}

TEST_F(LobbyTest, TheBackKeyClosesTheNewestDialogThenOpensTheQuitDialog) {
  Start();
  // The settings open first and the offline dialog second, so the offline dialog is the newest and
  // must be the first to close.
  EXPECT_EQ(Play("tap BtnSetting\nwait 0.2\nopen offline\nwait 0.2\n"), "");
  EXPECT_TRUE(o.setting->gameObject().activeSelf());
  EXPECT_TRUE(o.offlineDialog->gameObject().activeSelf());
  EXPECT_EQ(Play("key back\nwait 0.1\n"), "");
  EXPECT_FALSE(o.offlineDialog->gameObject().activeSelf());
  EXPECT_TRUE(o.setting->gameObject().activeSelf());
  // The first key closes the settings. The second finds no dialog left and brings up the quit
  // question, which the tap on `BtnStay` answers without a quit being requested.
  EXPECT_EQ(Play("key back\nwait 0.1\nkey back\nwait 0.1\nexpect-text \"leave the fortress\"\ntap BtnStay\n"), "");
  EXPECT_FALSE(o.setting->gameObject().activeSelf());
  EXPECT_FALSE(rt->quitRequested());
}

}  // namespace
}  // namespace idlefort::test
