#pragma once
// The two lists of a pool, made so that handing objects out and taking them back allocates nothing
// once they have reached their working size (a late wave spawns and despawns hundreds of objects a
// second).
//
// IdleQueue: first in, first out, over a ring of slots that only ever grows.
// ActiveList: objects in hand-out order; an object is taken out in constant time by its index, which
// leaves a hole that walking skips; the holes are closed (order kept, indices renumbered through
// `renumber`) once there are more of them than objects.
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace idlefort {

template <class T>
class IdleQueue {
public:
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  T& front() { return ring_[head_]; }
  void pop_front() {
    ring_[head_] = T{};
    head_ = (head_ + 1) & (ring_.size() - 1);
    --size_;
  }
  void push_back(T value) {
    if (size_ == ring_.size()) Grow();
    ring_[(head_ + size_) & (ring_.size() - 1)] = std::move(value);
    ++size_;
  }
  template <class... A>
  void emplace_back(A&&... args) {
    push_back(T(std::forward<A>(args)...));
  }
  void clear() {
    while (!empty()) pop_front();
  }

  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    const_iterator(const IdleQueue* q, size_t i) : q_(q), i_(i) {}
    const T& operator*() const { return q_->ring_[(q_->head_ + i_) & (q_->ring_.size() - 1)]; }
    const T* operator->() const { return &**this; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

  private:
    const IdleQueue* q_;
    size_t i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

private:
  void Grow() {
    std::vector<T> bigger(ring_.empty() ? 16 : ring_.size() * 2);
    for (size_t i = 0; i < size_; ++i) bigger[i] = std::move(ring_[(head_ + i) & (ring_.size() - 1)]);
    ring_.swap(bigger);
    head_ = 0;
  }
  std::vector<T> ring_;  // a power of two long
  size_t head_ = 0, size_ = 0;
};

// T is a checked reference (Get() yields the object or null; a default T is null).
template <class T>
class ActiveList {
public:
  bool empty() const { return live_ == 0; }
  size_t size() const { return live_; }
  // Appends and returns the index the object must be taken out by.
  size_t Add(T ref) {
    items_.push_back(std::move(ref));
    ++live_;
    return items_.size() - 1;
  }
  // Takes out the object at `index`; renumber(object, newIndex) is called for each live object whose
  // index changed when the holes were closed.
  template <class Renumber>
  void Remove(size_t index, Renumber&& renumber) {
    if (index >= items_.size() || !items_[index].Unchecked()) return;
    items_[index] = T{};
    --live_;
    if (items_.size() - live_ <= live_ || items_.size() < 32) return;
    size_t to = 0;
    for (size_t from = 0; from < items_.size(); ++from) {
      if (!items_[from].Unchecked()) continue;
      if (auto* obj = items_[from].Get()) {
        if (to != from) items_[to] = std::move(items_[from]);
        renumber(*obj, to);
        ++to;
      } else {
        --live_;  // destroyed meanwhile: dropped
      }
    }
    items_.resize(to);
  }
  void clear() {
    items_.clear();
    live_ = 0;
  }

  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    const_iterator(const std::vector<T>* items, size_t i) : items_(items), i_(i) { Skip(); }
    const T& operator*() const { return (*items_)[i_]; }
    const T* operator->() const { return &(*items_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

  private:
    void Skip() {
      while (i_ < items_->size() && !(*items_)[i_].Unchecked()) ++i_;
    }
    const std::vector<T>* items_;
    size_t i_;
  };
  const_iterator begin() const { return {&items_, 0}; }
  const_iterator end() const { return {&items_, items_.size()}; }

private:
  std::vector<T> items_;  // holes are null references
  size_t live_ = 0;
};

}  // namespace idlefort
