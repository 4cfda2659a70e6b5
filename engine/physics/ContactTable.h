#pragma once
// The touching pairs of the trigger world: one open-addressing hash table, kept from step to step and
// keyed by the two colliders' registration serials. A pair is keyed by registrations, not objects, so
// a collider that leaves and rejoins the world (a pooled object shown again) starts new pairs.
//
// Each entry carries the number of the last step that found it. A step probes the table once per pair
// it finds (FindOrInsert): a pair that was touching gets its stamp renewed, a new one is added. The
// pairs of the previous step whose stamp was not renewed have ended; the world walks them and Erases
// them. Entries are addressed by index; indices stay valid until Rehash, which says where every live
// entry went, so the world can update the lists that hold them. Erased entries leave tombstones until
// the next rehash, so nothing else moves.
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
    uint64_t key = 0;
    uint32_t stamp = 0;  // the step that last found the pair
    uint32_t slotA = 0, slotB = 0;
    ObjectId a, b;
    // Which sides received the begin contact (bit 0: a, bit 1: b); only they are told of the end.
    uint8_t entered = 0;
    uint8_t state = 0;  // kEmpty, kLive or kErased
  };

  // The key of the pair of registrations (serials are never 0), smaller serial first.
  static uint64_t Key(uint32_t serialA, uint32_t serialB) {
    return serialA < serialB ? (uint64_t{serialA} << 32) | serialB : (uint64_t{serialB} << 32) | serialA;
  }

  // The entry for key, added (with only its key set and stamp 0) when missing, and whether it was
  // added. One probe. The table must have room: rehash first when NeedsRehash().
  std::pair<uint32_t, bool> FindOrInsert(uint64_t key);
  uint32_t Find(uint64_t key) const;
  Entry& at(uint32_t index) { return slots_[index]; }
  const Entry& at(uint32_t index) const { return slots_[index]; }
  void Erase(uint32_t index);
  size_t size() const { return live_; }
  size_t capacity() const { return slots_.size(); }

  // Whether one more insert needs a rehash first (the world rehashes itself, to update its indices).
  bool NeedsRehash() const { return slots_.empty() || 2 * (live_ + erased_ + 1) > slots_.size(); }
  // Whether the table is far larger than its live entries need, or full of tombstones.
  bool WantsCompaction() const;
  // Rebuilds the table sized for its live entries; `moved[old] = new` for every live entry (kNone for
  // the rest), sized to the old capacity.
  void Rehash(std::vector<uint32_t>& moved);
  void Clear();

private:
  static constexpr uint8_t kEmpty = 0, kLive = 1, kErased = 2;
  size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
  void Allocate(size_t capacity);

  std::vector<Entry> slots_;
  size_t live_ = 0, erased_ = 0;
  unsigned shift_ = 64;
};

}  // namespace engine
