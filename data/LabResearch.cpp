/*
 * Runs timed research for the lab's rows, from the price check to the level rise. StartResearch
 * charges poison and stores a running slot with its end time, SpeedUp moves that end earlier, and
 * Check frees slots whose end has come and raises the row's level. Slots are read afresh from the
 * player's store and saved after a change, while Level uses the record in memory, which must be
 * loaded first. A slot's status is 0 while locked, 1 while free and 2 while researching.
 */
#include "data/LabResearch.h"

#include <algorithm>
#include <cmath>

#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"

namespace idlefort {

bool LabResearch::AtMax(float limit, float value) { return (limit > 0 && value >= limit) || (limit < 0 && value <= limit); }

LabRow LabResearch::Row(const DataElementLab& row, int level) {
  LabRow r;
  r.now = KSHelper::AlgorithmGetStats(level, row.startOutput, row.initialOutput, row.levelOutput);
  r.next = KSHelper::AlgorithmGetStats(level + 1, row.startOutput, row.initialOutput, row.levelOutput);
  r.price = KSHelper::AlgorithmGetStats(level, row.startCoin, row.initialCoin, row.levelCoin);
  r.minutes = KSHelper::AlgorithmGetStats(level, row.startTime, row.initialTime, row.levelTime);
  r.atMax = AtMax(row.limit, r.now);
  return r;
}

// Counts entries in table order, so reordering the table would point saved indexState values at
// other rows. The pointer refers into the table itself.
const DataElementLab* LabResearch::RowAt(int index) const {
  if (index < 0) return nullptr;
  int i = 0;
  for (const auto& [stat, row] : table_.Data)
    if (i++ == index) return &row;
  return nullptr;
}

int LabResearch::Level(int index) const {
  const DataElementLab* row = RowAt(index);
  return row ? player_.PlayerLab.player[row->type] : 0;
}

int LabResearch::ShownSlots() const { return std::clamp(profile_.GetIndexSlotLab(), 0, kSlots - 1); }

SlotLabElement LabResearch::Slot(int slot) const { return player_.GetSlotLab(slot); }

std::optional<int> LabResearch::FreeSlot() const {
  for (int i = 0; i <= ShownSlots(); ++i)
    if (Slot(i).status == 1) return i;
  return std::nullopt;
}

// Looks at all three slots, not just the shown ones.
std::optional<int> LabResearch::ResearchingSlot(int index) const {
  for (int i = 0; i < kSlots; ++i) {
    const SlotLabElement s = Slot(i);
    if (s.status == 2 && s.indexState == index) return i;
  }
  return std::nullopt;
}

LabResearch::Start LabResearch::StartResearch(int index, int64_t now) {
  const DataElementLab* data = RowAt(index);
  if (!data) return Start::NoRow;
  if (ResearchingSlot(index)) return Start::Researching;
  const LabRow row = Row(*data, Level(index));
  if (row.atMax) return Start::AtMax;
  // The full price must be covered although only its whole part is taken: a price of 12.7 is
  // refused at 12 poison, and at 13 it takes 12.
  if (row.price > static_cast<float>(profile_.GetPoison())) return Start::NotPoison;
  const std::optional<int> slot = FreeSlot();
  if (!slot) return Start::NoFreeSlot;
  profile_.AddPoison(-static_cast<int>(row.price));
  SlotLabElement sl;
  sl.status = 2;
  sl.nameStats = data->name;
  const double seconds = static_cast<double>(row.minutes) * 60;
  sl.sumTime = static_cast<float>(seconds);
  sl.time = now + static_cast<int64_t>(seconds);
  sl.indexState = index;
  sl.nowState = row.now;
  sl.nextState = row.next;
  sl.percent = data->percent;
  player_.SaveSlotLab(*slot, sl);
  return Start::Started;
}

LabResearch::Unlock LabResearch::UnlockSlot(int slot, int price) {
  if (slot < 0 || slot > ShownSlots()) return Unlock::NotShown;
  SlotLabElement s = Slot(slot);
  if (s.status != 0) return Unlock::NotLocked;
  if (price > profile_.GetCrystal()) return Unlock::NotCrystal;
  profile_.AddCrystal(-price);
  s.status = 1;
  // The ShownSlots call in the next test also refreshes the cached count that SetIndexSlotLab
  // raises by one: opening slot 0 at count 0 stores 1, which shows slot 1.
  player_.SaveSlotLab(slot, s);
  // The next slot shows once this one is open; the last slot opens no further one.
  if (slot < kSlots - 1 && slot == ShownSlots()) profile_.SetIndexSlotLab();
  return Unlock::Unlocked;
}

bool LabResearch::SpeedUp(int slot) {
  if (slot < 0 || slot >= kSlots) return false;
  SlotLabElement s = Slot(slot);
  if (s.status != 2) return false;
  s.time -= kSpeedUpSeconds;
  player_.SaveSlotLab(slot, s);
  return true;
}

int64_t LabResearch::Remaining(const SlotLabElement& slot, int64_t now) {
  const auto full = static_cast<int64_t>(std::max(slot.sumTime, 0.0f));
  return std::clamp<int64_t>(slot.time - now, 0, full);
}

std::vector<int> LabResearch::Check(int64_t now) {
  std::vector<int> finished;
  for (int i = 0; i < kSlots; ++i) {
    SlotLabElement s = Slot(i);
    if (s.status != 2) continue;
    const auto full = static_cast<int64_t>(std::max(s.sumTime, 0.0f));
    // With 3600 seconds in full, now at 1000 and an end at 10000, the 9000 left are too many, so
    // the end becomes 4600.
    if (s.time - now > full) {
      s.time = now + full;
      player_.SaveSlotLab(i, s);
      continue;
    }
    if (s.time > now) continue;
    s.status = 1;
    player_.SaveSlotLab(i, s);
    if (const DataElementLab* row = RowAt(s.indexState)) {
      // Reloads the record so the rise builds on the stored levels; the reference must be taken
      // after this, as loading replaces the record.
      player_.GetPlayerLab();
      int& level = player_.PlayerLab.player[row->type];
      level = std::min(level + 1, kMaxStoredLevel);
      player_.SavePlayerLab();
      finished.push_back(s.indexState);
    }
  }
  return finished;
}

}  // namespace idlefort
