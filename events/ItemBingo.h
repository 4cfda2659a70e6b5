#pragma once
// One bingo cell, or one line's big-reward slot: the reward's icon and amount, a cover while it is not
// won, and a highlight while the roll passes over it.
#include "data/RewardTables.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace idlefort {

class ItemBingo : public engine::Cloneable<ItemBingo> {
public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textValue;
  engine::Ref<engine::GameObject> lockItem, selectItem;

  void Init(const RewardElement& reward);
  void LockItem();
  void UnlockItem();
  void SelectItem();
  void UnSelectItem();
  bool locked() const;
  bool selected() const;

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
