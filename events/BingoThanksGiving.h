#pragma once
// The bingo card: 25 cells, the 12 line slots, the roll with its paced highlight and skip, the
// big-reward pop-up (x1, or x2 after a rewarded video) and the grand-prize pop-up.
//
// A roll first settles everything in the record (BingoData::Roll: eggs, the cell, its small reward,
// the lines it completes, saved together), then only shows it: the highlight wanders over the free
// cells `numberRoll` times (5 when one cell was left), pausing `CurveDelay(j / n)` seconds each step,
// or 0.01 s once skip is pressed, and stops on the chosen cell. Lines the roll completed open the
// big-reward pop-up; what it pays is kept pending in the record until it is paid, so leaving the game
// with the pop-up open loses nothing (the card pays it x1 when shown again).
#include <vector>

#include "core/StaticEvent.h"
#include "data/RewardTables.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace idlefort {

class BingoData;
class ContinuousRotation;
class ItemBingo;
struct BingoRoll;

class BingoThanksGiving : public engine::Cloneable<BingoThanksGiving> {
public:
  std::vector<engine::Ref<ItemBingo>> items;            // 25 cells
  std::vector<engine::Ref<ItemBingo>> itemBigs;         // 12 line slots
  std::vector<engine::Ref<ItemBingo>> itemPopupReward;  // slots of the big-reward pop-up
  engine::Ref<engine::Button> btnRoll;
  engine::Ref<engine::GameObject> btnSkip, uiReward;
  engine::Ref<engine::Image> sliderValueRoll;  // grand-prize progress (fill)
  engine::Ref<engine::Text> processText, eggsText;
  // The grand-prize pop-up: amounts (or "???"), the tower's picture (a silhouette until it can be
  // claimed), and either the claim button or the close button.
  engine::Ref<engine::GameObject> bingoReward, btnClaimPrize, btnClosePrize;
  engine::Ref<engine::Text> textPrizeCrystal, textPrizeChest, textPrizePoison;
  engine::Ref<engine::Image> prizeTower;
  engine::Ref<ContinuousRotation> rotationPrize;  // turns (speed 100) while the prize can be claimed

  // Designer-set.
  int numberRoll = 10;        // highlight steps a roll shows
  int sumRollToReward = 150;  // the progress bar's total
  static float CurveDelay(float t);  // the highlight's pause at t in [0, 1]: slow at the end

  int indexSelect = -1;  // the highlighted cell
  bool isSkip = false;

  StaticEvent EVENT_ROLL;
  StaticEvent CLAIM_BINGO;

  // Draws the card from the record; pays rewards left pending and starts a card past the reset rule
  // first.
  void InitItemReward();
  void RollBingo();
  void Skip();
  void HideUiReward();
  void HideUiRewardClaimX2();
  void ShowBingoReward();
  void ClaimPrize();
  void HidePrize();
  bool rolling() const { return rolling_; }
  // Called after every change of the eggs (roll, exchange, shop): label and roll button.
  void RefreshEggs();

  void OnShow() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine RollRoutine(BingoRoll roll, std::vector<int> freeCells);
  void ShowLines(const std::vector<int>& lines);
  void OpenPrize();
  void ShowProgress();
  void Paid(bool reset);
  bool rolling_ = false;
};

}  // namespace idlefort
