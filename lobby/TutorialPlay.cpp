/*
 * Closes the spotlight on the play button at the first showing, then turns the player's press into
 * the start of a battle.
 */
#include "lobby/TutorialPlay.h"

#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "lobby/UIPlay.h"
#include "services/Analytics.h"

namespace idlefort {

void TutorialPlay::OnCloned(const engine::CloneMap& map) {
  TutorialBase::OnCloned(map);
  btnPlay = map.Map(btnPlay);
  uiPlay = map.Map(uiPlay);
}

void TutorialPlay::OnFirstShow() {
  // Set before pointing, because AnimHand reads the duration when it builds the tween.
  animSeconds = kAnimSeconds;
  TargetBtnPlay();
}

void TutorialPlay::TargetBtnPlay() {
  if (engine::GameObject* b = btnPlay.Get()) AnimHand(*b);
}

void TutorialPlay::ClickBtn() {
  if (GameManager* gm = GameManager::Instance()) gm->Profile().SetTutPlay();
  HideBtn();
  if (UIPlay* p = uiPlay.Get()) p->BtnLoadGamePlay();
  Analytics::LogEventByName("lv_td_1_0");
}

}  // namespace idlefort
