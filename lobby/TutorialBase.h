#pragma once
// What every lobby tutorial shares: the spotlight that dims everything but a circle around the control
// it points at, an invisible button laid over that control (its press is the tutorial's ClickBtn), the
// speaking character, and the step counter.
//
// AnimHand(target): the spotlight starts wide open (scale 30) at the canvas centre and closes in on the
// target (scale 3, at the target's centre) over `animSeconds` of real time; then the invisible button
// takes the target's place and size and shows. A tutorial object is built hidden; its creation step
// (OnFirstShow) runs the first time it is shown, never at the lobby's build.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
}

namespace idlefort {

class NpcController;

class TutorialBase : public engine::Cloneable<TutorialBase> {
public:
  static constexpr float kOpenScale = 30, kClosedScale = 3;

  engine::Ref<engine::GameObject> circleTus;  // the spotlight mask
  engine::Ref<engine::Button> btnTus;          // the invisible button over the highlighted control
  std::vector<engine::Ref<engine::GameObject>> btnBottom;  // the lobby's tab buttons, by tab index
  engine::Ref<NpcController> _npcController;
  engine::Ref<engine::GameObject> npcRoot;     // the character and its speech bubble
  int steps = 0;
  double animSeconds = 0.3;

  virtual void ClickBtn() {}
  virtual void BtnHideNpc() {}

  void AnimHand(engine::GameObject& target);
  void HideBtn();
  void Speak(std::string_view key);
  void HideSpeech();
  // Hides the tutorial: the spotlight, the button, the speech and the object itself.
  void Finish();
  bool pointing() const;  // the button is shown over a target
  // Points at `target` after `seconds` of game time (nothing if it is gone by then).
  void PointAfter(double seconds, engine::Ref<engine::GameObject> target);

  // The furthest step whose payment or charge went through, kept in the save under `stepKey` so that
  // a tutorial restarted after a quit in its middle never pays or charges that step again. 0 when
  // nothing is kept (or the tutorial keeps no key).
  std::string stepKey;
  int SavedStep() const;
  void SaveStep(int step);

  void OnShow() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  virtual void OnFirstShow() {}

private:
  engine::Routine PointLater(double seconds, engine::Ref<engine::GameObject> target);
  bool created_ = false;
};

}  // namespace idlefort
