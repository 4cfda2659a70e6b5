/*
 * Gives each equipment slot its own stored record, so saving one item rewrites that slot's key
 * alone.
 */
#include "data/PlayerGachaController.h"

#include "core/KSHelper.h"

namespace idlefort {

PlayerGacha PlayerGachaController::GetPlayerGacha(int index) const {
  return KSHelper::GetT<PlayerGacha>(store_, Key(index), kParseError);
}

void PlayerGachaController::SavePlayerGacha(int index, const PlayerGacha& data) {
  KSHelper::SaveT(store_, Key(index), data);
}

void PlayerGachaController::DeleteGacha() {
  // Items already returned by GetPlayerGacha are copies and keep their values.
  for (int i = 0; i < kEquipmentSlotCount; ++i) store_.DeleteKey(Key(i));
}

}  // namespace idlefort
