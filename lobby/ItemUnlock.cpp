/*
 * Builds one card offering an unlock for gold and keeps its look in step with the player's
 * balance. Build lays out the card, Init then gives it the offer, and CheckGold recolours it from
 * the profile. A press goes through ClickBtn, which checks the balance again and passes the
 * purchase to the factory. Texts are redrawn from the stored offer whenever the language changes.
 */
#include "lobby/ItemUnlock.h"

#include <string>

#include "core/EnumNames.h"
#include "core/ESound.h"
#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "lobby/FactoryController.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/ProgressionConst.h"
#include "lobby/Setting.h"
#include "lobby/UILobby.h"

namespace idlefort {

using namespace lobbyui;
using engine::TextAnchor;

// The card comes back with empty texts and a default offer, so Init has to follow before it means
// anything to the player.
ItemUnlock& ItemUnlock::Build(engine::GameObject& parent, ETable table, FactoryController& factory) {
  const std::string suffix(ToName(table));
  engine::GameObject& card =
      Element(parent, "Unlock_" + suffix, {{0, 1}, {0, 0}, {ProgressionConst::kRowWidth, ProgressionConst::kRowHeight + 20}});
  auto& bg = engine::ui::AddImage(card, "ui/Panel", engine::ImageType::Sliced);
  bg.raycastTarget = false;
  auto& item = card.AddComponent<ItemUnlock>();
  item._table = table;
  item._factory = engine::Ref<FactoryController>(&factory);
  item.bgImage = engine::Ref<engine::Image>(&bg);
  Picture(card, "Lock", "ui/Icon_Lock", {{0, 0.5f}, {52, 0}, {56, 56}}).preserveAspect = true;
  item.title = engine::Ref<engine::Text>(&Label(card, "Title", "", {{0, 1}, {100, -34}, {350, 40}, {0, 0.5f}}, 24, kCream,
                                                 TextAnchor::MiddleLeft, true));
  item.name = engine::Ref<engine::Text>(&Label(card, "Name", "", {{0, 0}, {100, 44}, {350, 56}, {0, 0.5f}}, 22, kWhite,
                                                TextAnchor::MiddleLeft, false));
  // The press handler holds a Ref instead of the raw reference, so a press after the component is
  // gone finds null and does nothing.
  engine::Ref<ItemUnlock> self(&item);
  engine::Button& b = Button(card, "BtnUnlock_" + suffix, item.unlockBtn, {{1, 0.5f}, {-112, 0}, {196, 84}}, [self] {
    if (ItemUnlock* u = self.Get()) u->ClickBtn();
  });
  item.btn = engine::Ref<engine::Button>(&b);
  item.btnImage = engine::Ref<engine::Image>(b.gameObject().GetComponent<engine::Image>());
  Picture(b.gameObject(), "Coin", "icon/Icon_COIN", {{0, 0.5f}, {34, 0}, {44, 44}}).preserveAspect = true;
  item.gold = engine::Ref<engine::Text>(&Label(b.gameObject(), "Price", "", {{0, 0.5f}, {60, 0}, {126, 40}, {0, 0.5f}}, 28, kGold,
                                                TextAnchor::MiddleCenter, true));
  return item;
}

void ItemUnlock::OnCreate() {
  engine::Ref<ItemUnlock> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (ItemUnlock* u = self.Get()) u->RedrawTexts();
  });
}

// _data keeps translation keys, not translated text, which is why the same offer can be redrawn in
// another language.
void ItemUnlock::RedrawTexts() {
  if (engine::Text* t = name.Get()) t->text = KSHelper::GetTranslation(_data.name);
  if (engine::Text* t = title.Get()) t->text = KSHelper::GetTranslation(_data.title);
  if (engine::Text* t = gold.Get()) t->text = std::to_string(_data.gold);
}

// The offer is stored first because both calls below read _data.
void ItemUnlock::Init(ETable table, const DataUnlockElement& data) {
  _table = table;
  _data = data;
  RedrawTexts();
  CheckGold();
}

// A balance equal to the price is enough: at a price of 500, 500 gold shows the yellow button and
// 499 the grey one. Without a game manager the look stays as it was.
void ItemUnlock::CheckGold() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const bool afford = gm->Profile().GetGold() >= _data.gold;
  if (engine::Image* i = btnImage.Get()) i->sprite = afford ? unlockBtn : lockBtn;
  if (engine::Image* i = bgImage.Get()) i->sprite = afford ? unlockBg : lockBg;
  if (afford)
    if (engine::Button* b = btn.Get()) b->interactable = true;
}

void ItemUnlock::ClickBtn() {
  GameManager* gm = GameManager::Instance();
  UILobby* l = UILobby::Instance();
  FactoryController* f = _factory.Get();
  if (!gm || !l || !f) return;
  // The balance is read anew because the card's colours date from the last CheckGold. No gold is
  // taken here; BtnUnlock gets just the table.
  if (gm->Profile().GetGold() < _data.gold) {
    l->GetText("NotGold", 0);
    return;
  }
  gm->Sound().PlayFXSound(ESound::UNLOCK);
  f->BtnUnlock(_table);
}

}  // namespace idlefort
