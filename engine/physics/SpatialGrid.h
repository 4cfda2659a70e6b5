#pragma once
// The broad phase: a uniform grid, rebuilt at every step, hashed into a table sized from the number of
// entries (a build and a search cost the buckets in use, not the table's size). Each proxy (one shape) goes into every cell its bounds overlap; a pair is reported only by
// the cell that holds the lower-left corner of the two bounds' intersection, so once. Within a cell the
// entries are ordered by layer, and layer groups that the matrix keeps apart are skipped whole: a
// crowd of enemies that ignore enemies costs nothing among itself. Each layer group is also sorted by
// the left edge of its bounds, and two crowded groups meet by sweeping along x, so a cell holding
// hundreds of shots next to hundreds of enemies tests only the pairs that overlap along x. Proxies that
// would span more than kMaxSpan cells on an axis (boundaries, wide rings) are kept aside and tested
// against every proxy.
//
// Cost per build: linear in the proxies (plus sorting inside crowded cells); per pair search: linear in
// the proxies plus the pairs whose bounds overlap along x within a cell, between layers that touch.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Shape2D.h"

namespace engine {

struct GridItem {
  Aabb2D box;
  uint32_t layer = 0;
};

class SpatialGrid {
public:
  static constexpr int kMaxSpan = 4;

  // Indexes the items (their positions in the span are the ids handed back). cellSize must be > 0.
  // Items spanning more than `maxSpan` cells on an axis are kept aside (see the file comment); a grid
  // built once for shapes that never move can afford a large span.
  void Build(std::span<const GridItem> items, float cellSize, int maxSpan = kMaxSpan);
  float cellSize() const { return cell_; }
  size_t bigCount() const { return big_.size(); }

  // f(i, j) for every pair of items whose bounds overlap and whose layers touch, each pair once.
  template <class F>
  void ForEachPair(const LayerMatrix& layers, F&& f) const;
  // f(i) for every item whose bounds overlap `box`, each once.
  template <class F>
  void Query(const Aabb2D& box, F&& f) const;

private:
  // A copy of the item's bounds and first cell travels with each entry, so the pair search reads
  // nothing else.
  struct Entry {
    int32_t cx, cy;
    uint32_t item;
    uint32_t layer;
    float minX, maxX, minY, maxY;
    int32_t cx0, cy0;  // the cell of the bounds' lower-left corner
  };
  // Groups smaller than this pair up by plain nested loops.
  static constexpr uint32_t kSweepBelow = 8;
  // floor(v / cell), clamped to +-kLimit. Clamped first, the value converts exactly, and truncation
  // corrected by one below zero is the floor (without a call into libm on the baseline instruction set).
  int32_t CellOf(float v) const {
    float c = v * inv_;
    c = c < -kLimit ? -kLimit : (c > kLimit ? kLimit : c);
    const int32_t t = static_cast<int32_t>(c);
    return t - (c < static_cast<float>(t) ? 1 : 0);
  }
  uint32_t Bucket(int32_t cx, int32_t cy) const {
    const uint32_t h = static_cast<uint32_t>(cx) * 0x9E3779B1u ^ static_cast<uint32_t>(cy) * 0x85EBCA77u;
    return (h ^ (h >> 15)) & mask_;
  }
  template <class F>
  void PairsInBucket(const LayerMatrix& layers, uint32_t bucket, F& f) const;
  void SortGroup(uint32_t bucket, uint32_t layer, uint32_t begin, uint32_t end) const;
  template <class C>
  void SweepOne(uint32_t begin, uint32_t end, C& candidate) const;
  template <class C>
  void SweepTwo(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1, C& candidate) const;

  static constexpr float kLimit = 1 << 28;
  enum ItemKind : uint8_t { kCellItem, kBigItem, kSkippedItem };  // skipped: bounds not finite

  std::span<const GridItem> items_;
  // The entries are reordered within a layer group by the pair search (a sort that the build defers).
  mutable std::vector<Entry> entries_;       // by bucket, then layer (then left edge, once sorted)
  float cell_ = 1, inv_ = 1;
  uint32_t mask_ = 0;
  // Bucket b holds entries_[begin_[b], end_[b]) when bucketStamp_[b] is this build's stamp, none
  // otherwise; used_ lists the buckets in use, ascending.
  std::vector<uint32_t> begin_, end_, bucketStamp_, used_;
  std::vector<uint64_t> usedBits_;
  uint32_t stamp_ = 0;
  std::vector<uint32_t> big_;        // items too large for the cells
  std::vector<uint8_t> kind_;        // ItemKind per item
  std::vector<Entry> scratch_;
  std::vector<uint32_t> bucketOf_;   // per entry of scratch_, its bucket
  struct Open {
    float maxX, minY, maxY;
    uint32_t index;  // in entries_
  };
  mutable std::vector<Open> activeA_, activeB_;  // sweep scratch
  // Per bucket, the layers whose group is sorted by left edge (all of them, except in large buckets).
  mutable std::vector<uint32_t> xSorted_;
  struct SortKey {
    float minX;
    uint32_t index;
  };
  mutable std::vector<SortKey> sortKeys_;
  mutable std::vector<Entry> sortScratch_;
};

template <class F>
void SpatialGrid::PairsInBucket(const LayerMatrix& layers, uint32_t bucket, F& f) const {
  const uint32_t begin = begin_[bucket], end = end_[bucket];
  // a and b lie in the same bucket; report them if they share the cell, their bounds overlap, and this
  // cell owns the pair.
  // (The cell of the intersection's corner is the larger of the two corners' cells: CellOf is monotonic.)
  const auto candidate = [&](const Entry& a, const Entry& b) {
    if (a.cx != b.cx || a.cy != b.cy) return;  // another cell in the same bucket
    if (a.minX > b.maxX || b.minX > a.maxX || a.minY > b.maxY || b.minY > a.maxY) return;
    if (std::max(a.cx0, b.cx0) != a.cx || std::max(a.cy0, b.cy0) != a.cy) return;
    f(a.item, b.item);
  };
  // Runs of one layer, each sorted by minX. Pair each run with itself and with the later runs.
  for (uint32_t r0 = begin; r0 < end;) {
    const uint32_t la = entries_[r0].layer;
    uint32_t r1 = r0 + 1;
    while (r1 < end && entries_[r1].layer == la) ++r1;
    const uint32_t maskA = layers.Mask(static_cast<int>(la));
    for (uint32_t s0 = r0; s0 < end;) {
      const uint32_t lb = entries_[s0].layer;
      uint32_t s1 = s0 + 1;
      while (s1 < end && entries_[s1].layer == lb) ++s1;
      if (maskA & LayerMatrix::Bit(static_cast<int>(lb))) {
        const bool self = s0 == r0;
        if ((r1 - r0) + (self ? 0 : s1 - s0) < kSweepBelow) {
          for (uint32_t i = r0; i < r1; ++i) {
            for (uint32_t j = self ? i + 1 : s0; j < s1; ++j) candidate(entries_[i], entries_[j]);
          }
        } else if (self) {
          SortGroup(bucket, la, r0, r1);
          SweepOne(r0, r1, candidate);
        } else {
          SortGroup(bucket, la, r0, r1);
          SortGroup(bucket, lb, s0, s1);
          SweepTwo(r0, r1, s0, s1, candidate);
        }
      }
      s0 = s1;
    }
    r0 = r1;
  }
}

// The open lists of the sweeps hold what the scan reads (right edge, vertical extent) beside the entry's
// place, so an entry meets its open neighbours without reading them whole; those apart vertically are
// passed over there, the rest go to `candidate` in the order the lists hold them.
template <class C>
void SpatialGrid::SweepOne(uint32_t begin, uint32_t end, C& candidate) const {
  std::vector<Open>& active = activeA_;
  active.clear();
  for (uint32_t i = begin; i < end; ++i) {
    const Entry& e = entries_[i];
    for (size_t k = 0; k < active.size();) {
      const Open& o = active[k];
      if (o.maxX < e.minX) {
        active[k] = active.back();
        active.pop_back();
        continue;
      }
      if (o.minY <= e.maxY && e.minY <= o.maxY) candidate(entries_[o.index], e);
      ++k;
    }
    active.push_back({e.maxX, e.minY, e.maxY, i});
  }
}

template <class C>
void SpatialGrid::SweepTwo(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1, C& candidate) const {
  // Both runs are sorted by minX: walk them merged; each entry meets the other run's open entries.
  std::vector<Open>& openA = activeA_;
  std::vector<Open>& openB = activeB_;
  openA.clear();
  openB.clear();
  const auto meet = [&](const Entry& e, std::vector<Open>& open, bool eIsA) {
    for (size_t k = 0; k < open.size();) {
      const Open& o = open[k];
      if (o.maxX < e.minX) {
        open[k] = open.back();
        open.pop_back();
        continue;
      }
      if (o.minY <= e.maxY && e.minY <= o.maxY) {
        if (eIsA) {
          candidate(e, entries_[o.index]);
        } else {
          candidate(entries_[o.index], e);
        }
      }
      ++k;
    }
  };
  uint32_t i = a0, j = b0;
  while (i < a1 || j < b1) {
    if (j >= b1 || (i < a1 && entries_[i].minX <= entries_[j].minX)) {
      const Entry& e = entries_[i];
      meet(e, openB, true);
      openA.push_back({e.maxX, e.minY, e.maxY, i++});
    } else {
      const Entry& e = entries_[j];
      meet(e, openA, false);
      openB.push_back({e.maxX, e.minY, e.maxY, j++});
    }
  }
}

template <class F>
void SpatialGrid::ForEachPair(const LayerMatrix& layers, F&& f) const {
  for (uint32_t b : used_) {
    if (end_[b] - begin_[b] >= 2) PairsInBucket(layers, b, f);
  }
  // Large items against everything (the grid's entries once each, through their first cell).
  for (size_t k = 0; k < big_.size(); ++k) {
    const uint32_t i = big_[k];
    const GridItem& bi = items_[i];
    const uint32_t mask = layers.Mask(static_cast<int>(bi.layer));
    for (uint32_t j = 0; j < items_.size(); ++j) {
      if (j == i) continue;
      const GridItem& bj = items_[j];
      if (!(mask & LayerMatrix::Bit(static_cast<int>(bj.layer))) || !bi.box.Overlaps(bj.box)) continue;
      if (kind_[j] == kBigItem && j < i) continue;  // two large items: reported by the earlier one
      f(i, j);
    }
  }
}

template <class F>
void SpatialGrid::Query(const Aabb2D& box, F&& f) const {
  if (!entries_.empty()) {
    const int32_t x0 = CellOf(box.min.x), x1 = CellOf(box.max.x);
    const int32_t y0 = CellOf(box.min.y), y1 = CellOf(box.max.y);
    if (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) <= static_cast<int64_t>(entries_.size())) {
      for (int32_t cy = y0; cy <= y1; ++cy) {
        for (int32_t cx = x0; cx <= x1; ++cx) {
          const uint32_t b = Bucket(cx, cy);
          if (bucketStamp_[b] != stamp_) continue;
          for (uint32_t e = begin_[b]; e < end_[b]; ++e) {
            const Entry& en = entries_[e];
            if (en.cx != cx || en.cy != cy) continue;
            if (en.minX > box.max.x || box.min.x > en.maxX || en.minY > box.max.y || box.min.y > en.maxY) continue;
            if (std::max(en.cx0, x0) != cx || std::max(en.cy0, y0) != cy) continue;
            f(en.item);
          }
        }
      }
    } else {
      // A query wider than the grid holds entries: walking the items is cheaper than the cells.
      for (uint32_t i = 0; i < items_.size(); ++i) {
        if (kind_[i] == kCellItem && items_[i].box.Overlaps(box)) f(i);
      }
    }
  }
  for (uint32_t i : big_) {
    if (items_[i].box.Overlaps(box)) f(i);
  }
}

}  // namespace engine
