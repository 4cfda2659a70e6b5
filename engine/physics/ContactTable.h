#pragma once
// The touching pairs of the trigger world: one open-addressing hash table (linear probing), kept from
// step to step and keyed by the two colliders' registration serials. A pair is keyed by
// registrations, not objects, so a collider that leaves and rejoins the world (a pooled object shown
// again) starts new pairs.
//
// A step probes the table once per pair it finds (FindOrInsert): a pair that was touching is found
// and stamped with the step's number, a new one is added. Pairs of the previous step left with an
// older stamp have ended and are Erased. Erasing shifts the entries behind it back (no tombstones, so
// the table stays as short as its live pairs), and growing moves every entry: both say where each
// moved entry went, so the world can keep the lists that name entries by index up to date.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class ContactTable {
public:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Entry {
    uint32_t slotA = 0, slotB = 0;
    ObjectId a, b;
    // The owner's bookkeeping: the world keeps the pair's places in its lists of the pairs found by
    // the steps of even and odd number.
    uint32_t pos[2] = {UINT32_MAX, UINT32_MAX};
    // Which sides received the begin contact (bit 0: a, bit 1: b); only they are told of the end.
    uint8_t entered = 0;
  };

  // The key of the pair of registrations (serials are never 0), smaller serial first.
  static uint64_t Key(uint32_t serialA, uint32_t serialB) {
    return serialA < serialB ? (uint64_t{serialA} << 32) | serialB : (uint64_t{serialB} << 32) | serialA;
  }

  // The entry for key, added (empty, stamp 0) when missing, and whether it was added: one probe. When
  // the table is too full to add, it grows first, calling moved(from, to) for every entry.
  template <class Moved>
  std::pair<uint32_t, bool> FindOrInsert(uint64_t key, Moved&& moved);
  uint32_t Find(uint64_t key) const;
  Entry& at(uint32_t index) { return entries_[index]; }
  const Entry& at(uint32_t index) const { return entries_[index]; }
  // The number of the step that last found the pair (0 when just added).
  uint32_t& stamp(uint32_t index) { return keys_[index].stamp; }
  uint32_t stamp(uint32_t index) const { return keys_[index].stamp; }
  uint64_t key(uint32_t index) const { return keys_[index].key; }
  // Removes the pair, if present, calling moved(from, to) for each entry shifted back into the gap.
  template <class Moved>
  void Erase(uint64_t key, Moved&& moved) {
    if (const uint32_t i = Find(key); i != kNone) EraseAt(i, moved);
  }
  template <class Moved>
  void EraseAt(uint32_t index, Moved&& moved);
  // Shrinks a table left far larger than its pairs need (after a burst), with moved(from, to).
  template <class Moved>
  void Compact(Moved&& moved);

  size_t size() const { return live_; }
  size_t capacity() const { return keys_.size(); }

private:
  static constexpr uint64_t kEmpty = 0;  // keys are at least 2^32 (serials start at 1)
  struct Slot {
    uint64_t key = kEmpty;
    uint32_t stamp = 0;
  };
  size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
  std::pair<uint32_t, bool> Probe(uint64_t key);
  template <class Moved>
  void Resize(size_t capacity, Moved& moved);

  std::vector<Slot> keys_;
  std::vector<Entry> entries_;
  size_t live_ = 0;
  unsigned shift_ = 64;
};

template <class Moved>
std::pair<uint32_t, bool> ContactTable::FindOrInsert(uint64_t key, Moved&& moved) {
  if (2 * (live_ + 1) > keys_.size()) {
    // Grow only for a key that is not there yet, so a find never moves anything.
    if (keys_.empty()) {
      Resize(16, moved);
    } else if (const uint32_t i = Find(key); i != kNone) {
      return {i, false};
    } else {
      Resize(keys_.size() * 2, moved);
    }
  }
  return Probe(key);
}

template <class Moved>
void ContactTable::EraseAt(uint32_t index, Moved&& moved) {
  uint32_t hole = index;
  if (keys_[hole].key == kEmpty) return;
  const size_t mask = keys_.size() - 1;
  size_t j = hole;
  for (;;) {
    j = (j + 1) & mask;
    if (keys_[j].key == kEmpty) break;
    const size_t home = Home(keys_[j].key);
    // The entry at j may fill the hole unless its home lies cyclically in (hole, j].
    const bool stays = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
    if (stays) continue;
    keys_[hole] = keys_[j];
    entries_[hole] = entries_[j];
    moved(static_cast<uint32_t>(j), hole);
    hole = static_cast<uint32_t>(j);
  }
  keys_[hole] = Slot{};
  --live_;
}

template <class Moved>
void ContactTable::Compact(Moved&& moved) {
  if (keys_.size() <= (size_t{1} << 16) || keys_.size() <= 32 * (live_ + 16)) return;
  size_t cap = 16;
  while (cap < 4 * (live_ + 1)) cap <<= 1;
  Resize(cap, moved);
}

template <class Moved>
void ContactTable::Resize(size_t capacity, Moved& moved) {
  std::vector<Slot> oldKeys(capacity);
  std::vector<Entry> oldEntries(capacity);
  oldKeys.swap(keys_);
  oldEntries.swap(entries_);
  shift_ = 64u - static_cast<unsigned>(std::countr_zero(capacity));
  live_ = 0;
  for (size_t from = 0; from < oldKeys.size(); ++from) {
    if (oldKeys[from].key == kEmpty) continue;
    const uint32_t to = Probe(oldKeys[from].key).first;
    keys_[to].stamp = oldKeys[from].stamp;
    entries_[to] = oldEntries[from];
    moved(static_cast<uint32_t>(from), to);
  }
}

}  // namespace engine
