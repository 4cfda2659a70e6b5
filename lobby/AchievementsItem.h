#pragma once
// One row of the achievements list: one chain of DataQuest. Its current step is the stored step index
// (the preference int under the chain's first title): the step's goal `n`, the counter under its `key`,
// its gold and crystals, and a claim button that unlocks once the counter reaches the goal. A finished
// chain (the index at its length) shows "1/1", the done mark, and no reward. The title is the
// translation of the step's key with "(n)" replaced by the goal, redrawn when the language changes.
#include <string>
#include <vector>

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

class AchievementsController;

class AchievementsItem : public engine::Cloneable<AchievementsItem> {
public:
  engine::Ref<engine::Text> textGold, textCrystal, textTitle, textValue;
  engine::Ref<engine::Image> slider;  // a filled bar
  engine::Ref<engine::Button> btnClaim;
  std::vector<engine::Ref<engine::GameObject>> hideObject;  // hidden once the chain is finished
  engine::Ref<engine::GameObject> _complete;
  engine::Ref<engine::Image> iconItem, btnImage;
  std::string btnSprite = "ui/Button_Green";
  std::string btnSpriteLock = "ui/Button_Grey";
  engine::Ref<AchievementsController> _controller;

  std::vector<QuestElement> _data;  // the chain
  int _index = 0;                   // the current step
  QuestElement _questElement;       // the current step (the first when finished)
  int value = 0, maxValue = 0;

  void Init(const std::vector<QuestElement>& data, AchievementsController& controller, const std::string& icon);
  void Claim();
  bool Finished() const { return _index >= static_cast<int>(_data.size()); }
  bool Claimable() const { return !Finished() && value >= maxValue; }
  void RedrawTitle();

  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
