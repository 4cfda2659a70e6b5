#include "engine/physics/ContactTable.h"

#include <bit>

namespace engine {

void ContactTable::Allocate(size_t capacity) {
  slots_.assign(capacity, Entry{});
  shift_ = 64u - static_cast<unsigned>(std::countr_zero(capacity));
  live_ = erased_ = 0;
}

void ContactTable::Clear() {
  if (slots_.empty()) return;
  Allocate(slots_.size());
}

std::pair<uint32_t, bool> ContactTable::FindOrInsert(uint64_t key) {
  const size_t mask = slots_.size() - 1;
  size_t reuse = SIZE_MAX;  // the first tombstone on the way, where a new entry goes
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    Entry& e = slots_[i];
    if (e.state == kLive) {
      if (e.key == key) return {static_cast<uint32_t>(i), false};
      continue;
    }
    if (e.state == kErased) {
      if (reuse == SIZE_MAX) reuse = i;
      continue;
    }
    if (reuse != SIZE_MAX) {
      --erased_;
      i = reuse;
    }
    Entry& to = slots_[i];
    to = Entry{};
    to.key = key;
    to.state = kLive;
    ++live_;
    return {static_cast<uint32_t>(i), true};
  }
}

uint32_t ContactTable::Find(uint64_t key) const {
  if (live_ == 0) return kNone;
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    const Entry& e = slots_[i];
    if (e.state == kEmpty) return kNone;
    if (e.state == kLive && e.key == key) return static_cast<uint32_t>(i);
  }
}

void ContactTable::Erase(uint32_t index) {
  Entry& e = slots_[index];
  if (e.state != kLive) return;
  e.state = kErased;
  --live_;
  ++erased_;
}

bool ContactTable::WantsCompaction() const {
  // Many tombstones slow every probe; a table left huge by a burst of contacts wastes the cache.
  if (4 * erased_ > slots_.size()) return true;
  return slots_.size() > (size_t{1} << 16) && slots_.size() > 32 * (live_ + 16);
}

void ContactTable::Rehash(std::vector<uint32_t>& moved) {
  std::vector<Entry> old;
  old.swap(slots_);
  moved.assign(old.size(), kNone);
  size_t cap = 16;
  while (cap < 4 * (live_ + 1)) cap <<= 1;
  Allocate(cap);
  const size_t mask = cap - 1;
  for (size_t from = 0; from < old.size(); ++from) {
    const Entry& e = old[from];
    if (e.state != kLive) continue;
    size_t i = Home(e.key);
    while (slots_[i].state != kEmpty) i = (i + 1) & mask;
    slots_[i] = e;
    ++live_;
    moved[from] = static_cast<uint32_t>(i);
  }
}

}  // namespace engine
