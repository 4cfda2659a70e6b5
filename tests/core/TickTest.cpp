// The once-a-second ticks: real time and game time, the frame that raises adding nothing, listeners
// dropped with their owner.
#include <gtest/gtest.h>

#include "core/Tick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace idlefort {
namespace {

TEST(TickTest, RaisesAfterMoreThanASecondOfItsOwnTime) {
  struct Case {
    double timeScale, frameSeconds;
    int frames, realTicks, gameTicks;
  };
  const Case cases[] = {
      // 0.25 s frames: the counter reads 1.0 after four (not above 1), 1.25 after five, and the sixth
      // frame raises and adds nothing, so a tick every 6 frames (1.5 s).
      {1, 0.25, 12, 2, 2},
      {1, 0.25, 11, 1, 1},
      {2, 0.25, 12, 2, 3},  // game time runs twice as fast: every 4 frames
      {0, 0.25, 12, 2, 0},  // paused: only real time ticks
      {1, 1.0 / 60, 124, 2, 2},  // 62 frames at 60 a second
      {1, 1.0 / 60, 123, 1, 1},
  };
  for (const Case& c : cases) {
    engine::Runtime rt{1};
    rt.CreateObject("Tick").AddComponent<Tick>();
    engine::GameObject& screen = rt.CreateObject("Countdown");
    int real = 0, game = 0;
    Tick::TICK_UPDATE_TIME().AddListener(screen, [&] { ++real; });
    Tick::TICK_UPDATE_TIME_SCALE().AddListener(screen, [&] { ++game; });
    rt.SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) rt.Step(c.frameSeconds);
    EXPECT_EQ(real, c.realTicks) << "scale " << c.timeScale << ", " << c.frames << " frames of " << c.frameSeconds;
    EXPECT_EQ(game, c.gameTicks) << "scale " << c.timeScale << ", " << c.frames << " frames of " << c.frameSeconds;
  }
}

TEST(TickTest, ADestroyedScreenIsNoLongerCalled) {
  engine::Runtime rt{1};
  rt.CreateObject("Tick").AddComponent<Tick>();
  engine::GameObject& kept = rt.CreateObject("Kept");
  engine::GameObject& closed = rt.CreateObject("Closed");
  int keptCalls = 0, closedCalls = 0;
  Tick::TICK_UPDATE_TIME().AddListener(kept, [&] { ++keptCalls; });
  Tick::TICK_UPDATE_TIME().AddListener(closed, [&] { ++closedCalls; });
  for (int i = 0; i < 6; ++i) rt.Step(0.25);
  rt.Destroy(closed);
  for (int i = 0; i < 6; ++i) rt.Step(0.25);
  EXPECT_EQ(keptCalls, 2);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_EQ(Tick::TICK_UPDATE_TIME().ListenerCount(), 1u);
}

}  // namespace
}  // namespace idlefort
