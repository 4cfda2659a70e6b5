#pragma once
// The battle's two talking-character moments, run while the HUD holds the battle at the tutorial's
// near-stop (PauseHolder::Tutorial, HudConst::kTutorialScale):
//   * the lesson (GetTut(false)), in the first battle of a profile whose in-battle tutorial flag was
//     not yet set: text "tut1inGame"; a tap on the character: text "tut2inGame"; a second tap hides
//     the character and shows the pointer over the first stat row's buy button; a tap on the pointer
//     buys that row (when the brains suffice), hides the tutorial and resumes the battle;
//   * the warning (GetTut(true)), when zone 1's best wave first reaches 4: text "warningWave4"; a tap
//     on the character hides the tutorial and resumes the battle.
// `count` is the number of taps on the character so far. The tutorial object is hidden at the end of
// each; the HUD shows it again when one starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace idlefort {

class NpcController;

class TutorialInGame : public engine::Cloneable<TutorialInGame> {
public:
  // Designer-set.
  engine::Ref<NpcController> _controller;   // the talking character
  engine::Ref<engine::GameObject> btnAction;  // the pointer, placed over the first row's buy button

  bool _isWarning = false;
  int count = 0;

  void GetTut(bool isWaring);
  // A tap on the character.
  void BtnHideNpc();
  // A tap on the pointer.
  void BtnAction();

  void OnCloned(const engine::CloneMap& map) override;

private:
  void End();
};

}  // namespace idlefort
