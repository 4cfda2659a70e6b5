#pragma once
// The set of touching pairs of one step: an open-addressing hash table keyed by the two colliders'
// registration serials. The world keeps two (the last step's and the one being built) and compares
// them to find begins and ends; a pair is keyed by registrations, not objects, so a collider that
// leaves and rejoins the world (a pooled object shown again) starts new pairs.
//
// Emptying is O(1) (entries of older generations read as empty) and walking the entries costs their
// number, not the table's size, so a step with a burst of contacts does not slow the quiet steps after.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class ContactTable {
public:
  struct Entry {
    uint64_t key = 0;
    uint32_t generation = 0;  // the table's generation when written; older = empty
    uint32_t slotA = 0, slotB = 0;
    ObjectId a, b;
    // Which sides received the begin contact (bit 0: a, bit 1: b); only they are told of the end.
    uint8_t entered = 0;
  };

  // The key of the pair of registrations (serials are never 0), smaller serial first.
  static uint64_t Key(uint32_t serialA, uint32_t serialB) {
    return serialA < serialB ? (uint64_t{serialA} << 32) | serialB : (uint64_t{serialB} << 32) | serialA;
  }

  // Empties the table, keeping room for about `expected` entries.
  void Clear(size_t expected = 0);
  // The entry for key, and whether it was added now (a new entry has only its key set). The pointer
  // is valid until the next Insert.
  std::pair<Entry*, bool> Insert(uint64_t key);
  Entry* Find(uint64_t key);
  const Entry* Find(uint64_t key) const { return const_cast<ContactTable*>(this)->Find(key); }
  size_t size() const { return used_.size(); }

  template <class F>
  void ForEach(F&& f) const {
    for (uint32_t i : used_) f(slots_[i]);
  }

private:
  size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
  bool Live(const Entry& e) const { return e.generation == generation_; }
  void Allocate(size_t capacity);
  void Grow();

  std::vector<Entry> slots_;
  std::vector<uint32_t> used_;  // indices of the live entries
  uint32_t generation_ = 1;
  unsigned shift_ = 64;
};

}  // namespace engine
