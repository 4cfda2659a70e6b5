// The simulator's profile of levels: any text is read or refused with a message, never a crash; what
// is read lies within the bounds that keep a simulated battle short.
#include <string>

#include "FuzzSupport.h"
#include "battle/BattleSimulator.h"
#include "data/PlayerGacha.h"
#include "data/PlayerRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace idlefort;
  using fuzz::Check;
  fuzz::QuietLog();
  SimProfile p;
  std::string error;
  if (!ReadSimProfile(fuzz::Text(data, size), p, error)) {
    Check(!error.empty(), "a refusal says why");
    return 0;
  }
  for (GameStats s : EnumValues<GameStats>()) {
    Check(p.stats[s] >= 0 && p.stats[s] <= kMaxStoredLevel, "stat levels in range");
    Check(p.equipment[s] >= 0 && p.equipment[s] <= kMaxEquipmentPercent, "equipment in range");
  }
  for (StatsLab s : EnumValues<StatsLab>()) Check(p.lab[s] >= 0 && p.lab[s] <= kMaxStoredLevel, "lab levels");
  for (int panel : p.panels) Check(panel >= 0 && panel <= SimProfile::kMaxPanelUnlocks, "panel unlocks");
  Check(p.tower >= 0 && p.tower < EnumCount<ETower>, "a tower");
  Check(p.star >= 0 && p.star <= SimProfile::kMaxStars, "stars");
  Check(p.towerLevel >= 0 && p.towerLevel <= kMaxStoredLevel, "a tower level");
  return 0;
}
