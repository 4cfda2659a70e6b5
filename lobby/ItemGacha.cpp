/*
 * Shows one equipment slot and opens or closes the card of the piece in it. InitItem keeps a copy
 * of the piece, and the card is filled from that copy at each opening.
 */
#include "lobby/ItemGacha.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "lobby/ItemTraining.h"

namespace idlefort {

void ItemGacha::InitItem(const PlayerGacha& player, int index) {
  _index = index;
  _player = player;
  // An empty slot keeps the picture it already has; the index and piece are stored first, so
  // ShowItemSpecs sees that the slot is empty.
  if (!player.isGacha) return;
  if (engine::Image* i = icon.Get()) {
    i->sprite = gachalook::ItemSprite(player.indexItem);
    // White draws the sprite in its own colours, without a tint.
    i->color = engine::Color::White();
  }
  if (engine::Image* b = bgIcon.Get()) b->sprite = gachalook::RarityFrame(player.indexRarity);
}

void ItemGacha::ShowItemSpecs() {
  if (!_player.isGacha) return;
  if (ItemTraining* c = card.Get()) c->InitItemTraning(_player, {}, true);
  if (engine::GameObject* s = ItemSpecs.Get()) s->SetActive(true);
}

void ItemGacha::HideItemSpecs() {
  if (engine::GameObject* s = ItemSpecs.Get()) s->SetActive(false);
}

void ItemGacha::ToggleItemSpecs() {
  // The card's own active state decides, so no separate flag can drift from what is on screen.
  engine::GameObject* s = ItemSpecs.Get();
  if (s && s->activeSelf()) HideItemSpecs();
  else ShowItemSpecs();
}

void ItemGacha::OnCloned(const engine::CloneMap& map) {
  icon = map.Map(icon);
  bgIcon = map.Map(bgIcon);
  ItemSpecs = map.Map(ItemSpecs);
  card = map.Map(card);
}

}  // namespace idlefort
