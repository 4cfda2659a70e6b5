/*
 * Steps the tutorial character through its texts and hands the battle back when the player has
 * answered. GetTut resets the tap count and picks the first text; BtnHideNpc advances the lesson
 * or ends the warning; BtnAction presses the first stat row's buy button for the player. Both
 * endings go through End, which releases the Tutorial hold on the HUD.
 */
#include "battle/TutorialInGame.h"

#include "battle/ItemStatsController.h"
#include "battle/UIGamePlay.h"
#include "core/NpcController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace idlefort {

void TutorialInGame::OnCloned(const engine::CloneMap& map) {
  _controller = map.Map(_controller);
  btnAction = map.Map(btnAction);
}

void TutorialInGame::GetTut(bool isWaring) {
  count = 0;
  _isWarning = isWaring;
  gameObject().SetActive(true);
  // The pointer may still be visible from an earlier run, so each start hides it.
  if (engine::GameObject* pointer = btnAction.Get()) pointer->SetActive(false);
  if (NpcController* npc = _controller.Get()) npc->Init(isWaring ? "warningWave4" : "tut1inGame");
}

void TutorialInGame::BtnHideNpc() {
  NpcController* npc = _controller.Get();
  // Post-increment: the first tap reads 0 and changes the text, the second reads 1 and goes on to
  // the pointer.
  const int taps = count++;
  if (_isWarning) {
    if (npc) npc->gameObject().SetActive(false);
    End();
    return;
  }
  if (taps == 0) {
    if (npc) npc->Init("tut2inGame");
    return;
  }
  if (npc) npc->gameObject().SetActive(false);
  engine::GameObject* pointer = btnAction.Get();
  if (!pointer) return;
  pointer->SetActive(true);
  // Over the first stat row's buy button.
  UIGamePlay* hud = UIGamePlay::Instance();
  ItemStatsController* row = hud && !hud->listButton.empty() ? hud->listButton.front().Get() : nullptr;
  engine::Button* buy = row ? row->btn.Get() : nullptr;
  auto* from = buy ? buy->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  auto* to = pointer->GetComponent<engine::RectTransform>();
  if (from && to) to->SetCanvasPosition(from->CanvasPosition());
}

void TutorialInGame::BtnAction() {
  if (UIGamePlay* hud = UIGamePlay::Instance(); hud && !hud->listButton.empty()) {
    if (ItemStatsController* row = hud->listButton.front().Get()) row->BtnStatIncrease();
  }
  if (engine::GameObject* pointer = btnAction.Get()) pointer->SetActive(false);
  End();
}

void TutorialInGame::End() {
  gameObject().SetActive(false);
  if (UIGamePlay* hud = UIGamePlay::Instance()) {
    hud->Resume(PauseHolder::Tutorial);
  }
}

}  // namespace idlefort
