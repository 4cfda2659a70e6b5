#pragma once
// The windowed loop's clock: turns the measured real time of each presented frame into whole game
// frames of a fixed step (1/60 s), so the game plays the same at 30, 60 or 144 frames per second —
// every game frame is the frame the headless runs and the tests step.
//
// Each presented frame adds its measured time to an accumulator; every whole step in it becomes one
// game frame, and the remainder waits for the next presented frame. A presented frame may therefore
// run two game frames (a 30 Hz display) or none (a 144 Hz one). A stall (a slow frame, the window
// dragged, the app resumed) would ask for many frames at once; the catch-up cap runs at most
// maxStepsPerFrame of them and drops the rest, so a slow device slows the game down instead of
// spiralling into ever longer frames.
//
// The accumulator starts half a step full. A display that presents a whole number of steps per frame
// with some jitter (vsync at 60 Hz: 16.2 ms, 17.1 ms, ...) then keeps its remainder mid-way between
// two step boundaries and runs the same number of game frames every time, instead of alternating
// between none and two.
//
// No SDL here: tests drive it with made-up frame times.
#include <cstdint>

#include "engine/core/Clock.h"

namespace engine {

class Runtime;

class FrameStepper {
public:
  static constexpr int kDefaultMaxStepsPerFrame = 4;  // keeps full speed down to 15 presented fps

  // `step` in seconds (> 0); `maxStepsPerFrame` at least 1.
  explicit FrameStepper(double step = Clock::kFrameSeconds, int maxStepsPerFrame = kDefaultMaxStepsPerFrame);

  // Adds one presented frame's measured real seconds (negative counts as 0) and returns the game
  // frames now due, at most maxStepsPerFrame; whole steps beyond the cap are dropped, a remainder
  // below one step is kept.
  int Add(double measuredSeconds);

  // One presented frame of the windowed loop: steps the runtime by the game frames now due, each a
  // Step(step, DrawPass::Skip) (stopping early when the game asks to quit), then draws once with
  // Draw(). Input queued since the last game frame reaches the first of them; with none due it waits
  // for the next. Returns the game frames run.
  int RunFrame(Runtime& rt, double measuredSeconds);

  double step() const { return step_; }
  int maxStepsPerFrame() const { return maxSteps_; }
  double pendingSeconds() const { return accumulator_; }  // toward the next game frame
  double droppedSeconds() const { return dropped_; }      // given up to the cap, in total
  uint64_t totalSteps() const { return total_; }          // game frames handed out, in total

private:
  double step_;
  int maxSteps_;
  double accumulator_;
  double dropped_ = 0;
  uint64_t total_ = 0;
};

}  // namespace engine
