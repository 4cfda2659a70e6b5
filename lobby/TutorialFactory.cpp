/*
 * Walks the player through claiming a reward and buying factory levels, performing the real action
 * on each press. Presses enter ClickBtn, where steps picks the action, while dismissed speeches
 * enter BtnHideNpc, where speeches tells the first from the last. Most pointing goes through
 * PointAfter, so the next control is highlighted only after a short wait. No stepKey is set, so
 * steps is not kept between runs.
 */
#include "lobby/TutorialFactory.h"

#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"
#include "lobby/FactoryController.h"
#include "lobby/ItemStatsLobby.h"
#include "lobby/LevelReward.h"
#include "lobby/PopupReward.h"
#include "lobby/UILobby.h"

namespace idlefort {

void TutorialFactory::OnCloned(const engine::CloneMap& map) {
  TutorialBase::OnCloned(map);
  reward = map.Map(reward);
  btnX1 = map.Map(btnX1);
  popupReward = map.Map(popupReward);
  factory = map.Map(factory);
  uiLobby = map.Map(uiLobby);
}

void TutorialFactory::OnFirstShow() { TargetLevel(); }

void TutorialFactory::TargetLevel() {
  LevelReward* r = reward.Get();
  if (r) PointAfter(kStartDelay, r->reward);
}

void TutorialFactory::ClaimX1() { PointAfter(kPointDelay, btnX1); }

// Gives null for a missing controller, an index outside the list or an empty entry, so callers
// need a single test.
ItemStatsLobby* TutorialFactory::Row(int index) const {
  FactoryController* f = factory.Get();
  if (!f || index < 0 || static_cast<size_t>(index) >= f->listButton.size()) return nullptr;
  return f->listButton[static_cast<size_t>(index)].Get();
}

void TutorialFactory::PointAtRow(int index) {
  ItemStatsLobby* row = Row(index);
  engine::Button* b = row ? row->btn.Get() : nullptr;
  if (b) PointAfter(kPointDelay, b->gameObject().ref());
}

void TutorialFactory::BtnHideNpc() {
  HideSpeech();
  if (speeches++ == 0) {
    if (static_cast<size_t>(kTab) < btnBottom.size()) PointAfter(kPointDelay, btnBottom[kTab]);
  } else {
    Finish();
  }
}

void TutorialFactory::ClickBtn() {
  auto buy = [this](int index) {
    if (ItemStatsLobby* row = Row(index)) row->BtnStatIncrease();
  };
  switch (steps) {
    case 0:
      HideBtn();
      if (LevelReward* r = reward.Get()) r->Claim();
      ClaimX1();
      break;
    case 1:
      HideBtn();
      if (PopupReward* p = popupReward.Get()) p->ClaimReward();
      Speak("tutfactory1");
      break;
    case 2:
      HideBtn();
      if (UILobby* l = uiLobby.Get()) l->BtnItem(kTab);
      PointAtRow(kFirstRow);
      break;
    case 3:
      if (GameManager* gm = GameManager::Instance()) gm->Profile().SetTutFactory(1);
      buy(kFirstRow);
      break;
    // The button is not hidden after this press, so it stays over the same buy button and takes
    // the next one.
    case 4: buy(kFirstRow); break;
    case 5:
      buy(kFirstRow);
      PointAtRow(kSecondRow);
      break;
    case 6:
    case 7:
    case 8: buy(kSecondRow); break;
    case 9:
      buy(kSecondRow);
      HideBtn();
      Speak("tutfactory2");
      break;
    // Returns before the increment, so steps stays at 10 once the last press is done.
    default: return;
  }
  ++steps;
}

}  // namespace idlefort
