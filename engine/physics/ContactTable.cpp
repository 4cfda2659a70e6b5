/*
 * Looks up contact keys by linear probing, with or without insertion.
 */
#include "engine/physics/ContactTable.h"

namespace engine {

// Needs a free slot, or a missing key would loop forever; FindOrInsert grows the table beforehand
// to keep it at most half full.
std::pair<uint32_t, bool> ContactTable::Probe(uint64_t key) {
  const size_t mask = keys_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    const uint64_t k = keys_[i].key;
    if (k == key) return {static_cast<uint32_t>(i), false};
    if (k != kEmpty) continue;
    keys_[i] = {key, 0};
    entries_[i] = Entry{};
    ++live_;
    return {static_cast<uint32_t>(i), true};
  }
}

uint32_t ContactTable::Find(uint64_t key) const {
  // Also covers a table with no storage yet, where the mask would wrap.
  if (live_ == 0) return kNone;
  const size_t mask = keys_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    const uint64_t k = keys_[i].key;
    if (k == key) return static_cast<uint32_t>(i);
    if (k == kEmpty) return kNone;
  }
}

}  // namespace engine
