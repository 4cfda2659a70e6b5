// Timed routines: waits in game and real time, the time scale, stopping, and one resume per frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

// Starts coroutines on this empty behaviour and counts the frames until they go on. StartRoutine
// runs a body at once up to its first wait; after that a Step resumes it at most once, on game
// time that follows the time scale or on real time that ignores it. The bodies report through
// references to the test's own variables, so a routine that was stopped shows as a flag that stays
// false, and RunningCount shows that nothing is left behind.
struct Host : engine::Cloneable<Host> {};

class RoutineTest : public ::testing::Test {
protected:
  engine::Runtime rt{1};
  Host& host = rt.CreateObject("host").AddComponent<Host>();

  // Steps frames of 1/60 s until `done` or the limit; returns frames stepped.
  int StepUntil(const bool& done, int limit = 100000) {
    int n = 0;
    // The flag is a reference to the one the routine sets, so each pass reads it afresh; the limit
    // ends the loop if the wait never finishes.
    while (!done && n < limit) {
      rt.Step(1.0 / 60);
      ++n;
    }
    return n;
  }
};

// The coroutine keeps the flag as a reference across its wait, so the caller's variable must
// outlive the routine; the seconds are copied into the coroutine.
engine::Routine WaitGame(double s, bool& done) {
  co_await engine::WaitSeconds(s);
  done = true;
}

engine::Routine WaitReal(double s, bool& done) {
  co_await engine::WaitRealSeconds(s);
  done = true;
}

struct WaitCase {
  const char* name;
  double scale;
  double seconds;
  bool real;
  // Both bounds are included. The spare frame allows for rounding when sixtieths are added up: one
  // game second at scale 2 is 0.5 s of frames, so 30 or 31.
  int minFrames, maxFrames;
};

TEST_F(RoutineTest, WaitsFollowTheTimeScaleOrNot) {
  const WaitCase cases[] = {
      {"one game second", 1, 1, false, 60, 61},
      {"one game second at double speed", 2, 1, false, 30, 31},
      {"tiny wait at tiny scale takes about a real second", 1e-8, 1e-8, false, 59, 61},
      {"real wait ignores scale 0", 0, 0.5, true, 30, 31},
      {"real wait ignores scale 3", 3, 0.5, true, 30, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A runtime for each case, so that neither the scale nor the time passed carries over to the
    // next.
    engine::Runtime local(1);
    auto& h = local.CreateObject("h").AddComponent<Host>();
    // The wait must therefore count from its own start, not from zero. In the tiny case a frame
    // adds only about 1.7e-10 s of game time, and some 60 of them make up the 1e-8 s.
    local.Step();  // some game time has passed already
    local.SetTimeScale(c.scale);
    bool done = false;
    h.StartRoutine(c.real ? WaitReal(c.seconds, done) : WaitGame(c.seconds, done));
    int frames = 0;
    // The cap lies far above the largest maxFrames, so a wait that never ends fails the check
    // below instead of hanging the test.
    while (!done && frames < 1000) {
      local.Step(1.0 / 60);
      ++frames;
    }
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
  }
}

TEST_F(RoutineTest, ScaleZeroFreezesGameWaits) {
  bool done = false;
  rt.SetTimeScale(0);
  host.StartRoutine(WaitGame(0.1, done));
  for (int i = 0; i < 600; ++i) rt.Step();
  EXPECT_FALSE(done);
  rt.SetTimeScale(1);
  // None of the wait was used up while frozen: 0.1 s takes about 6 frames of 1/60 s, so 10 are
  // enough.
  StepUntil(done, 10);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndZeroWaitStillYieldsAFrame) {
  std::vector<int> marks;
  // The vector comes in as a parameter because a coroutine keeps its parameters in its own frame,
  // whereas captures stay in the lambda object and are lost if that goes first.
  auto r = [](std::vector<int>& m) -> engine::Routine {
    m.push_back(1);
    co_await engine::WaitSeconds(0);
    m.push_back(2);
    co_await engine::NextFrame{};
    m.push_back(3);
  };
  host.StartRoutine(r(marks));
  EXPECT_EQ(marks, (std::vector<int>{1}));
  rt.Step();
  EXPECT_EQ(marks, (std::vector<int>{1, 2}));
  rt.Step();
  EXPECT_EQ(marks, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, ResumesAtMostOncePerFrameAfterALongFrame) {
  int ticks = 0;
  auto r = [](int& t) -> engine::Routine {
    for (;;) {
      co_await engine::WaitSeconds(0.1);
      ++t;
    }
  };
  host.StartRoutine(r(ticks));
  rt.Step(5.0);  // fifty waits' worth of time in one frame
  EXPECT_EQ(ticks, 1);
  rt.Step(1.0 / 60);
  EXPECT_EQ(ticks, 1);  // the next wait began in the long frame and needs its own 0.1 s
}

TEST_F(RoutineTest, StopByHandleAndHidingStopsAll) {
  bool a = false, b = false;
  engine::RoutineHandle ha = host.StartRoutine(WaitGame(0.1, a));
  // An equal wait that is not stopped: it shows that the handle ends its own routine and leaves
  // the others of the same host alone.
  host.StartRoutine(WaitGame(0.1, b));
  EXPECT_TRUE(ha.Running());
  ha.Stop();
  EXPECT_FALSE(ha.Running());
  ha.Stop();  // stale: nothing happens
  rt.Step(0.2);
  rt.Step(0.2);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);

  bool c = false;
  host.StartRoutine(WaitGame(0.1, c));
  host.gameObject().SetActive(false);
  // Showing the object again does not bring back the routine that hiding it stopped.
  host.gameObject().SetActive(true);
  rt.Step(0.2);
  rt.Step(0.2);
  EXPECT_FALSE(c);
  EXPECT_EQ(rt.routines().RunningCount(), 0u);
  // A hidden behaviour cannot start one.
  host.gameObject().SetActive(false);
  EXPECT_FALSE(host.StartRoutine(WaitGame(0.1, c)).Running());
}

TEST_F(RoutineTest, RoutineThatHidesItsOwnObjectStopsSafely) {
  int after = 0;
  // The stop arrives while this body is still running. Its frame has to stay alive until the next
  // wait, since the increment after SetActive still uses the reference kept there.
  auto r = [](Host& h, int& a) -> engine::Routine {
    co_await engine::NextFrame{};
    h.gameObject().SetActive(false);  // stops this very routine
    ++a;
    co_await engine::NextFrame{};
    ++a;
  };
  host.StartRoutine(r(host, after));
  rt.Step();
  rt.Step();
  rt.Step();
  EXPECT_EQ(after, 1);  // ran on to its next wait, then never again
  EXPECT_EQ(rt.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DestroyedOwnerStopsItsRoutines) {
  bool done = false;
  host.StartRoutine(WaitGame(0.05, done));
  rt.Destroy(host.gameObject());
  // The sub-routine test below gets through the same 0.05 s in five such frames, so ten would have
  // let this wait finish.
  for (int i = 0; i < 10; ++i) rt.Step();
  EXPECT_FALSE(done);
  EXPECT_EQ(rt.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, SubRoutineRunsInlineAndContinuesItsParent) {
  std::vector<int> marks;
  auto child = [](std::vector<int>& m) -> engine::Routine {
    m.push_back(2);
    co_await engine::WaitSeconds(0.05);
    m.push_back(3);
  };
  // The copy of child is held in this lambda object, which lives until the test ends, so it is
  // still there when the body calls it.
  auto parent = [child](std::vector<int>& m) -> engine::Routine {
    m.push_back(1);
    // Awaiting the child runs it on the spot up to its own wait, so 1 and 2 are there before any
    // frame; the 4 follows once the child has ended.
    co_await child(m);
    m.push_back(4);
  };
  host.StartRoutine(parent(marks));
  EXPECT_EQ(marks, (std::vector<int>{1, 2}));
  for (int i = 0; i < 5; ++i) rt.Step();
  EXPECT_EQ(marks, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, EndOfFrameAndWaitUntil) {
  bool flag = false, done = false;
  // No frame has this number, so it stands for "not run yet".
  int endSeen = -1;
  auto a = [](bool& f, bool& d) -> engine::Routine {
    // The condition reads the test's own flag through a reference, so a change made between frames
    // is seen in the next one.
    co_await engine::WaitUntil([&f] { return f; });
    d = true;
  };
  auto b = [](engine::Runtime& r, int& seen) -> engine::Routine {
    co_await engine::EndOfFrame{};
    seen = static_cast<int>(r.clock().frameCount());
  };
  host.StartRoutine(a(flag, done));
  rt.Step();
  host.StartRoutine(b(rt, endSeen));
  rt.Step();
  EXPECT_EQ(endSeen, 2);  // started between frames: ends with the next frame
  EXPECT_FALSE(done);
  flag = true;
  rt.Step();
  EXPECT_TRUE(done);
}

}  // namespace
