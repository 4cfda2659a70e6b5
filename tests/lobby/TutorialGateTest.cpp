// The lobby's feature gate and start-up decision as a table, and the first-battle tutorial played
// through the real lobby.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyFixture.h"
#include "lobby/RateController.h"
#include "lobby/TustorialLobby.h"
#include "lobby/TutorialPlay.h"

namespace idlefort {
namespace {

using T = TustorialLobby::Tutorial;
using P = TustorialLobby::Popup;

// Each row is passed straight to the static Decide, so no lobby is built and a failure here lies
// in the rules themselves. All four outcomes are checked in every row, because a rule for one can
// hold back another: a running tutorial, for example, leaves both the pop-up and the tickets out.
TEST(TutorialGate, DecidesTabsTutorialAndPopupFromBestWaveAndFlags) {
  struct Case {
    const char* what;
    TustorialLobby::Inputs in;
    // Indexed by tab. Across the rows index 2 is open throughout, 0 and 4 are open from the wave 3
    // row on, 3 is closed at 12 and open at 30, and 1 is closed at 40 and open at 50.
    std::array<bool, 5> tabs;
    T tutorial;
    // One value, so a visit gets at most one pop-up and the rows also fix the precedence: at wave
    // 30 pack 1 wins although the rating prompt is still unshown.
    P popup;
    bool tickets;
  };
  // The common starting point: first battle done, three pop-ups available and none marked as
  // shown. A row then states only its differences, so in(12) with the factory done expects the
  // fortress pack.
  auto in = [](int w) {
    TustorialLobby::Inputs i;
    i.bestWave = w;
    i.tutPlay = true;
    i.hasFortressPack = i.hasPack1 = i.hasRate = true;
    return i;
  };
  // Takes the inputs by value, so a row's edits touch its own copy and the result can stand
  // directly in the const table.
  auto with = [](TustorialLobby::Inputs i, auto f) {
    f(i);
    return i;
  };
  // Neighbouring rows often differ by one flag to isolate a rule: at wave 12 a running event with
  // a panel gives Event, and without the panel the same inputs give Rate.
  const Case cases[] = {
      {"fresh profile: the first battle only", with(in(0), [](auto& i) { i.tutPlay = false; i.ticketDay = 2; }),
       {false, false, true, false, false}, T::Play, P::None, false},
      {"best wave 0, first battle done: nothing else, not even tickets", with(in(0), [](auto& i) { i.ticketDay = 2; }),
       {false, false, true, false, false}, T::None, P::None, false},
      {"factory waits for a claimable milestone", in(3), {true, false, true, false, true}, T::None, P::None, false},
      {"factory with its milestone claimable", with(in(7), [](auto& i) { i.factoryMilestoneClaimable = true; }),
       {true, false, true, false, true}, T::Factory, P::None, false},
      {"wave 30, factory done: gacha, no pop-up", with(in(30), [](auto& i) { i.tutFactory = true; }),
       {true, false, true, true, true}, T::Gacha, P::None, false},
      {"wave 40: lab after gacha", with(in(40), [](auto& i) { i.tutFactory = i.tutGacha = true; }),
       {true, false, true, true, true}, T::Lab, P::None, false},
      {"wave 50: towers", with(in(50), [](auto& i) { i.tutFactory = i.tutGacha = i.tutLab = true; }),
       {true, true, true, true, true}, T::Tower, P::None, false},
      {"wave 12: the fortress pack once", with(in(12), [](auto& i) { i.tutFactory = true; }),
       {true, false, true, false, true}, T::None, P::FortressPack, false},
      {"wave 12, pack shown: the rating prompt", with(in(12), [](auto& i) { i.tutFactory = i.shownFortressPack = true; }),
       {true, false, true, false, true}, T::None, P::Rate, false},
      {"wave 12, both shown, tickets owed", with(in(12), [](auto& i) { i.tutFactory = i.shownFortressPack = i.shownRate = true; i.ticketDay = 1; }),
       {true, false, true, false, true}, T::None, P::None, true},
      {"wave 30, fortress shown: pack 1", with(in(30), [](auto& i) { i.tutFactory = i.tutGacha = i.shownFortressPack = true; }),
       {true, false, true, true, true}, T::None, P::Pack1, false},
      {"an event with a panel goes before the rating", with(in(12), [](auto& i) { i.tutFactory = i.shownFortressPack = true; i.eventRunning = i.hasEventPanel = true; }),
       {true, false, true, false, true}, T::None, P::Event, false},
      {"an event with nothing to show does not use the visit", with(in(12), [](auto& i) { i.tutFactory = i.shownFortressPack = true; i.eventRunning = true; }),
       {true, false, true, false, true}, T::None, P::Rate, false},
      {"a pop-up the lobby lacks is skipped", with(in(12), [](auto& i) { i.tutFactory = true; i.hasFortressPack = false; }),
       {true, false, true, false, true}, T::None, P::Rate, false},
      {"a tutorial holds back the tickets", with(in(7), [](auto& i) { i.factoryMilestoneClaimable = true; i.ticketDay = 3; }),
       {true, false, true, false, true}, T::Factory, P::None, false},
  };
  for (const Case& c : cases) {
    const TustorialLobby::Decision d = TustorialLobby::Decide(c.in);
    // EXPECT rather than ASSERT, so one wrong field hides neither the others nor the later rows;
    // the row's text tells which case failed.
    EXPECT_EQ(d.tabOpen, c.tabs) << c.what;
    EXPECT_EQ(d.tutorial, c.tutorial) << c.what;
    EXPECT_EQ(d.popup, c.popup) << c.what;
    EXPECT_EQ(d.tickets, c.tickets) << c.what;
  }
}

class TutorialLobbyTest : public test::LobbyTest {};

TEST_F(TutorialLobbyTest, AFreshProfileIsLedToItsFirstBattle) {
  // Set before Start, because the gate's decision is read as soon as Start returns.
  firstBattleTutorial = true;
  Start();
  ASSERT_NE(o.gate, nullptr);
  EXPECT_EQ(o.gate->last.tutorial, T::Play);
  Seconds(1.5);  // the spotlight closes in over a second
  TutorialPlay* play = o.lobby->runtime().FindFirst<TutorialPlay>();
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->pointing());
  EXPECT_EQ(Play("tap BtnPlay\nwait 0.5\n"), "");
  // With this flag saved the tutorial is not due again: the table's second row, also at best wave
  // 0, expects None.
  EXPECT_TRUE(Profile().GetTutPlay());
  EXPECT_EQ(rt->scenes().activeIndex(), BattleScene::kBuildIndex);
}

TEST_F(TutorialLobbyTest, TheRatingPromptOpensOnceAndTabsFollowTheGate) {
  // Wave 12 with the factory done and the fortress pack shown matches a table row, leaving the
  // rating prompt as the one pop-up due.
  SetZone(0, 12);
  Profile().SetTutPlay();
  Profile().SetTutFactory(1);
  Profile().SetIntToName("ShowPopupFortresspack", 1);
  Start();
  EXPECT_EQ(o.gate->last.popup, P::Rate);
  EXPECT_TRUE(o.rate->gameObject().activeSelf());
  // The mark is already saved while the prompt is still open, without any answer to it; the second
  // visit below depends on that.
  EXPECT_EQ(Profile().GetIntToName("ShowPopupRate"), 1);
  auto* tab2 = o.tabBar->FindChild("BtnTab2")->GetComponent<engine::Button>();
  EXPECT_TRUE(tab2->interactable);
  EXPECT_FALSE(o.tabBar->FindChild("BtnTab2/Lock")->activeSelf());

  rt->scenes().LoadNow(LobbyScene::kBuildIndex);  // the next visit
  rt->Step();
  WaitForOverlay();
  EXPECT_EQ(o.gate->last.popup, P::None);
  EXPECT_FALSE(o.rate->gameObject().activeSelf());
}

}  // namespace
}  // namespace idlefort
