#pragma once
// One item card of the comparison popup (the worn piece or the offer): its rarity frame (a shape of
// its own per rarity, beside the rarity's name, so colour is never the only cue), the picture and
// name, the base value and up to five sub-stat rows; on the offer card, up and down markers beside
// each value that the comparison list names.
#include <string>
#include <vector>

#include "data/PlayerGacha.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class ItemTraining : public engine::Cloneable<ItemTraining> {
public:
  static constexpr int kRows = 5;

  // Designer-set.
  engine::Ref<engine::Image> rarity, spriteItem, imageBase;
  engine::Ref<engine::Text> nameItem, rarityName, statsBase, nameBase;
  std::vector<engine::Ref<engine::Text>> nameItemStatsText, itemStatsText;  // kRows each
  std::vector<engine::Ref<engine::GameObject>> itemStats;                   // the rows
  std::vector<engine::Ref<engine::GameObject>> differenceIncrease, differenceReduce;  // 1 + kRows each
  engine::Ref<engine::GameObject> nullItem, body;
  std::vector<engine::Ref<engine::Image>> nameStrips;  // behind the coloured names: dark, light for dark colours

  void InitItemTraning(const PlayerGacha& p, const std::vector<int>& compareStats, bool isOldEq);

  void OnCloned(const engine::CloneMap& map) override;
};

// The look of the equipment: frames by rarity, pictures by slot, colours of the rarity names.
namespace gachalook {
std::string RarityFrame(int rarity);  // "ui/Rarity_<n>"
std::string ItemSprite(int indexItem);  // "icon/Equip_<slot>"
engine::Color RarityColor(int rarity);  // the rarity name's colour (white if it does not parse)
std::string RarityKey(int rarity);      // the translation key of the rarity name
std::string ItemKey(int indexItem);     // the translation key of an equipment type's name
std::string StatKey(GameStats s);       // the translation key of a stat name
std::string Percent(float v);           // "+v %" with v in its shortest decimal form
}  // namespace gachalook

}  // namespace idlefort
