// The windowed loop's fixed step: presented frames of any length become whole 1/60 s game frames,
// stalls are capped, every presented frame draws once, and input reaches the game exactly once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/platform/FrameStepper.h"

namespace engine {
namespace {

constexpr double kStep = Clock::kFrameSeconds;

TEST(FrameStepper, PresentedFramesBecomeWholeGameFrames) {
  struct Case {
    const char* name;
    std::vector<double> frames;  // measured seconds of each presented frame
    std::vector<int> steps;      // game frames each one runs
    double dropped = 0;          // seconds given up to the cap of 4
  };
  const Case cases[] = {
      {"60 Hz", {kStep, kStep, kStep, kStep}, {1, 1, 1, 1}},
      {"30 Hz", {2 * kStep, 2 * kStep, 2 * kStep}, {2, 2, 2}},
      {"120 Hz", {kStep / 2, kStep / 2, kStep / 2, kStep / 2}, {1, 0, 1, 0}},
      {"60 Hz with vsync jitter", {0.0162, 0.0171, 0.0165, 0.0170, 0.0163, 0.0169}, {1, 1, 1, 1, 1, 1}},
      {"a stall is capped, its remainder kept", {1.0, kStep, kStep}, {4, 1, 1}, 56 * kStep},
      {"time never runs backwards", {-1.0, kStep / 4, kStep / 4}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    FrameStepper stepper;
    std::vector<int> steps;
    for (double f : c.frames) steps.push_back(stepper.Add(f));
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_NEAR(stepper.droppedSeconds(), c.dropped, 1e-9) << c.name;
  }
}

// Counts what the frame does: game frames (the modules' BeforeUpdate), draws, and whether each game
// frame was a fixed step.
class FrameProbe : public RuntimeModule {
public:
  int steps = 0, draws = 0, otherDeltas = 0;
  void BeforeUpdate(Runtime& rt) override {
    ++steps;
    if (rt.clock().unscaledDeltaTime() != kStep) ++otherDeltas;
  }
  void Draw(Runtime&) override { ++draws; }
};

class ClickCounter : public Cloneable<ClickCounter> {
public:
  int clicks = 0;
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

TEST(FrameStepper, AnyRateRunsTheSameGameFramesDrawsOncePerFrameAndDeliversEachTapOnce) {
  for (int hz : {30, 60, 144}) {
    Runtime rt(1);
    rt.AddModule(std::make_unique<InputModule>());
    auto probe = std::make_unique<FrameProbe>();
    FrameProbe& frames = *probe;
    rt.AddModule(std::move(probe));
    ClickCounter& target = rt.CreateObject("Target").AddComponent<ClickCounter>();
    Input::SetWorldPicker([&target](Vec2) { return &target.gameObject(); });

    FrameStepper stepper;
    const int presented = 3 * hz;  // three seconds
    int ran = 0;
    for (int i = 0; i < presented; ++i) {
      Input::InjectPointer(PointerAction::Down, {360, 640});
      Input::InjectPointer(PointerAction::Up, {360, 640});
      ran += stepper.RunFrame(rt, 1.0 / hz);
    }
    EXPECT_EQ(ran, 180) << hz << " Hz";
    EXPECT_EQ(frames.steps, 180) << hz << " Hz";
    EXPECT_EQ(frames.otherDeltas, 0) << hz << " Hz";
    EXPECT_NEAR(rt.clock().time(), 3.0, 1e-9) << hz << " Hz";
    EXPECT_EQ(frames.draws, presented) << hz << " Hz: one draw per presented frame, none inside a step";
    // A tap of a frame with no game frame waits for the next one; a frame with two delivers it once.
    // The last frame's tap at 144 Hz may still be waiting.
    EXPECT_NEAR(target.clicks, presented, hz > 60 ? 1 : 0) << hz << " Hz";
  }
}

TEST(FrameStepper, QuittingEndsThePresentedFrameEarly) {
  class Quitter : public Cloneable<Quitter> {
  public:
    void Update() override { runtime().Quit(); }
  };
  Runtime rt(1);
  rt.CreateObject("Quitter").AddComponent<Quitter>();
  FrameStepper stepper;
  EXPECT_EQ(stepper.RunFrame(rt, 3 * kStep), 1);  // three were due
  EXPECT_EQ(rt.clock().frameCount(), 1u);
}

}  // namespace
}  // namespace engine
