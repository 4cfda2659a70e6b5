#pragma once
// The lab's research on the wall clock: the rows' values, prices and times, the three research slots
// and their unlocks, the video speed-up, and finishing research whose time is up. Times are whole Unix
// seconds (UTC) passed in by the caller, so a research runs on while the app is closed and finishes at
// the first check after its end.
//
// Rows are identified by their index in the lab table's order (SlotLabElement::indexState). Slots 0 to
// the profile's "indexSlotLab" are shown; slot i + 1 is shown once slot i is unlocked.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Types.h"
#include "data/PlayerRecords.h"
#include "data/StatTables.h"

namespace idlefort {

class GameProfile;
class PlayerController;

// What one lab row shows at lab level `level`.
struct LabRow {
  float now = 0, next = 0;  // the lab value now and after the next research
  float price = 0;          // poison
  float minutes = 0;        // research time
  bool atMax = false;
};

class LabResearch {
public:
  static constexpr int kSlots = 3;
  static constexpr int64_t kSpeedUpSeconds = 1800;  // one video takes 30 minutes off

  static LabRow Row(const DataElementLab& row, int level);
  // A lab row's cap: limit > 0 a ceiling (value >= limit), limit < 0 a floor (value <= limit).
  static bool AtMax(float limit, float value);

  LabResearch(GameProfile& profile, PlayerController& player, const DataLab& table)
      : profile_(profile), player_(player), table_(table) {}

  // The row at `index` in table order, null past the end.
  const DataElementLab* RowAt(int index) const;
  int RowCount() const { return static_cast<int>(table_.Data.size()); }
  int Level(int index) const;  // from the record in memory (PlayerController::PlayerLab)

  // The highest slot shown ("indexSlotLab", kept within 0-2).
  int ShownSlots() const;
  SlotLabElement Slot(int slot) const;
  // The first shown free slot, lowest index first.
  std::optional<int> FreeSlot() const;
  // The slot researching row `index`, if any.
  std::optional<int> ResearchingSlot(int index) const;

  enum class Start { Started, NotPoison, NoFreeSlot, Researching, AtMax, NoRow };
  // Starts researching row `index` at `now`: refused while the row researches or is capped, when the
  // poison is short (NotPoison) or no shown slot is free (nothing charged). Otherwise the whole part of
  // the price is taken and the first free shown slot takes the research.
  Start StartResearch(int index, int64_t now);

  enum class Unlock { Unlocked, NotCrystal, NotLocked, NotShown };
  // Unlocks a shown, locked slot for `price` crystals; a further slot is shown after slots 0 and 1.
  // A slot that is not locked is left alone, charging nothing.
  Unlock UnlockSlot(int slot, int price);

  // Moves a running research's end kSpeedUpSeconds earlier; false when the slot is not researching.
  bool SpeedUp(int slot);

  // Seconds left on a researching slot at `now`, within [0, its full time]: a clock set back never
  // makes a research longer than it was.
  static int64_t Remaining(const SlotLabElement& slot, int64_t now);

  // Finishes every research whose end is not later than `now`: the slot is free again and the row's
  // level rises once, both saved. An end further away than the research's full time (the clock was set
  // back) is brought back to now + full time and saved. Returns the rows finished.
  std::vector<int> Check(int64_t now);

private:
  GameProfile& profile_;
  PlayerController& player_;
  const DataLab& table_;
};

}  // namespace idlefort
