#pragma once
// A last-in, first-out stack of idle elements.
#include <cstddef>
#include <vector>

namespace idlefort {

template <class T>
class ObjectPooling {
public:
  ObjectPooling() = default;
  explicit ObjectPooling(size_t initialBufferSize) { stack_.reserve(initialBufferSize); }

  // The top element, or an empty T when the stack is empty.
  T New() {
    if (stack_.empty()) return T{};
    T top = std::move(stack_.back());
    stack_.pop_back();
    return top;
  }
  void Store(T obj) { stack_.push_back(std::move(obj)); }
  size_t Count() const { return stack_.size(); }
  void RemovePool() { stack_.clear(); }
  bool IsStackPoolNull() const { return stack_.empty(); }

private:
  std::vector<T> stack_;
};

}  // namespace idlefort
