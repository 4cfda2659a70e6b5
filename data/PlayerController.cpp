/*
 * Loads and saves the player's records under keys in the preference store. The stat and lab levels
 * are held in memory between a get and a save, while slots, zone rewards and level claims go
 * straight to the store.
 */
#include "data/PlayerController.h"

#include "core/KSHelper.h"

namespace idlefort {

// Replaces the record in memory, so changes not yet saved are lost and references into it must be
// taken again.
void PlayerController::GetPlayer() { playerInfo = KSHelper::GetT<InfoPlayer>(store_, "player"); }

void PlayerController::SavePlayer() { KSHelper::SaveT(store_, "player", playerInfo); }

void PlayerController::GetPlayerLab() { PlayerLab = KSHelper::GetT<LabPlayer>(store_, "playerLab"); }

void PlayerController::SavePlayerLab() { KSHelper::SaveT(store_, "playerLab", PlayerLab); }

SlotLabElement PlayerController::GetSlotLab(int index) const {
  return KSHelper::GetT<SlotLabElement>(store_, SlotLabKey(index));
}

void PlayerController::SaveSlotLab(int index, const SlotLabElement& data) {
  KSHelper::SaveT(store_, SlotLabKey(index), data);
}

// Removes the slots alone; the lab levels stay as they are.
void PlayerController::ClearLab() {
  for (int i = 0; i < kLabSlotCount; ++i) store_.DeleteKey(SlotLabKey(i));
}

ZoneReward PlayerController::GetZoneReward(int index) const {
  return KSHelper::GetT<ZoneReward>(store_, ZoneRewardKey(index));
}

void PlayerController::SaveZoneReward(int index, const ZoneReward& data) {
  KSHelper::SaveT(store_, ZoneRewardKey(index), data);
}

bool PlayerController::GetLevelClaim(int index, int indexZone) const {
  return store_.GetInt(LevelClaimKey(index, indexZone), 0) == 1;
}

void PlayerController::SetLevelClaim(int index, int indexZone, int value) {
  store_.SetInt(LevelClaimKey(index, indexZone), value);
}

}  // namespace idlefort
