#pragma once
// Generation-checked references. Anything that can outlive what it points at (a routine, a callback, a
// pool entry, a tween) holds a Ref and asks Get(): a destroyed object reads as gone (nullptr) from the
// moment Destroy is called, and stays gone after its slot is reused, because every object carries a
// serial number that is never handed out twice in a process.
#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;
class Component;

struct ObjectId {
  uint32_t index = UINT32_MAX;
  uint32_t serial = 0;  // 0 never names an object
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr bool IsNull() const { return serial == 0; }
};

// Resolves an id against the current runtime; nullptr when the object is destroyed (or being destroyed)
// or there is no runtime.
GameObject* ResolveObject(ObjectId id);
ObjectId IdOf(const GameObject* object);
ObjectId IdOf(const Component* component);  // the id of the component's object

// A reference to a game object or to one of its components. Components live exactly as long as their
// object, so the object's id is what is checked.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null reference reads naturally
  explicit Ref(T* target);
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : id_(other.Id()), ptr_(other.Unchecked()) {}  // NOLINT

  // The target, or nullptr once it is gone.
  T* Get() const { return (ptr_ && ResolveObject(id_)) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return id_ == o.id_ && ptr_ == o.ptr_; }
  bool operator==(const T* p) const { return Get() == p; }

  ObjectId Id() const { return id_; }
  // The stored pointer without the liveness check: for identity comparisons only, never dereference.
  T* Unchecked() const { return ptr_; }
  void Reset() { id_ = {}; ptr_ = nullptr; }

private:
  ObjectId id_;
  T* ptr_ = nullptr;
};

template <class T>
Ref<T>::Ref(T* target) : id_(target ? IdOf(target) : ObjectId{}), ptr_(target) {}

}  // namespace engine
