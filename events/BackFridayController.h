#pragma once
// The Black Friday packs (a lobby dialog): the combo pack (gold and the tower "TOWER4", taken once: its
// card hides once the tower is owned), 2000 crystals, 700 poison, and a gold pack. The gold amounts are
// worked out when the panel starts (PackRules). A pack is granted when its button is pressed; the
// combo pack then shows what it held, and closing that shows the tower tutorial.
#include "core/StaticEvent.h"
#include "core/UIBase.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace idlefort {

class BackFridayController : public engine::Cloneable<BackFridayController, UIBase> {
public:
  engine::Ref<engine::GameObject> transfomComboPack, transfomCrystalPack, transfomPoisonPack, transfomGoldPack;
  engine::Ref<engine::Text> textGoldComboPack, textGoldPack;
  engine::Ref<engine::GameObject> PoupItem;

  int _valueGoldComboPack = 0, _valueGoldPack = 0;
  StaticEvent buyComboPack;

  void BuyComboPack();
  void BuyCrystalPack();
  void BuyPoisonPack();
  void BuyGoldPack();
  void HidePopup();

  void ShowUi() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine ClaimSound();
};

}  // namespace idlefort
