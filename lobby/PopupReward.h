#pragma once
// The shared reward dialog of achievements, zone milestones and the gacha tutorial.
//
// InitReward remembers the amounts and shows a row for each amount above 0. A claim pays once:
//   1. the lobby adds gold, crystals and poison (with the fly-in and the coin sound);
//   2. an achievement's reward (isQ) counts the achievement's tier ("title" + 1) and resets the counter
//      it measured (`keyQuest`, unless that is "UK", the open-zone count); onQuestClaimed is raised;
//   3. any other reward adds its chests (with the "Shop_TextChest" notice), raises onChestsAdded, and
//      the zone card that opened the dialog (if one did) marks its milestone claimed;
//   4. the amounts are cleared and the dialog closes.
// The doubled claim pays the same way with every amount doubled, chests included, once a rewarded video
// (placement "Video_X2Reward", priority 0: never replaced by a ticket pack) has paid out; a video that
// does not pay leaves the dialog open and nothing paid. Closing without a claim (the close button, the
// back key) pays nothing, and the card that opened it forgets its milestone. A second claim of the same
// reward pays nothing, and neither does a video reward that arrives after the dialog was closed.
#include <string>
#include <string_view>

#include "core/UIBase.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Text;
}

namespace idlefort {

class UILobby;
class ZoneController;

class PopupReward : public engine::Cloneable<PopupReward, UIBase> {
public:
  static constexpr int kVideoPriority = 0;

  engine::Ref<engine::GameObject> goldG, CryG, poisonG, chestG;
  engine::Ref<engine::Text> textGold, textCrystal, textPoison, textChest;
  engine::Ref<UILobby> _uiLobby;

  int _gold = 0, _cry = 0, _poison = 0, _chest = 0;
  std::string _title, _keyQuest;
  bool isClaimQuest = true;
  engine::Ref<ZoneController> _zoneController;  // the card whose milestone this reward is, if any

  engine::UiEvent<> onQuestClaimed;  // the achievements list rebuilds
  engine::UiEvent<> onChestsAdded;   // the gacha screen redraws its chest count

  void InitReward(int gold, int cry, int poison, int chest, std::string_view title, std::string_view keyQuest, bool isQ,
                  ZoneController* opener = nullptr);
  void ClaimReward() { Pay(1); }
  void ClaimRewardX2();
  void BtnX() { HideUi(); }
  bool HasReward() const { return armed_; }

  void HideUi() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void Pay(int factor);
  void Clear();
  bool armed_ = false;
};

}  // namespace idlefort
