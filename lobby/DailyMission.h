#pragma once
// The daily-missions pop-up: the five fixed missions of the day (Const::LIST_DAILYMISSION targets),
// each with its progress bar, its "v/t" text and its claim button.
//
// When shown (and on each real-time tick while shown, so a pop-up left open across midnight turns to
// the new day), the model's day change is applied (DailyMissionData::ApplyDayChange) and every row is
// drawn: counting (v < t, button off, "Claim"), claimable (button on, "Claim"), claimed (button off,
// "Popup_Play_Received"). Claiming row i pays its gold (coins fly from the row, the coin sound and the
// balances 0.75 s later), marks it claimed and saves the model, and adds its points to the battle pass
// ("KEY_BATTLEPASS"); onPassPoints tells the pass screen. Only the button guards a claim, and a
// claimed row pays nothing again.
#include <array>

#include "core/UIBase.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}

namespace idlefort {

class UILobby;

class DailyMission : public engine::Cloneable<DailyMission, UIBase> {
public:
  static constexpr int kRows = 5;

  std::array<engine::Ref<engine::Image>, kRows> sliderItem;  // filled bars
  std::array<engine::Ref<engine::Text>, kRows> textTitle;    // the goal, "(n)" replaced by the target
  std::array<engine::Ref<engine::Text>, kRows> text;         // "v/t"
  std::array<engine::Ref<engine::Button>, kRows> btnClaim;
  std::array<engine::Ref<engine::Text>, kRows> textBtnClaim;
  std::array<engine::Ref<engine::GameObject>, kRows> transformItem;  // where the coins fly from
  engine::Ref<UILobby> uiLobby;

  engine::UiEvent<int> onPassPoints;  // points just added to "KEY_BATTLEPASS"

  void Setup();
  void ClaimMissionBoss() { Claim(0); }
  void ClaimMissionMoster() { Claim(1); }
  void ClaimMissonWaves() { Claim(2); }
  void ClaimMissonLab() { Claim(3); }
  void ClaimOpenChest() { Claim(4); }
  void Claim(int index);

  void ShowUi() override;
  void OnCreate() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void DrawRow(int index);
};

}  // namespace idlefort
