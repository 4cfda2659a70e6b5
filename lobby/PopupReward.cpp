/*
 * Holds one reward at a time and pays it at most once. InitReward stores the amounts and sets
 * armed_; Pay and HideUi are the two ways out, one paying and the other only telling the zone card
 * that its milestone was not taken. Both finish in Clear, which empties the amounts and hides the
 * rows, so each opening starts from nothing.
 */
#include "lobby/PopupReward.h"

#include "core/Const.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/LobbyConst.h"
#include "lobby/UILobby.h"
#include "lobby/ZoneController.h"

namespace idlefort {

void PopupReward::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  goldG = map.Map(goldG);
  CryG = map.Map(CryG);
  poisonG = map.Map(poisonG);
  chestG = map.Map(chestG);
  textGold = map.Map(textGold);
  textCrystal = map.Map(textCrystal);
  textPoison = map.Map(textPoison);
  textChest = map.Map(textChest);
  _uiLobby = map.Map(_uiLobby);
  _zoneController = map.Map(_zoneController);
}

void PopupReward::InitReward(int gold, int cry, int poison, int chest, std::string_view title, std::string_view keyQuest,
                             bool isQ, ZoneController* opener) {
  // A reward still shown from an earlier opening is dropped unpaid, and its card forgets it.
  if (armed_) {
    // A card that reopens its own reward is not told to forget it, since it is also the new
    // opener.
    if (ZoneController* old = _zoneController.Get(); old && old != opener) old->OnRewardClosed();
  }
  // Clear has to come before the assignments below, because it resets _zoneController and zeroes
  // the amounts; rows skipped in the loop rely on that to stay hidden and at 0.
  Clear();
  _title = title;
  _keyQuest = keyQuest;
  isClaimQuest = isQ;
  _zoneController = engine::Ref<ZoneController>(opener);
  const struct {
    int amount;
    int* field;
    const engine::Ref<engine::GameObject>* group;
    const engine::Ref<engine::Text>* text;
  } rows[] = {{gold, &_gold, &goldG, &textGold}, {cry, &_cry, &CryG, &textCrystal},
              {poison, &_poison, &poisonG, &textPoison}, {chest, &_chest, &chestG, &textChest}};
  for (const auto& r : rows) {
    if (r.amount <= 0) continue;
    *r.field = r.amount;
    if (engine::GameObject* g = r.group->Get()) g->SetActive(true);
    if (engine::Text* t = r.text->Get()) t->text = std::to_string(r.amount);
  }
  armed_ = true;
}

void PopupReward::Clear() {
  _gold = _cry = _poison = _chest = 0;
  for (const auto* g : {&goldG, &CryG, &poisonG, &chestG}) {
    if (engine::GameObject* o = g->Get()) o->SetActive(false);
  }
  _zoneController = nullptr;
  armed_ = false;
}

void PopupReward::Pay(int factor) {
  if (!armed_) return;
  armed_ = false;  // paid once, whatever the listeners below do
  GameManager* gm = GameManager::Instance();
  UILobby* lobby = _uiLobby.Get();
  if (!lobby) lobby = UILobby::Instance();
  // Gold, crystals and poison go through exactly one path: the lobby if there is one, otherwise
  // straight to the profile. With factor 2, a _gold of 50 adds 100 either way.
  if (lobby) lobby->AddAsset(factor * _gold, factor * _cry, factor * _poison);
  else if (gm) {
    gm->Profile().AddGold(factor * _gold);
    gm->Profile().AddCrystal(factor * _cry);
    gm->Profile().AddPoison(factor * _poison);
  }
  if (isClaimQuest) {
    if (gm) {
      gm->Profile().SetQuest(_title);
      if (_keyQuest != LobbyConst::KEY_ZONES_OPEN) gm->Profile().ResetNumberQuests(_keyQuest);
    }
    onQuestClaimed.Invoke();
  } else {
    const int chests = factor * _chest;
    if (gm) gm->Profile().AddChest(chests);
    if (lobby && chests > 0) lobby->GetText("Shop_TextChest", chests);
    onChestsAdded.Invoke();
    if (ZoneController* card = _zoneController.Get()) card->OnRewardPaid();
  }
  // This comes after the last use of the amounts and of _zoneController, both of which it resets.
  // The base HideUi is then called directly, as the card has already been told the outcome.
  Clear();
  UIBase::HideUi();
}

void PopupReward::ClaimRewardX2() {
  GameManager* gm = GameManager::Instance();
  if (!armed_ || !gm) return;
  engine::Ref<PopupReward> self(this);
  // Nothing is paid here; the callback does it once the video has paid out. Pay tests armed_ again
  // at that moment, because the dialog may have been closed in the meantime.
  gm->ShowVideo(AdAction(gameObject(), [self] {
                  if (PopupReward* p = self.Get()) p->Pay(2);
                }),
                Placement::Video_X2Reward, kVideoPriority, true, true);
}

void PopupReward::HideUi() {
  // After a payment armed_ is already false, so the card hears OnRewardClosed only for a reward
  // that was left unpaid.
  if (armed_) {
    if (ZoneController* card = _zoneController.Get()) card->OnRewardClosed();
  }
  Clear();
  UIBase::HideUi();
}

}  // namespace idlefort
