#include "engine/physics/ContactTable.h"

#include <bit>

namespace engine {

void ContactTable::Allocate(size_t capacity) {
  slots_.assign(capacity, Entry{});
  shift_ = 64u - static_cast<unsigned>(std::countr_zero(capacity));
  generation_ = 1;
  used_.clear();
}

void ContactTable::Clear(size_t expected) {
  size_t cap = 16;
  while (cap < 2 * expected) cap <<= 1;
  // Shrink only when far too large (after a burst), so that tables of steady size are never reallocated.
  if (slots_.size() < cap || (slots_.size() > 16 * cap && slots_.size() > (size_t{1} << 16))) {
    Allocate(cap);
    return;
  }
  used_.clear();
  if (++generation_ == 0) {  // wrapped: every entry must read as empty again
    for (Entry& e : slots_) e.generation = 0;
    generation_ = 1;
  }
}

std::pair<ContactTable::Entry*, bool> ContactTable::Insert(uint64_t key) {
  if (slots_.empty()) Allocate(16);
  if (2 * (used_.size() + 1) > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    Entry& e = slots_[i];
    if (!Live(e)) {
      e = Entry{};
      e.key = key;
      e.generation = generation_;
      used_.push_back(static_cast<uint32_t>(i));
      return {&e, true};
    }
    if (e.key == key) return {&e, false};
  }
}

ContactTable::Entry* ContactTable::Find(uint64_t key) {
  if (used_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    Entry& e = slots_[i];
    if (!Live(e)) return nullptr;
    if (e.key == key) return &e;
  }
}

void ContactTable::Grow() {
  std::vector<Entry> live;
  live.reserve(used_.size());
  for (uint32_t i : used_) live.push_back(slots_[i]);
  Allocate(slots_.size() * 2);
  for (const Entry& e : live) {
    Entry& to = *Insert(e.key).first;
    const uint32_t generation = to.generation;
    to = e;
    to.generation = generation;
  }
}

}  // namespace engine
