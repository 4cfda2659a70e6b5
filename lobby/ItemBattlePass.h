#pragma once
// One row of the pass ladder: its level number, the free reward on the left and the gold-track reward
// on the right, each with a claim button or a lock. Rows above the player's level are dimmed with both
// locks shown; the row of the player's level has a frame. Claims go through BattlePass, which pays a
// row's track once.
#include "data/RewardTables.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class BattlePassController;

class ItemBattlePass : public engine::Cloneable<ItemBattlePass> {
public:
  engine::Ref<engine::Image> iconFree, iconGold, imageCenter;
  engine::Ref<engine::Text> valueFree, valueGold, levelItem, textButtonFree, textButtonGold;
  engine::Ref<engine::GameObject> boundary, lockFree, lockGold, imageBlack, iconLeft, iconRight;
  engine::Ref<engine::Button> btnClaimFree, btnClaimGold;
  engine::Ref<BattlePassController> controller;
  BattlePassElement _data;
  int _index = 0;

  // Shows row `index` for a player who has completed `indexSelect` levels.
  void InitItem(int index, int indexSelect, const BattlePassElement& data);
  void ClaimFree();
  void ClaimGold();

  void OnCloned(const engine::CloneMap& map) override;

private:
  void Claim(bool gold);
};

}  // namespace idlefort
