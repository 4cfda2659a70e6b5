/*
 * Turns a press of the back key into one HUD action, chosen by the panel that is showing. Update
 * polls the key and OnBackKey decides, testing the game-end panels before the settings. Panels are
 * known by their place in listPopup, so that list has to follow the indices in HudConst.
 */
#include "battle/BDGame.h"

#include "battle/HudConst.h"
#include "battle/UIGamePlay.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace idlefort {

namespace {
// A place past the end of the list, an empty reference and an inactive object all count as not
// shown.
bool Shown(const std::vector<engine::Ref<engine::GameObject>>& list, size_t i) {
  return i < list.size() && list[i] && list[i]->activeSelf();
}
}  // namespace

// Without this mapping a copy would go on watching and driving the HUD and panels of the object it
// was copied from.
void BDGame::OnCloned(const engine::CloneMap& map) {
  _uiGamePlay = map.Map(_uiGamePlay);
  for (auto& p : listPopup) p = map.Map(p);
}

void BDGame::OnBackKey() {
  UIGamePlay* hud = _uiGamePlay.Get();
  if (!hud) return;
  bool gameEnded = false;
  for (size_t panel : HudConst::kGameEndPanels) gameEnded = gameEnded || Shown(listPopup, panel);
  if (gameEnded) {
    hud->BtnLoadLobby();
  } else if (Shown(listPopup, HudConst::kSettingsPanel)) {
    hud->CloseSetting();
  } else {
    hud->ShowSetting();
  }
}

void BDGame::Update() {
  if (engine::Input::BackPressed()) OnBackKey();
}

}  // namespace idlefort
