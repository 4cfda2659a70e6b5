/*
 * Fills one ladder row from its reward entry and turns its two buttons into claims. InitItem
 * stores the index that Claim later sends, so it has to run before a button is pressed. The row
 * keeps no claim state of its own: both paths build a short-lived BattlePass over the
 * GameManager's store, profile and table and ask it. A paid claim updates its own button, plays
 * the reward effects and has the controller refresh the level; a refused one has the controller
 * set the list up again.
 */
#include "lobby/ItemBattlePass.h"

#include <string>

#include "core/EnumNames.h"
#include "core/KSHelper.h"
#include "data/BattlePass.h"
#include "data/DataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "lobby/BattlePassController.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

namespace {
// An empty handle is skipped, so a row built without one of its parts still works.
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
void ShowButton(const engine::Ref<engine::Button>& b, bool shown) {
  if (engine::Button* x = b.Get()) x->gameObject().SetActive(shown);
}
// A claim button: taken rows say so and no longer work.
void Label(const engine::Ref<engine::Button>& b, const engine::Ref<engine::Text>& text, bool claimed) {
  // Set in both directions, because InitItem can run again on a row whose button was switched off
  // earlier.
  if (engine::Button* x = b.Get()) x->interactable = !claimed;
  if (engine::Text* t = text.Get()) t->text = KSHelper::GetTranslation(claimed ? "Popup_Play_Received" : "Claim");
}
}  // namespace

// Passes each handle through the clone map so that a copied row refers to its own widgets. A
// handle added to the class needs a line here too; _data and _index are plain values and need
// none.
void ItemBattlePass::OnCloned(const engine::CloneMap& map) {
  iconFree = map.Map(iconFree);
  iconGold = map.Map(iconGold);
  imageCenter = map.Map(imageCenter);
  valueFree = map.Map(valueFree);
  valueGold = map.Map(valueGold);
  levelItem = map.Map(levelItem);
  textButtonFree = map.Map(textButtonFree);
  textButtonGold = map.Map(textButtonGold);
  boundary = map.Map(boundary);
  lockFree = map.Map(lockFree);
  lockGold = map.Map(lockGold);
  imageBlack = map.Map(imageBlack);
  iconLeft = map.Map(iconLeft);
  iconRight = map.Map(iconRight);
  btnClaimFree = map.Map(btnClaimFree);
  btnClaimGold = map.Map(btnClaimGold);
  controller = map.Map(controller);
}

void ItemBattlePass::InitItem(int index, int s, const BattlePassElement& data) {
  _index = index;
  _data = data;
  if (engine::Text* t = valueFree.Get()) t->text = "x" + std::to_string(data.valueFree);
  if (engine::Text* t = valueGold.Get()) t->text = "x" + std::to_string(data.valueGold);
  if (engine::Image* i = iconFree.Get()) i->sprite = "icon/Icon_" + std::string(ToName(data.typeFree));
  if (engine::Image* i = iconGold.Get()) i->sprite = "icon/Icon_" + std::string(ToName(data.typeGold));
  // The index counts from zero and the label from one, so row 0 reads "1".
  if (engine::Text* t = levelItem.Get()) t->text = std::to_string(index + 1);
  // With s = 3, rows 0 to 3 have the centre image on, row 3 alone gets the frame, and row 4
  // onwards takes the locked branch below.
  if (engine::Image* c = imageCenter.Get()) c->enabled = s >= index;
  Show(boundary, s == index);
  if (s < index) {
    ShowButton(btnClaimFree, false);
    ShowButton(btnClaimGold, false);
    Show(lockFree, true);
    Show(lockGold, true);
    Show(imageBlack, true);
    return;
  }
  // An open row sets again every part the locked branch changed, so a row can go from locked to
  // open without being rebuilt.
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const BattlePass pass(gm->Store(), gm->Profile(), gm->Data().DataBattlePass());
  ShowButton(btnClaimFree, true);
  Show(lockFree, false);
  Show(imageBlack, false);
  Label(btnClaimFree, textButtonFree, pass.FreeClaimed(index));
  const bool gold = pass.HasGoldTrack();
  // The gold lock and the gold button exclude each other: without the gold track the lock shows
  // and the button is hidden, whatever the level.
  Show(lockGold, !gold);
  ShowButton(btnClaimGold, gold);
  if (gold) Label(btnClaimGold, textButtonGold, pass.GoldClaimed(index));
}

void ItemBattlePass::ClaimFree() { Claim(false); }
void ItemBattlePass::ClaimGold() { Claim(true); }

void ItemBattlePass::Claim(bool gold) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  BattlePass pass(gm->Store(), gm->Profile(), gm->Data().DataBattlePass());
  // BattlePass decides whether the claim is allowed and returns the paid entry, or nothing on
  // refusal. The effects below read that entry, not _data.
  const std::optional<BattlePassElement> paid =
      gold ? pass.ClaimGold(_index, WallClock::Now(), runtime().random()) : pass.ClaimFree(_index, WallClock::Now(), runtime().random());
  BattlePassController* c = controller.Get();
  if (!paid) {
    // Refused: the season may have ended and started over; show the ladder as it is now.
    if (c) c->SetupList();
    return;
  }
  Label(gold ? btnClaimGold : btnClaimFree, gold ? textButtonGold : textButtonFree, true);
  const TypeItem type = gold ? paid->typeGold : paid->typeFree;
  const int value = gold ? paid->valueGold : paid->valueFree;
  gm->Sound().PlayFXSound(ESound::GETCOIN);
  if (UILobby* lobby = UILobby::Instance()) {
    engine::GameObject* from = (gold ? iconRight : iconLeft).Get();
    // Chests get a text line; other rewards fly from the icon of the claimed side, and the flight
    // is left out if that icon is gone.
    if (type == TypeItem::CHEST) lobby->SetAnimationText("Shop_TextChest", value);
    else if (from) lobby->GetAnimFly(type, value, *from);
    lobby->GetAsset(true);
  }
  if (c) c->RefreshLevel();
}

}  // namespace idlefort
