#pragma once
// One wave marker of a zone card's milestone strip: the wave number on a badge (lit when the window is
// played), and over it the reward mark (gold, and a chest badge when it pays chests), shown while the
// wave's reward is still to be claimed. Pressing the mark opens the reward pop-up when the window is
// played, otherwise shows the notice "NotRewardProcess" with the wave. A marker keeps the last amounts
// it showed.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class UILobby;
class ZoneController;

class LevelReward : public engine::Cloneable<LevelReward> {
public:
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Image> icon;                // the badge
  engine::Ref<engine::GameObject> reward;         // the reward mark (its press target)
  engine::Ref<engine::Image> rewardImage;         // the mark's plate: bright when it can be claimed
  engine::Ref<engine::Text> rewardAmount;         // the gold, short
  engine::Ref<engine::GameObject> rewardChest;    // the chest badge
  engine::Ref<engine::Text> rewardChestAmount;
  std::string playedSp = "ui/Milestone_On", unplayedSp = "ui/Milestone_Off";
  std::string claimableSp = "ui/Button_Yellow", waitingSp = "ui/Button_Grey";
  engine::Ref<UILobby> _uiLobby;
  engine::Ref<ZoneController> _controller;

  int gold = 0, chest = 0;
  int index = 0;  // the wave
  bool _isClaim = false;

  void Init(int indexLevel, bool played, std::string_view waveReward, ZoneController& controller, bool isClaim);
  void Claim();

  // "950", "12.5K", "450K", "1.2M".
  static std::string ShortAmount(int value);

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
