/*
 * Opens zones from the saved best waves and can push a zone over the threshold. BtnUnlock changes
 * only the saved record; the cards follow when the reloaded lobby runs Setup again.
 */
#include "lobby/UnlockZone.h"

#include <algorithm>

#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "data/WaveTables.h"
#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "game/SceneLoadingManager.h"
#include "lobby/LobbyConst.h"
#include "lobby/SwipeZone.h"

namespace idlefort {

void UnlockZone::OnCloned(const engine::CloneMap& map) {
  _swipeZone = map.Map(_swipeZone);
  for (auto& zone : listZone) zone = map.Map(zone);
}

void UnlockZone::Setup() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  _dataZone.clear();
  for (int i = 0; i < kLobbyZoneCount; ++i) _dataZone.push_back(gm->Player().GetZoneReward(i));
  GameProfile& profile = gm->Profile();
  // The counter is cleared, then raised once for the first zone and once per further open zone, so
  // repeated lobby starts do not add up.
  profile.ResetNumberQuests(LobbyConst::KEY_ZONES_OPEN);
  profile.SetNumberOfQuests(LobbyConst::KEY_ZONES_OPEN);
  int open = 1;
  // Best waves of 60, 50 and 20 open three zones: 60 opens the second, 50 just opens the third,
  // and 20 ends the loop.
  while (open < kLobbyZoneCount && _dataZone[static_cast<size_t>(open - 1)].bestPlayer >= LobbyConst::kUnlockWave) {
    profile.SetNumberOfQuests(LobbyConst::KEY_ZONES_OPEN);
    ++open;
  }
  for (size_t i = 0; i < listZone.size(); ++i) {
    if (engine::GameObject* card = listZone[i].Get()) card->SetActive(static_cast<int>(i) < open);
  }
  if (SwipeZone* swipe = _swipeZone.Get()) swipe->SetupSwipeZone();
}

void UnlockZone::BtnUnlock(int number) {
  GameManager* gm = GameManager::Instance();
  if (!gm || number < 0 || number >= kLobbyZoneCount) return;
  ZoneReward zone = gm->Player().GetZoneReward(number);
  zone.bestPlayer = std::max(zone.bestPlayer, LobbyConst::kUnlockWave);
  gm->Player().SaveZoneReward(number, zone);
  SceneLoadingManager::LeaveScene(SceneLoadingManager::IndexSceneLobby, {});
}

}  // namespace idlefort
