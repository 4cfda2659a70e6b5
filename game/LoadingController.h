#pragma once
// The lobby's loading overlay. On the first load of the run the bar runs from 0 to 0.9 over 7 s while,
// from the first second on, it looks once a second (7 times) for an app-open ad: as soon as one is
// ready the ad shows, and half a second later the overlay finishes; with none, it finishes half a
// second after the last look. Finishing fills the bar to 1 over 0.5 s and hides the overlay. Any later
// load waits three frames (assets and memory are released between them), then fills the bar over
// 1.5 s along `curveLoading`. The percentage reads floor(value × 100) followed by "%". All of it runs
// on real time, so a paused or slowed game does not hold the overlay.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class Image;
class Text;
class GameObject;
}  // namespace engine

namespace idlefort {

// A full-screen loading backdrop under `canvas` (an object called `name`) with an empty bar; returns the
// bar's fill image (its object's grandparent is the backdrop).
engine::Image& BuildLoadingScreen(engine::GameObject& canvas, const char* name);

// Looks for an app-open ad a second after it starts and then once a second, `looks` times in all; the
// first time one is ready it runs `onAd` (which stops the bar) and shows the ad. Half a second after
// the ad, or after the last look, it runs `then`. Real time.
engine::Routine WaitForAppOpenAd(int looks, std::function<void()> onAd, std::function<void()> then);

class LoadingController : public engine::Cloneable<LoadingController> {
public:
  struct Timing {
    static constexpr double kFirstBarSeconds = 7;
    static constexpr float kFirstBarTarget = 0.9f;
    static constexpr double kFirstLookAfter = 1;
    static constexpr int kLooks = 7;
    static constexpr double kLookEvery = 1;
    static constexpr double kAfterAdSeconds = 0.5;
    static constexpr double kFillSeconds = 0.5;
    static constexpr double kLaterBarSeconds = 1.5;
  };

  // Designer-set.
  engine::Ref<engine::Image> process;      // the bar (its fill amount, 0 to 1)
  engine::Ref<engine::Text> _textPercent;
  engine::Curve curveLoading = engine::Curve::EaseInOut01();

  float value() const { return value_; }
  bool running() const { return running_; }

  // Builds the overlay (shown) under `canvas`, drawn above the scene's other screens.
  static LoadingController& Create(engine::GameObject& canvas);

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Run();
  void Set(float v);
  void Finish(double seconds);
  float value_ = 0;
  bool running_ = false;
  engine::Tween bar_;
};

}  // namespace idlefort
