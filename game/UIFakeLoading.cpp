/*
 * Drives a loading overlay whose bar has one tween at a time. Show() starts the first fill and a
 * routine side by side; the routine's last callback starts the final fill, which ends in Close().
 * Hide() takes a shorter path that does not run the end callback. Callbacks are stored or moved so
 * that each showing has its own.
 */
#include "game/UIFakeLoading.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/LoadingController.h"

namespace idlefort {

void UIFakeLoading::OnCloned(const engine::CloneMap& map) { _imgBar = map.Map(_imgBar); }

UIFakeLoading& UIFakeLoading::Create(engine::GameObject& canvas) {
  engine::Image& fill = BuildLoadingScreen(canvas, "FakeLoading");
  // The overlay's root is two levels above the fill image, so this depends on the hierarchy
  // BuildLoadingScreen makes.
  engine::GameObject& root = *fill.gameObject().parent()->parent();
  root.SetActive(false);
  UIFakeLoading& f = root.AddComponent<UIFakeLoading>();
  f._imgBar = engine::Ref<engine::Image>(&fill);
  return f;
}

float UIFakeLoading::fill() const {
  const engine::Image* bar = _imgBar.Get();
  return bar ? bar->fillAmount : 0;
}

void UIFakeLoading::Fill(float to, double seconds, std::function<void()> then) {
  // Stops the previous fill first, so two tweens never write the same bar.
  bar_.Kill();
  engine::Image* bar = _imgBar.Get();
  if (!bar) {
    // Without a bar the follow-up runs at once, so closing does not depend on the image being
    // there.
    if (then) then();
    return;
  }
  // The tween holds a handle, not the raw pointer, because the image may be destroyed while the
  // fill runs.
  engine::Ref<engine::Image> ref(bar);
  bar_ = engine::tween::To([ref] { return ref ? ref->fillAmount : 0.0f; },
                           [ref](float v) {
                             if (ref) ref->fillAmount = v;
                           },
                           to, seconds)
             .SetEase(_easeLoading)
             .SetRealTime()
             .SetTarget(gameObject());
  if (then) bar_.OnComplete(std::move(then));
}

void UIFakeLoading::ShowNotHide() {
  gameObject().SetActive(true);
  if (engine::Image* bar = _imgBar.Get()) bar->fillAmount = 0;
}

void UIFakeLoading::Show(std::function<void()> actionStart, std::function<void()> actionEnd) {
  _actionEnd = std::move(actionEnd);
  ShowNotHide();
  if (actionStart) actionStart();
  // Nothing follows this fill: the bar waits at its first target until the routine below moves it
  // on.
  Fill(LoadingController::Timing::kFirstBarTarget, _timeLoading, nullptr);
  look_.Stop();
  look_ = StartRoutine(WaitForAppOpenAd(
      _timeLoading, [this] { bar_.Kill(); },
      [this] { Fill(1, LoadingController::Timing::kFillSeconds, [this] { Close(); }); }));
}

void UIFakeLoading::Hide() {
  Fill(1, _timeLoading, [this] {
    if (engine::Image* bar = _imgBar.Get()) bar->fillAmount = 1;
    gameObject().SetActive(false);
  });
}

void UIFakeLoading::Close() {
  // Moved out and cleared before the call, so `end` may call Show() again without its new callback
  // being overwritten.
  std::function<void()> end = std::move(_actionEnd);
  _actionEnd = nullptr;
  gameObject().SetActive(false);
  if (end) end();
}

void UIFakeLoading::OnHide() {
  bar_.Kill();
  look_.Stop();
  if (engine::Image* bar = _imgBar.Get()) bar->fillAmount = 0;
}

}  // namespace idlefort
