/*
 * Runs the pack dialog: showing it works out the gold amounts and writes them on the labels, and
 * each buy method credits the profile, refreshes the lobby's figures and starts a fly animation. A
 * delayed routine then plays the coin sound and refreshes the lobby again. The lobby and the
 * widgets are optional throughout, but without a GameManager nothing is granted.
 */
#include "events/BackFridayController.h"

#include <string>

#include "core/ESound.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "events/PackRules.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "lobby/UILobby.h"

namespace idlefort {

namespace {
constexpr double kSoundDelay = 0.75;
constexpr int kFlyLabel = 100;
const char* kTower = "TOWER4";
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
}  // namespace

// Passes every widget reference through the clone map, so that a copied dialog refers to its own
// widgets. A new Ref field needs a line here too.
void BackFridayController::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  transfomComboPack = map.Map(transfomComboPack);
  transfomCrystalPack = map.Map(transfomCrystalPack);
  transfomPoisonPack = map.Map(transfomPoisonPack);
  transfomGoldPack = map.Map(transfomGoldPack);
  textGoldComboPack = map.Map(textGoldComboPack);
  textGoldPack = map.Map(textGoldPack);
  PoupItem = map.Map(PoupItem);
}

void BackFridayController::ShowUi() {
  UIBase::ShowUi();
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (gm->Profile().GetBoolToName(kTower)) Show(transfomComboPack, false);
  // The amounts are stored here and the buy methods grant the stored values, so the player
  // receives what the label showed. Until the dialog is first shown they are 0.
  const int s = PackRules::WaveSum(gm->Player());
  _valueGoldComboPack = PackRules::ComboGold(s);
  _valueGoldPack = PackRules::PackGold(s);
  if (engine::Text* t = textGoldComboPack.Get()) t->text = std::to_string(_valueGoldComboPack);
  if (engine::Text* t = textGoldPack.Get()) t->text = std::to_string(_valueGoldPack);
  Show(PoupItem, false);
}

engine::Routine BackFridayController::ClaimSound() {
  co_await engine::WaitSeconds(kSoundDelay);
  // Both instances are looked up after the wait, since either may have gone in the meantime.
  if (GameManager* gm = GameManager::Instance()) gm->Sound().PlayFXSound(ESound::GETCOIN);
  if (UILobby* lobby = UILobby::Instance()) lobby->SetTextAsset();
}

void BackFridayController::BuyComboPack() {
  GameManager* gm = GameManager::Instance();
  // The tower flag doubles as the record of purchase, so a second press grants nothing.
  if (!gm || gm->Profile().GetBoolToName(kTower)) return;
  gm->Profile().AddGold(_valueGoldComboPack);
  Show(PoupItem, true);
  gm->Profile().SetBoolToName(kTower, true);
  Show(transfomComboPack, false);
  UILobby* lobby = UILobby::Instance();
  if (lobby && transfomComboPack) lobby->GetAnimFly(TypeItem::COIN, _valueGoldComboPack, *transfomComboPack);
  StartRoutine(ClaimSound());
  if (lobby) lobby->SetTextAsset();
  // Raised last, when the gold and the tower flag are already in the profile for listeners to
  // read.
  buyComboPack.Invoke();
}

// Has no ownership flag, unlike the combo pack, so it can be taken repeatedly.
void BackFridayController::BuyCrystalPack() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->Profile().AddCrystal(PackRules::kCrystalPack);
  UILobby* lobby = UILobby::Instance();
  if (lobby) lobby->SetTextAsset();
  if (lobby && transfomCrystalPack) lobby->GetAnimFly(TypeItem::CRYSTAL, kFlyLabel, *transfomCrystalPack);
  StartRoutine(ClaimSound());
}

void BackFridayController::BuyPoisonPack() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->Profile().AddPoison(PackRules::kPoisonPack);
  UILobby* lobby = UILobby::Instance();
  if (lobby) lobby->SetTextAsset();
  // kFlyLabel goes only to the animation; the profile was credited with kPoisonPack above.
  if (lobby && transfomPoisonPack) lobby->GetAnimFly(TypeItem::POISON, kFlyLabel, *transfomPoisonPack);
  StartRoutine(ClaimSound());
}

void BackFridayController::BuyGoldPack() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->Profile().AddGold(_valueGoldPack);
  UILobby* lobby = UILobby::Instance();
  if (lobby) lobby->SetTextAsset();
  if (lobby && transfomGoldPack) lobby->GetAnimFly(TypeItem::COIN, _valueGoldPack, *transfomGoldPack);
  StartRoutine(ClaimSound());
}

void BackFridayController::HidePopup() { Show(PoupItem, false); }

}  // namespace idlefort
