#include "engine/platform/FrameStepper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Summed frame times can land exactly on a step boundary (six frames at 144 Hz and the starting half
// step make three steps): a boundary reached within rounding counts as reached.
constexpr double kRounding = 1e-9;  // seconds
}  // namespace

FrameStepper::FrameStepper(double step, int maxStepsPerFrame)
    : step_(step > 0 ? step : Clock::kFrameSeconds), maxSteps_(std::max(1, maxStepsPerFrame)), accumulator_(step_ * 0.5) {}

int FrameStepper::Add(double measuredSeconds) {
  if (measuredSeconds > 0) accumulator_ += measuredSeconds;
  const double due = std::floor((accumulator_ + kRounding) / step_);
  accumulator_ = std::max(0.0, accumulator_ - due * step_);
  const int steps = static_cast<int>(std::min(due, static_cast<double>(maxSteps_)));
  dropped_ += (due - steps) * step_;
  total_ += static_cast<uint64_t>(steps);
  return steps;
}

int FrameStepper::RunFrame(Runtime& rt, double measuredSeconds) {
  const int due = Add(measuredSeconds);
  int ran = 0;
  while (ran < due && !rt.quitRequested()) {
    rt.Step(step_, DrawPass::Skip);
    ++ran;
  }
  rt.Draw();
  return ran;
}

}  // namespace engine
