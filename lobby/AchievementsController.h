#pragma once
// The achievements pop-up: one row (AchievementsItem) per chain of DataQuest, in chain order.
// SetupAchievements() makes the rows on the first showing (scrolled to the top) and initialises them
// again on every later one; the shared reward pop-up calls it back after it has paid a step. Claim()
// opens that pop-up for one step as an achievement reward: it pays once (x1, or x2 after a video), then
// moves the chain's step on and sets the step's counter back to 0, except the open-zone count "UK".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class ScrollRect;
}

namespace idlefort {

class AchievementsItem;
class PopupReward;

class AchievementsController : public engine::Cloneable<AchievementsController, UIBase> {
public:
  // Makes one row under the given parent (the builder's row look, with its button wired to the row).
  std::function<AchievementsItem&(engine::GameObject&)> item;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<PopupReward> popupReward;
  std::vector<std::string> iconItems;  // one icon per chain; the last one serves chains beyond the list
  std::vector<engine::Ref<AchievementsItem>> listItems;

  void SetupAchievements();
  void Claim(int gold, int cry, int poison, std::string_view title, std::string_view key);

  void ShowUi() override;
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
