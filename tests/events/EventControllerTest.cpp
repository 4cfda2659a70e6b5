// The seasonal schedule: inclusive window edges, the master switch, a new schedule closing a running
// window, each change announced once on its own event, unusable texts never running, and the whole
// controller following the wall clock on the real-time tick inside a lobby.
#include <gtest/gtest.h>

#include "core/EventName.h"
#include "core/KSEventManager.h"
#include "core/Tick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "events/EventController.h"
#include "events/SeasonEvents.h"
#include "lobby/LobbyFixture.h"

namespace idlefort {
namespace {

constexpr int64_t kStart = 1'798'070'400;  // 2026-12-24 00:00 UTC
constexpr int64_t kEnd = kStart + 86400;

struct Counts {
  int first = 0, second = 0, seasons = 0;
};

void CountAnnouncements(EventController& c, const engine::GameObject& owner, Counts& n) {
  c.CHECK_EVENT.AddListener(owner, [&n] { ++n.first; });
  c.CHECK_EVENT_2.AddListener(owner, [&n] { ++n.second; });
  c.CHECK_SEASONS.AddListener(owner, [&n] { ++n.seasons; });
}

TEST(EventControllerTest, WindowEdgesAndAnnouncements) {
  engine::Runtime rt{1};
  engine::GameObject& owner = rt.CreateObject("Lobby");
  struct Step {
    int64_t now;
    bool running;
    int announcements;  // total so far
  };
  const Step steps[] = {
      {kStart - 1, false, 0}, {kStart, true, 1}, {kStart + 10, true, 1}, {kEnd, true, 1},
      {kEnd + 1, false, 2},   {kEnd + 2, false, 2},
  };
  for (SeasonEvent e : {SeasonEvent::Valentine, SeasonEvent::NewYear, SeasonEvent::Christmas}) {
    EventController c;
    Counts n;
    CountAnnouncements(c, owner, n);
    c.SetSchedule(e, {kEnd, kStart, 0, true});
    for (const Step& s : steps) {
      c.Check(s.now);
      EXPECT_EQ(c.IsRunning(e), s.running) << static_cast<int>(e) << " at " << s.now - kStart;
      const int mine = e == SeasonEvent::Valentine ? n.first : e == SeasonEvent::NewYear ? n.second : n.seasons;
      EXPECT_EQ(mine, s.announcements) << static_cast<int>(e) << " at " << s.now - kStart;
      EXPECT_EQ(n.first + n.second + n.seasons, s.announcements) << "another event's announcement was raised";
    }
    EXPECT_FALSE(c.IsRunning(SeasonEvent::BlackFriday));
  }
  EXPECT_TRUE(EventController{}.isRunEvent() == false);
}

TEST(EventControllerTest, SwitchOffAndANewScheduleClosingTheWindow) {
  engine::Runtime rt{1};
  engine::GameObject& owner = rt.CreateObject("Lobby");
  EventController c;
  Counts n;
  CountAnnouncements(c, owner, n);
  c.SetSchedule(SeasonEvent::Valentine, {kEnd, kStart, 0, false});  // IsOn false: never, whatever the times
  c.Check(kStart + 5);
  EXPECT_FALSE(c.isRunEvent());
  c.SetSchedule(SeasonEvent::Valentine, {kEnd, kStart, 0, true});
  c.Check(kStart + 6);
  EXPECT_TRUE(c.isRunEvent());
  c.SetSchedule(SeasonEvent::Valentine, {kStart + 6, kStart, 0, true});  // the new schedule ends the window
  c.Check(kStart + 7);
  EXPECT_FALSE(c.isRunEvent());
  EXPECT_EQ(n.first, 2);
}

TEST(EventControllerTest, UnusableTextsNeverRun) {
  const InfoTimeEvent good = EventController::Parse(R"({"TimeEnd":20,"TimeStart":10,"Season":1,"IsOn":true})");
  EXPECT_TRUE(EventController::IsActive(good, 15));
  EXPECT_EQ(EventController::Parse(EventController::ToJson(good)).TimeEnd, 20);
  const char* bad[] = {
      "", "{", "[1,2]", "null", "17", R"("text")",
      R"({"TimeEnd":"20","TimeStart":10,"IsOn":true})",   // a time as text
      R"({"TimeEnd":20,"TimeStart":10.5,"IsOn":true})",   // a fraction
      R"({"TimeEnd":20,"TimeStart":10,"IsOn":"true"})",   // the switch as text
      R"({"TimeEnd":20,"TimeStart":10,"IsOn":true,"Season":[]})",
      R"({"TimeEnd":20,"TimeStart":10})",                  // no switch: off
      R"({"TimeEnd":10,"TimeStart":20,"IsOn":true})",      // an empty window
  };
  for (const char* text : bad) {
    const InfoTimeEvent info = EventController::Parse(text);
    for (int64_t now : {0, 10, 15, 20}) EXPECT_FALSE(EventController::IsActive(info, now)) << text;
  }
}

// The installed controller in a lobby: the default schedules are long past; a remote schedule that
// arrives with the fetch opens the window at the next tick, and the window's end closes it.
class EventScheduleLobbyTest : public test::LobbyTest {};

TEST_F(EventScheduleLobbyTest, FollowsTheRemoteValuesAndTheTick) {
  now = kStart + 100;
  scenario.remoteConfig.delay = 3;
  scenario.remoteConfig.values["td_time_event_christmas"] =
      EventController::ToJson({kStart + 200, kStart, 0, true});
  Prepare();
  EventController& c = EventController::Install(*gm);
  EXPECT_EQ(&c, &EventController::Install(*gm)) << "one controller per manager";
  events::Setup(*gm);
  Counts n;
  CountAnnouncements(c, gm->gameObject(), n);  // an owner that survives the scene load
  EXPECT_FALSE(c.IsRunning(SeasonEvent::Christmas)) << "no window before the remote values";
  Start();
  EXPECT_FALSE(c.isRunEvent()) << "the built-in windows are in 2024";
  EXPECT_FALSE(c.IsRunning(SeasonEvent::Christmas));
  Seconds(5);  // the values arrive after 3 s; the next tick applies them
  EXPECT_TRUE(c.IsRunning(SeasonEvent::Christmas));
  EXPECT_EQ(n.seasons, 1);
  Pass(200);
  EXPECT_FALSE(c.IsRunning(SeasonEvent::Christmas));
  EXPECT_EQ(n.seasons, 2);
}

}  // namespace
}  // namespace idlefort
