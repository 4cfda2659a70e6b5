#pragma once
// The service root's loading overlay, ready for a start-game loading screen (nothing opens it yet).
// Show(start, end) shows it, runs `start`, fills the bar from 0 to 0.9 over `_timeLoading` s while
// looking `_timeLoading` times for an app-open ad (as the lobby's overlay does), then fills to 1 over
// 0.5 s, hides and runs `end`. Hide() fills from 0 to 1 over `_timeLoading` s and hides. ShowNotHide()
// shows it with an empty bar. Every fill uses `_easeLoading`, on real time; a hidden overlay's bar is 0
// and its animations are stopped.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace idlefort {

class UIFakeLoading : public engine::Cloneable<UIFakeLoading> {
public:
  // Designer-set.
  engine::Ref<engine::Image> _imgBar;
  int _timeLoading = 3;  // seconds
  engine::Ease _easeLoading = engine::Ease::Linear;

  void SetTime(int timeLoading) { _timeLoading = timeLoading; }
  void ShowNotHide();
  void Show(std::function<void()> actionStart, std::function<void()> actionEnd);
  void Hide();

  float fill() const;
  // Builds the overlay (hidden) under `canvas`.
  static UIFakeLoading& Create(engine::GameObject& canvas);

  void OnCloned(const engine::CloneMap& map) override;
  void OnHide() override;

private:
  void Fill(float to, double seconds, std::function<void()> then);
  void Close();
  std::function<void()> _actionEnd;
  engine::Tween bar_;
  engine::RoutineHandle look_;
};

}  // namespace idlefort
