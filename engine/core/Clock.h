#pragma once
// Frame time. Game time is real time multiplied by the global time scale; both are summed in double
// precision because the game runs scales as small as 1e-8.
#include <cstdint>

namespace engine {

class Clock {
public:
  // Advances one frame by the given real seconds.
  void Advance(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++frame_;
    realDelta_ = realDelta;
    gameDelta_ = realDelta * timeScale_;
    realTime_ += realDelta_;
    gameTime_ += gameDelta_;
  }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
  double deltaTime() const { return gameDelta_; }          // game seconds of this frame
  double unscaledDeltaTime() const { return realDelta_; }  // real seconds of this frame
  double time() const { return gameTime_; }                // game seconds since start
  double realTime() const { return realTime_; }            // real seconds since start
  uint64_t frameCount() const { return frame_; }

  static constexpr int kTargetFrameRate = 60;
  static constexpr double kFrameSeconds = 1.0 / kTargetFrameRate;

private:
  uint64_t frame_ = 0;
  double timeScale_ = 1;
  double realDelta_ = 0, gameDelta_ = 0;
  double realTime_ = 0, gameTime_ = 0;
};

}  // namespace engine
