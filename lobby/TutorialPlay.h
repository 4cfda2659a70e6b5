#pragma once
// The first-battle tutorial: the spotlight closes in on the play button (1 s); pressing it sets
// "TutPlay", starts the battle of the shown zone and logs "lv_td_1_0".
#include "engine/core/Handle.h"
#include "lobby/TutorialBase.h"

namespace idlefort {

class UIPlay;

class TutorialPlay : public engine::Cloneable<TutorialPlay, TutorialBase> {
public:
  static constexpr double kAnimSeconds = 1;

  engine::Ref<engine::GameObject> btnPlay;
  engine::Ref<UIPlay> uiPlay;

  void TargetBtnPlay();
  void ClickBtn() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  void OnFirstShow() override;
};

}  // namespace idlefort
