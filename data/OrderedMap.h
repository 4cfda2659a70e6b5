#pragma once
// A small map that keeps its entries in insertion order: the designer tables are maps whose own order
// (the order of the asset) is the order in which screens list their rows. Lookups are linear, which is
// fastest for the few dozen entries these tables hold.
#include <utility>
#include <vector>

namespace idlefort {

template <class K, class V>
class OrderedMap {
public:
  using Entry = std::pair<K, V>;

  // The value under `key`, or nullptr.
  const V* Find(const K& key) const {
    for (const Entry& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }

  // The value under `key`; a missing key reads as an empty value instead of failing, so that a bad
  // table cannot crash a screen (start-up reports missing keys through DataSystem::ValidateAll).
  const V& operator[](const K& key) const {
    static const V empty{};
    const V* v = Find(key);
    return v ? *v : empty;
  }

  // Adds an entry at the end, or replaces the value of an existing key in its place.
  V& Insert(const K& key, V value) {
    for (Entry& e : entries_)
      if (e.first == key) return e.second = std::move(value);
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }

  int size() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

private:
  std::vector<Entry> entries_;
};

}  // namespace idlefort
