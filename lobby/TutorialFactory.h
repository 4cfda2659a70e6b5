#pragma once
// The factory tutorial, shown when zone 0's first milestone can be claimed. 0.5 s after its first
// showing it points at that milestone's reward mark. Presses: 0 claims it (LevelReward::Claim) and
// points at the reward pop-up's claim button; 1 takes the reward (PopupReward::ClaimReward) and speaks
// "tutfactory1"; dismissing the speech points at tab 0; 2 opens tab 0 and points at factory row 0's buy
// button; 3 to 5 buy a level of row 0 (ItemStatsLobby::BtnStatIncrease; 3 sets "TutFactory"), then it
// points at row 2's button; 6 to 9 buy a level of row 2, and 9 speaks "tutfactory2"; dismissing that
// speech hides the tutorial.
#include "engine/core/Handle.h"
#include "lobby/TutorialBase.h"

namespace idlefort {

class FactoryController;
class ItemStatsLobby;
class LevelReward;
class PopupReward;
class UILobby;

class TutorialFactory : public engine::Cloneable<TutorialFactory, TutorialBase> {
public:
  static constexpr int kTab = 0, kFirstRow = 0, kSecondRow = 2;
  static constexpr double kStartDelay = 0.5, kPointDelay = 0.3;

  engine::Ref<LevelReward> reward;     // zone 0's first milestone marker
  engine::Ref<engine::GameObject> btnX1;  // the reward pop-up's claim button
  engine::Ref<PopupReward> popupReward;
  engine::Ref<FactoryController> factory;
  engine::Ref<UILobby> uiLobby;
  int speeches = 0;  // dismissed speeches

  void TargetLevel();
  void ClaimX1();
  void ClickBtn() override;
  void BtnHideNpc() override;
  void OnCloned(const engine::CloneMap& map) override;

protected:
  void OnFirstShow() override;

private:
  ItemStatsLobby* Row(int index) const;
  void PointAtRow(int index);
};

}  // namespace idlefort
