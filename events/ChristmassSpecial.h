#pragma once
// The Christmas special (a lobby dialog): the progress of the Christmas best wave toward the reward
// tower "TOWER9" (out of 100; the bar stops at full, the text does not), two tabs — the five daily
// quests paying keys, and the key exchange — and the button that starts the Christmas battle (the
// battle scene in zone index 8).
//
// When the panel first starts: the first-three-zones count (`waveIncrease`) is taken once; the best
// wave is read, raised to the Christmas battle's zone record; the reward popup opens while the tower
// can be claimed, else its owned mark shows; a record of another UTC day starts its quest day over.
// An exchange with too few keys shows "Christmas_NotKey" with the keys missing and changes nothing.
#include <array>

#include "core/StaticEvent.h"
#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace idlefort {

class ChristmassSpecial : public engine::Cloneable<ChristmassSpecial, UIBase> {
public:
  static constexpr int kQuests = 5;

  engine::Ref<engine::Text> valueProcess, keyCollection;
  std::array<engine::Ref<engine::Text>, 3> remening;  // crystal, gold, poison
  engine::Ref<engine::Image> slider;
  std::array<engine::Ref<engine::Image>, 2> btnPenal;  // the tabs' looks
  std::array<engine::Ref<engine::GameObject>, 2> listPanel;
  engine::Ref<engine::GameObject> listQuests;
  std::array<engine::Ref<engine::GameObject>, kQuests> listQuest;
  std::array<engine::Ref<engine::Image>, kQuests> processListQuest;
  std::array<engine::Ref<engine::Button>, kQuests> claim;
  std::array<engine::Ref<engine::Text>, kQuests> textQuest, textSlider;
  std::array<engine::Ref<engine::Button>, 3> btnChage;
  engine::Ref<engine::GameObject> BigReward, iconUnlock;

  int bestWave = 0;
  float percent = 0;
  int indexFocus = 0;
  bool isFirstInit = false;
  StaticEvent CLAIM_TOWER;

  void Claim(int index);
  void BtnChageKey(int index);
  void SetAniListPanel(int index);
  void ClaimTower();
  void BtnLoadGamePlayNoel();
  void RefreshQuests();
  void RefreshExchange();

  void ShowUi() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void FirstStart();
};

}  // namespace idlefort
