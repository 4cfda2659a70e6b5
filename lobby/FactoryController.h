#pragma once
// The factory screen (the object named "Factory"): the permanent stat rows in four panels, one per
// stat table, with each panel's unlock offer at the end of its list. Rows show once their panel's
// unlock count reaches their openLimit (PermanentStats), as the battle's upgrade buttons do.
#include <array>
#include <vector>

#include "core/Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}

namespace idlefort {

class ItemStatsLobby;
class ItemUnlock;

class FactoryController : public engine::Cloneable<FactoryController> {
public:
  // The four panels by ETable: their list contents, scroll views, panels, tab images and offers.
  std::array<engine::Ref<engine::GameObject>, 4> listItem;
  std::array<engine::Ref<engine::ScrollRect>, 4> scroll;
  std::array<engine::Ref<engine::GameObject>, 4> listPanel;
  std::array<engine::Ref<engine::Image>, 4> btnStats;
  std::array<const char*, 2> spriteButton{"ui/Button_Yellow", "ui/Panel_Dark"};  // selected, not selected
  std::array<engine::Ref<ItemUnlock>, 4> unlock;

  int indexFocus = 0;
  int _indexAttack = 0, _indexHp = 0, _indexGold = 0, _indexSp = 0;
  std::vector<engine::Ref<ItemStatsLobby>> listButton;  // every row, in creation order

  void CheckButton();        // each row's CheckButton then GetStats
  void CheckButtonUnlock();  // each shown offer's CheckGold
  void CheckGold();          // both
  void SetupLab();           // the rows pick up new lab values
  void SetupGacha();         // the rows redraw after an equipment change
  void BtnUnlock(ETable table);
  void BtnGetStats(int index);  // tab; above 3 ignored

  // The row of `stat`, if shown.
  ItemStatsLobby* Row(GameStats stat) const;

  void Start() override;

private:
  void AddRow(GameStats stat, const char* anim);
  void SetupOffers();
  void ReadCounts();
  engine::Routine AddUnlockedRows(ETable table, int count);
};

}  // namespace idlefort
