/*
 * Sums capped waves for the packs' gold and hands out the new-year steps, with the step counter in
 * the profile as the guard on their order.
 */
#include "events/PackRules.h"

#include <algorithm>

#include "core/Const.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"

namespace idlefort {

int PackRules::WaveSum(const PlayerController& player) {
  int s = 0;
  // Best waves of 60, 30, 0, 0 and 0 give 50 + 30 = 80, for which ComboGold yields 8000; the sum
  // cannot exceed 250.
  for (int z = 0; z < kZones; ++z) s += std::clamp(player.GetZoneReward(z).bestPlayer, 0, kWaveCap);
  return s;
}

int PackRules::StepsTaken(const GameProfile& profile) { return profile.GetIntToName(Const::INDEX_PACK_KESTRUNERUSH); }

bool PackRules::TakeStep(int step, GameProfile& profile) {
  // One comparison refuses both early and repeated steps: with 1 taken, only step 2 passes.
  if (step < 1 || step > 3 || StepsTaken(profile) != step - 1) return false;
  switch (step) {
    case 1:
      profile.AddGold(kStep1Gold);
      profile.AddIntToName(Const::TICKET_ADS, kStep1Tickets);
      break;
    case 2:
      profile.SetBoolToName("TOWER10", true);
      profile.AddPoison(kStep2Poison);
      break;
    default:
      profile.AddIntToName(Const::STONE, kStep3Stones);
      profile.AddCrystal(kStep3Crystals);
      break;
  }
  profile.SetIntToName(Const::INDEX_PACK_KESTRUNERUSH, step);
  return true;
}

}  // namespace idlefort
