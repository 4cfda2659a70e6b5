#pragma once
// Owned objects keyed by their type: at most one T per container, made on first use and destroyed with
// the container, newest first. The application manager keeps its per-run stores here, so a subsystem
// adds its store by asking for its type; the manager needs no member (and no include) per store.
#include <memory>
#include <utility>
#include <vector>

namespace idlefort {

class TypedSlots {
public:
  TypedSlots() = default;
  TypedSlots(const TypedSlots&) = delete;
  TypedSlots& operator=(const TypedSlots&) = delete;
  ~TypedSlots() { Clear(); }

  // The T in its slot, or null.
  template <class T>
  T* Find() const {
    for (const Slot& s : slots_)
      if (s.key == Key<T>()) return static_cast<T*>(s.object.get());
    return nullptr;
  }
  // The T in its slot, made with `make()` (returning std::unique_ptr<T>) when the slot is empty.
  template <class T, class Make>
  T& GetOrMake(Make&& make) {
    if (T* t = Find<T>()) return *t;
    return Put<T>(std::forward<Make>(make)());
  }
  // Puts `object` in T's slot, replacing (and destroying) what was there.
  template <class T>
  T& Put(std::unique_ptr<T> object) {
    T& ref = *object;
    Owner held(object.release(), [](void* p) { delete static_cast<T*>(p); });
    for (Slot& s : slots_)
      if (s.key == Key<T>()) {
        s.object = std::move(held);
        return ref;
      }
    slots_.push_back({Key<T>(), std::move(held)});
    return ref;
  }
  // Destroys every object, the most recently added first (later stores may use earlier ones).
  void Clear() {
    while (!slots_.empty()) slots_.pop_back();
  }
  size_t size() const { return slots_.size(); }

private:
  template <class T>
  static const void* Key() {
    static const char key = 0;
    return &key;
  }
  using Owner = std::unique_ptr<void, void (*)(void*)>;
  struct Slot {
    const void* key;
    Owner object;
  };
  std::vector<Slot> slots_;
};

}  // namespace idlefort
