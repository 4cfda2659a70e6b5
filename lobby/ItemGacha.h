#pragma once
// One equipment slot tile of the gacha screen: the worn piece's picture on its rarity frame; an empty
// slot shows its type's outline. A press on a real piece shows its card (ItemSpecs) until pressed again.
#include "data/PlayerGacha.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
}

namespace idlefort {

class ItemTraining;

class ItemGacha : public engine::Cloneable<ItemGacha> {
public:
  // Designer-set.
  engine::Ref<engine::Image> icon, bgIcon;
  engine::Ref<engine::GameObject> ItemSpecs;  // the card's root
  engine::Ref<ItemTraining> card;

  int _index = 0;
  PlayerGacha _player;

  void InitItem(const PlayerGacha& player, int index);
  void ShowItemSpecs();
  void HideItemSpecs();
  void ToggleItemSpecs();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
