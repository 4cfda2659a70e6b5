#pragma once
// One in-battle upgrade row (ItemStatsController): a stat's name, its value now and after one more
// level, the price of that level in brains, the buy button, and the video button for a row the player
// cannot afford. Rows are copied from the HUD's row template, one per available stat, when the battle
// screen is set up; they live until the battle scene is left.
//
// `_index` counts the levels bought through this row in this battle and is the level of the price
// curve, so prices restart every battle while values start from the saved level. A row whose value has
// reached its cap (`limit` above 0 and the value at least it, or `limit` below 0 and the value at most
// it) shows the cap marker and can be bought by no path: brains, holding, a video or a ticket.
//
// ButtonItemGamePlay sits on the row's buy button: holding it buys again every 0.1 s of real time after
// the first 0.5 s (real time, so a paused battle does not buy every frame).
#include <string>
#include <vector>

#include "data/StatTables.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
class Button;
class Image;
}  // namespace engine

namespace idlefort {

class ItemStatsController : public engine::Cloneable<ItemStatsController> {
public:
  // Designer-set widgets.
  engine::Ref<engine::Text> nameStats, statsNow, statsNext, gold;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> btnImage;
  std::string btnSpriteLock, btnSpriteUnlock;
  std::vector<engine::Ref<engine::GameObject>> listHide;  // hidden at the cap
  engine::Ref<engine::GameObject> max, brain, video;

  DataElement _data;
  int _index = 0;        // levels bought through this row in this battle
  int _indexButton = 0;  // place in the HUD's listButton
  float coin = 0;        // the next level's price after discount
  float _discount = 0;   // percent, as last shown
  float limit = 0;
  int percent = 0;
  float lab = 0;
  float _gacha = 0;      // the equipped items' raw total for this stat
  float towerBonus = 0;  // percent
  float now = 0, next = 0;  // the values shown

  void Init(const DataElement& data, float dis, float gacha, int index, float bonus);
  void GetStats(float discount);
  void CheckButton(int sliver);
  void BtnStatIncrease();
  void BtnVideo();
  void UpgradeLevelVideo();
  void UpgradeLevelTicket();
  // The shown value has reached the row's cap.
  bool IsCapped() const { return IsCapped(now, limit); }
  static bool IsCapped(float value, float limit) {
    return (limit > 0 && value >= limit) || (limit < 0 && value <= limit);
  }
  // The price of the level bought as the `index`-th in this battle: the price curve less `discount`
  // percent; a discount of 100 or more makes it free, never a payment.
  static float Price(const DataElement& row, int index, float discount);
  // "12.5%", "3s", "40": the value in its shortest exact form and the row's unit.
  static std::string ValueText(float value, int percent);

  void OnCloned(const engine::CloneMap& map) override;

private:
  // Adds one level (bought or granted): the stat model is rebuilt and the row redrawn.
  void AddLevel();
};

class ButtonItemGamePlay : public engine::Cloneable<ButtonItemGamePlay> {
public:
  engine::Ref<ItemStatsController> _controller;  // designer-set
  engine::Ref<engine::Button> btn;
  engine::RoutineHandle Target;
  bool isRun = false;
  engine::Vec3 originalScale{1, 1, 1};
  float scaleFactor = 1.15f;

  void OnCreate() override;
  void OnHide() override;
  void OnCloned(const engine::CloneMap& map) override;
  void PointerDown();
  void PointerUp();

private:
  engine::Routine Hold();
};

}  // namespace idlefort
