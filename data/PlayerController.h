#pragma once
// Reads and writes the player's progress records: permanent stat levels, lab levels, the three lab
// research slots, one record per zone, and the level-reward claims. Records are read on demand and
// written whole at once; a record returned by value belongs to the caller, who saves it back after a
// change. Absent records read as new ones; unreadable ones are logged ("Parse Player Error: " + the
// message) and read as new, their text kept under the key + ".bad"; a member the game cannot use reads
// as new while the others keep their stored values (see KSHelper::GetT).
#include <string>

#include "data/PlayerRecords.h"

namespace engine {
class PrefStore;
}

namespace idlefort {

class PlayerController {
public:
  static constexpr int kLabSlotCount = 3;

  explicit PlayerController(engine::PrefStore& store) : store_(store) {}

  // The records in memory: replaced by every Get, written by every Save. Battle upgrades change
  // playerInfo in memory only, and the next GetPlayer discards them.
  InfoPlayer playerInfo;
  LabPlayer PlayerLab;

  void GetPlayer();   // playerInfo = the record under "player"
  void SavePlayer();  // writes playerInfo under "player"
  void GetPlayerLab();   // PlayerLab = the record under "playerLab"
  void SavePlayerLab();  // writes it

  // `index` is the slot, 0-2 ("slotLab" + index).
  SlotLabElement GetSlotLab(int index) const;
  void SaveSlotLab(int index, const SlotLabElement& data);
  void ClearLab();  // deletes the keys of slots 0, 1 and 2

  // `index` is the zone index ("zoneReward" + index).
  ZoneReward GetZoneReward(int index) const;
  void SaveZoneReward(int index, const ZoneReward& data);

  // The claim of milestone level `index` in zone `indexZone`, under "levelClaim" + index + "Zone" +
  // indexZone: true only when the stored integer is 1.
  bool GetLevelClaim(int index, int indexZone) const;
  void SetLevelClaim(int index, int indexZone, int value);

  static std::string SlotLabKey(int index) { return "slotLab" + std::to_string(index); }
  static std::string ZoneRewardKey(int index) { return "zoneReward" + std::to_string(index); }
  static std::string LevelClaimKey(int index, int indexZone) {
    return "levelClaim" + std::to_string(index) + "Zone" + std::to_string(indexZone);
  }

private:
  engine::PrefStore& store_;
};

}  // namespace idlefort
