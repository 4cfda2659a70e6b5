#pragma once
// The battle pass screen: the ladder of rows (30, 40 with the premium pass), highest level on top, in a
// scroll view that opens at the player's level; the season's name, countdown and level bar; and the
// pass offer (gold pass, premium pass) with the button that shows which pass is held.
#include <vector>

#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}

namespace idlefort {

class BattlePassUI;
class ItemBattlePass;

class BattlePassController : public engine::Cloneable<BattlePassController, UIBase> {
public:
  engine::Ref<engine::GameObject> item;        // the row template (hidden)
  engine::Ref<engine::GameObject> parentItem;  // the scrolled content
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::GameObject> BuyPass;   // the pass offer button
  engine::Ref<engine::GameObject> PackPass;  // the pass offer pop-up
  engine::Ref<engine::Button> goldPack, premiumPack;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;
  engine::Ref<BattlePassUI> battlePassUI;
  std::vector<engine::Ref<ItemBattlePass>> listItem;
  // Sprites of the offer button: no pass, gold pass, premium pass.
  const char* listSprite[3] = {"ui/Button_Green", "ui/Button_Yellow", "ui/Button_Blue"};

  // Creates the rows that are missing (the premium pass adds 10) and shows every row at the current
  // level.
  void SetupList();
  void BuyGoldPack();
  void BuyPremiumPack();
  void CheckBtnPack();
  // Shows the pass offer unless the premium pass is held.
  void ShowPack();
  // The level display and the dot, after a claim.
  void RefreshLevel();
  // Rows the ladder shows at once.
  static constexpr int kRowsInView = 5;
  // Scrolls so the player's level shows.
  void ScrollToLevel();

  void ShowUi() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
