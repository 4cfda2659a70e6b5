#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

bool Finite(const Aabb2D& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
}

}  // namespace

void SpatialGrid::Build(std::span<const GridItem> items, float cellSize, int maxSpan) {
  items_ = items;
  cell_ = cellSize > 0 && std::isfinite(cellSize) ? cellSize : 1.0f;
  inv_ = 1.0f / cell_;
  big_.clear();
  kind_.assign(items.size(), kCellItem);
  scratch_.clear();
  for (uint32_t i = 0; i < items.size(); ++i) {
    const Aabb2D& box = items[i].box;
    if (!Finite(box)) {
      kind_[i] = kSkippedItem;
      continue;
    }
    if ((box.max.x - box.min.x) * inv_ > maxSpan || (box.max.y - box.min.y) * inv_ > maxSpan) {
      kind_[i] = kBigItem;
      big_.push_back(i);
      continue;
    }
    const int32_t x0 = CellOf(box.min.x), x1 = CellOf(box.max.x);
    const int32_t y0 = CellOf(box.min.y), y1 = CellOf(box.max.y);
    // The cell is written into the stored copy: changing a local and copying it whole would read
    // back a store still in flight at every cell.
    const Entry e{x0, y0, i, items[i].layer & 31u, box.min.x, box.max.x, box.min.y, box.max.y, x0, y0};
    for (int32_t cy = y0; cy <= y1; ++cy) {
      for (int32_t cx = x0; cx <= x1; ++cx) {
        Entry& stored = scratch_.emplace_back(e);
        stored.cx = cx;
        stored.cy = cy;
      }
    }
  }

  const size_t n = scratch_.size();
  uint32_t buckets = 16;
  while (buckets < 2 * n) buckets <<= 1;
  mask_ = buckets - 1;
  // The tables only grow: a count of entries wavering about a power of two would otherwise clear
  // them at every other build. Stamps of earlier builds never match, whatever the table's size was.
  if (bucketStamp_.size() < buckets) {
    bucketStamp_.assign(buckets, 0);
    begin_.resize(buckets);
    end_.resize(buckets);
    xSorted_.resize(buckets);
    stamp_ = 0;
  }
  if (++stamp_ == 0) {  // wrapped: every bucket must read as empty again
    std::fill(bucketStamp_.begin(), bucketStamp_.end(), 0);
    stamp_ = 1;
  }

  // One counting sort by bucket, over the buckets in use only (taken in ascending order, as a walk of
  // all of them would meet them); then each bucket in order of layer, and by left edge within a layer
  // (the order the pair search relies on). Most buckets hold a handful of entries.
  // A bit per bucket in use, read back in ascending order (cheaper than sorting the list).
  usedBits_.assign((buckets + 63) / 64, 0);
  bucketOf_.resize(n);
  for (size_t k = 0; k < n; ++k) {
    const Entry& e = scratch_[k];
    const uint32_t b = Bucket(e.cx, e.cy);
    bucketOf_[k] = b;
    if (bucketStamp_[b] != stamp_) {
      bucketStamp_[b] = stamp_;
      end_[b] = 0;
      usedBits_[b >> 6] |= uint64_t{1} << (b & 63);
    }
    ++end_[b];
  }
  used_.clear();
  for (size_t w = 0; w < usedBits_.size(); ++w) {
    for (uint64_t bits = usedBits_[w]; bits; bits &= bits - 1) {
      used_.push_back(static_cast<uint32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
    }
  }
  uint32_t at = 0;
  for (uint32_t b : used_) {
    begin_[b] = at;
    at += end_[b];
    end_[b] = begin_[b];  // the fill position until all are placed
  }
  entries_.resize(n);
  for (size_t k = 0; k < n; ++k) entries_[end_[bucketOf_[k]]++] = scratch_[k];

  // Small buckets are sorted fully here. Large ones (shots bunched where they are fired) only by layer;
  // a layer group is sorted by left edge when the pair search first needs it.
  const auto before = [](const Entry& x, const Entry& y) {
    return x.layer != y.layer ? x.layer < y.layer : x.minX < y.minX;
  };
  for (uint32_t b : used_) {
    xSorted_[b] = ~0u;
    Entry* first = entries_.data() + begin_[b];
    Entry* last = entries_.data() + end_[b];
    const ptrdiff_t count = last - first;
    if (count < 2) continue;
    if (count <= 16) {
      for (Entry* i = first + 1; i < last; ++i) {  // insertion sort
        const Entry e = *i;
        Entry* j = i;
        for (; j > first && before(e, *(j - 1)); --j) *j = *(j - 1);
        *j = e;
      }
      continue;
    }
    uint32_t layerStart[33] = {};
    for (const Entry* e = first; e < last; ++e) ++layerStart[e->layer + 1];
    for (int l = 1; l <= 32; ++l) layerStart[l] += layerStart[l - 1];
    scratch_.resize(static_cast<size_t>(count));
    for (const Entry* e = first; e < last; ++e) scratch_[layerStart[e->layer]++] = *e;
    std::copy(scratch_.begin(), scratch_.end(), first);
    xSorted_[b] = 0;
  }
}

void SpatialGrid::SortGroup(uint32_t bucket, uint32_t layer, uint32_t begin, uint32_t end) const {
  const uint32_t bit = 1u << layer;
  if (xSorted_[bucket] & bit) return;
  xSorted_[bucket] |= bit;
  // Sorting (left edge, place) pairs moves 8 bytes instead of a whole entry; std::sort makes the same
  // moves whatever it sorts, so the entries end in the order sorting them directly would give.
  const uint32_t n = end - begin;
  sortKeys_.resize(n);
  for (uint32_t i = 0; i < n; ++i) sortKeys_[i] = {entries_[begin + i].minX, i};
  std::sort(sortKeys_.begin(), sortKeys_.end(), [](const SortKey& x, const SortKey& y) { return x.minX < y.minX; });
  sortScratch_.assign(entries_.begin() + begin, entries_.begin() + end);
  for (uint32_t i = 0; i < n; ++i) entries_[begin + i] = sortScratch_[sortKeys_[i].index];
}

}  // namespace engine
