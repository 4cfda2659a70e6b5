// The feature tutorials on the real lobby: what they pay and charge when a lobby is rebuilt mid-way.
#include <gtest/gtest.h>

#include <memory>

#include "core/Const.h"
#include "core/NpcController.h"
#include "core/UIBase.h"
#include "engine/core/GameObject.h"
#include "game/EventSchedule.h"
#include "lobby/LobbyFixture.h"
#include "lobby/PopupReward.h"
#include "lobby/TotorialLab.h"
#include "lobby/TustorialLobby.h"
#include "lobby/TutorialTower.h"

namespace idlefort {
namespace {

// The lobby built again, as after a quit.
void RestartLobby(test::LobbyWorld& w) {
  w.rt->scenes().LoadNow(LobbyScene::kBuildIndex);
  w.rt->Step();
  w.WaitForOverlay();
}

class TutorialsTest : public test::LobbyTest {
protected:
  void Done(bool lab) {
    Profile().SetTutFactory(1);
    Profile().SetTutGacha(1);
    Profile().SetIntToName("Tut1Gach", 1);
    if (lab) Profile().SetTutLab(1);
  }
  void Restart() { RestartLobby(*this); }
  TutorialBase* Shown(const engine::Ref<TutorialBase>& t) {
    TutorialBase* tut = t.Get();
    return tut && tut->gameObject().activeInHierarchy() ? tut : nullptr;
  }
  // Dismisses the speech once it is fully typed (the character types word by word).
  void Dismiss(TutorialBase& t) {
    Seconds(6);
    t.BtnHideNpc();
    Seconds(0.6);
  }
  void Press(TutorialBase& t) {
    ASSERT_TRUE(t.pointing()) << "step " << t.steps << " points at nothing";
    t.ClickBtn();
    Seconds(0.6);
  }
};

// The stones are topped up to 20 on the tutorial's first showing, once per profile: a lobby rebuilt
// before the tutorial ends shows it again but gives nothing more, and a larger balance is never lowered.
TEST(Tutorials, TowerTopsStonesUpOnce) {
  struct Case {
    int start, afterFirst, spent, afterRestart;
  } const cases[] = {
      {4, 20, 3, 3},    // topped up, then spent elsewhere: the rebuilt lobby gives nothing
      {0, 20, 20, 20},
      {50, 50, 50, 50},  // never lowered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    test::LobbyWorld w;
    w.SetZone(0, 50);
    w.Profile().SetTutFactory(1);
    w.Profile().SetTutGacha(1);
    w.Profile().SetTutLab(1);
    w.Profile().SetIntToName(Const::STONE, c.start);
    w.Start();
    ASSERT_EQ(w.o.gate->last.tutorial, TustorialLobby::Tutorial::Tower);
    EXPECT_EQ(w.Profile().GetIntToName(Const::STONE), c.afterFirst);
    w.Profile().SetIntToName(Const::STONE, c.spent);
    RestartLobby(w);
    ASSERT_EQ(w.o.gate->last.tutorial, TustorialLobby::Tutorial::Tower);
    EXPECT_EQ(w.Profile().GetIntToName(Const::STONE), c.afterRestart);
  }
}

// The lab tutorial run to its end, and again after a quit once slot 0 was open: the restarted one goes
// from the lab's tab straight to row 1, never pressing a slot's unlock again, and sets "TutLab".
TEST_F(TutorialsTest, LabRestartedAfterTheSlotNeverChargesAgain) {
  SetZone(0, 40);
  Done(false);
  Profile().SetCrystal(1000);
  Profile().SetPoison(500);
  Start();
  TutorialBase* lab = Shown(o.gate->tutLab);
  ASSERT_TRUE(lab);
  Dismiss(*lab);
  Press(*lab);  // tab 0
  Press(*lab);  // the lab's page
  Press(*lab);  // slot 0 opens
  EXPECT_EQ(Player().GetSlotLab(0).status, 1);
  EXPECT_FALSE(Profile().GetTutLab());
  const int crystals = Profile().GetCrystal(), poison = Profile().GetPoison();

  Restart();
  lab = Shown(o.gate->tutLab);
  ASSERT_TRUE(lab);
  Dismiss(*lab);
  Press(*lab);  // tab 0
  Press(*lab);  // the lab's page, then row 1
  Press(*lab);  // row 1's research starts
  EXPECT_TRUE(Profile().GetTutLab());
  EXPECT_FALSE(Shown(o.gate->tutLab));
  EXPECT_EQ(Profile().GetCrystal(), crystals);
  EXPECT_LT(Profile().GetPoison(), poison);
  EXPECT_EQ(Player().GetSlotLab(0).status, 2);  // researching
  EXPECT_EQ(Player().GetSlotLab(1).status, 0);  // the next slot stays locked
}

// Both gacha halves, each restarted after a quit in its middle: the first once its reward was taken,
// the second once its upgrade had begun and ended (level 1 charges instalments of its own). Neither
// the 35 crystals and 10 chests nor an instalment is paid twice.
TEST_F(TutorialsTest, GachaRestartedMidwayNeverPaysOrChargesTwice) {
  tables["Data Gacha"]["Data"].push_back(tables["Data Gacha"]["Data"].back());  // level 1 is not the last
  SetZone(0, 30);
  Profile().SetTutFactory(1);
  Start();
  TutorialBase* tut = Shown(o.gate->tutGacha);
  ASSERT_TRUE(tut);
  Dismiss(*tut);
  Seconds(0.5);  // the pop-up comes 0.3 s after the speech
  ASSERT_TRUE(o.reward->HasReward());
  Press(*tut);  // the reward is taken
  EXPECT_EQ(Profile().GetCrystal(), 35);
  EXPECT_EQ(Profile().GetChest(), 10);

  Restart();
  tut = Shown(o.gate->tutGacha);
  ASSERT_TRUE(tut);
  Dismiss(*tut);
  EXPECT_FALSE(o.reward->HasReward());
  for (int i = 0; i < 8; ++i) Press(*tut);  // tab 3, three pulls, two equips, two sales
  EXPECT_TRUE(Profile().GetTutGacha1());
  EXPECT_FALSE(Shown(o.gate->tutGacha));
  EXPECT_EQ(Profile().GetCrystal(), 35);
  EXPECT_EQ(Profile().GetChest(), 7);

  Restart();
  tut = Shown(o.gate->tutGacha);
  ASSERT_TRUE(tut);
  Dismiss(*tut);
  for (int i = 0; i < 4; ++i) Press(*tut);  // tab 3, the chest upgrade, one instalment, the upgrade
  const int crystals = Profile().GetCrystal();
  EXPECT_EQ(crystals, 25);
  EXPECT_FALSE(Profile().GetTutGacha());
  Pass(2 * 3600);  // the upgrade ends while the game is closed

  Restart();
  EXPECT_EQ(Profile().GetIndexLevelChest(), 1);
  tut = Shown(o.gate->tutGacha);
  ASSERT_TRUE(tut);
  Dismiss(*tut);
  Press(*tut);  // tab 3
  Press(*tut);  // the chest upgrade: nothing is left to do
  EXPECT_TRUE(Profile().GetTutGacha());
  EXPECT_FALSE(Shown(o.gate->tutGacha));
  EXPECT_EQ(Profile().GetCrystal(), crystals);
}

class SwitchedEvent : public EventSchedule {
public:
  bool on = false;
  bool isRunEvent() const override { return on; }
};

// An event that starts while the lobby is open shows its panel when the schedule announces it, under
// the start-up rule: no tutorial running, nothing else shown in this visit, once a run.
TEST(Tutorials, EventPanelFollowsTheScheduleAnnouncement) {
  struct Case {
    const char* what;
    bool rateOwed, towerTutorial, shownThisRun, shows;
  } const cases[] = {
      {"nothing shown at the start", false, false, false, true},
      {"the rating prompt was this visit's pop-up", true, false, false, false},
      {"a tutorial runs", false, true, false, false},
      {"already shown in this run", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::LobbyWorld w;
    w.SetZone(0, c.towerTutorial ? 50 : 12);
    GameProfile& p = w.Profile();
    p.SetTutFactory(1);
    p.SetTutGacha(1);
    p.SetTutLab(1);
    p.SetIntToName("Tut1Gach", 1);
    if (!c.towerTutorial) p.SetIntToName(Const::TUT_TOWER, 1);
    p.SetIntToName("ShowPopupFortresspack", 1);
    p.SetIntToName("ShowPopuppack1", 1);
    if (!c.rateOwed) p.SetIntToName("ShowPopupRate", 1);
    auto schedule = std::make_unique<SwitchedEvent>();
    SwitchedEvent& events = *schedule;
    EventSchedule::Install(std::move(schedule));
    w.gm->isShowFirstPopup = c.shownThisRun;
    w.Start();
    engine::GameObject& panelObject = w.rt->CreateObject("EventPanel");
    UIBase& panel = panelObject.AddComponent<UIBase>();
    panelObject.SetActive(false);
    w.o.gate->popupEvent = engine::Ref<UIBase>(&panel);

    events.on = true;
    events.CHECK_EVENT.Invoke();
    w.Frames(2);
    EXPECT_EQ(panelObject.activeSelf(), c.shows);
    EXPECT_EQ(w.gm->isShowFirstPopup, c.shows || c.shownThisRun);
  }
}

}  // namespace
}  // namespace idlefort
