/*
 * Draws one bingo reward as an icon, an amount and two overlays that are switched on and off. Init
 * fills the icon and amount and leaves the overlays alone. The overlays' active flags are the only
 * record of the locked and selected state here, so the queries read back what the setters wrote.
 */
#include "events/ItemBingo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace idlefort {

namespace {
// COIN has no case of its own: it and every type not listed get the coin icon.
const char* IconOf(TypeItem type) {
  switch (type) {
    case TypeItem::POISON: return "icon/Icon_POISON";
    case TypeItem::CRYSTAL: return "icon/Icon_CRYSTAL";
    case TypeItem::CHEST: return "icon/Icon_CHEST";
    case TypeItem::STONE: return "icon/Icon_STONE";
    case TypeItem::TICKET: return "icon/Icon_TICKET";
    default: return "icon/Icon_COIN";
  }
}
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
}  // namespace

void ItemBingo::Init(const RewardElement& reward) {
  if (engine::Image* i = icon.Get()) i->sprite = IconOf(reward.type);
  if (engine::Text* t = textValue.Get()) t->text = std::to_string(reward.value);
}

void ItemBingo::LockItem() { Show(lockItem, true); }
void ItemBingo::UnlockItem() { Show(lockItem, false); }
void ItemBingo::SelectItem() { Show(selectItem, true); }
void ItemBingo::UnSelectItem() { Show(selectItem, false); }
// With no cover set, the cell counts as unlocked.
bool ItemBingo::locked() const { return lockItem && lockItem->activeSelf(); }
bool ItemBingo::selected() const { return selectItem && selectItem->activeSelf(); }

void ItemBingo::OnCloned(const engine::CloneMap& map) {
  icon = map.Map(icon);
  textValue = map.Map(textValue);
  lockItem = map.Map(lockItem);
  selectItem = map.Map(selectItem);
}

}  // namespace idlefort
