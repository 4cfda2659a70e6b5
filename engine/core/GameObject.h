#pragma once
// A game object: a named, tagged node of the scene tree with a transform and components. Objects are
// created and owned by the Runtime; game code holds raw pointers only within a call and Ref<> across
// time. Destroy is deferred to the end of the frame, but the object reads as gone through every Ref at
// once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Runtime;

class GameObject {
public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string_view n) { name_ = n; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view t) { tag_ = t; }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  // Layer for collision filtering and drawing (0..31).
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  // Shown/hidden: its own flag, and whether it and every parent are shown (templates never are).
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool shown);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Tree. SetParent keeps the world position by default, as moving a node in an editor does.
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void SetParent(GameObject* newParent, bool keepWorldPosition = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by "child/grandchild" path of names; nullptr when none.
  GameObject* FindChild(std::string_view path) const;
  bool IsChildOf(const GameObject* ancestor) const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* ComponentAt(size_t index) const { return index < components_.size() ? components_[index].get() : nullptr; }
  size_t IndexOfComponent(const Component* c) const;

  // Identity.
  ObjectId Id() const { return id_; }
  Ref<GameObject> ref() { return Ref<GameObject>(this); }
  Runtime& runtime() const { return *runtime_; }
  bool isTemplate() const { return template_; }
  bool destroyed() const { return destroying_; }
  // Objects marked so (and their children) stay when another scene is loaded.
  bool survivesSceneLoad() const;
  void SetSurvivesSceneLoad(bool on) { survives_ = on; }
  int sceneIndex() const { return scene_; }

private:
  friend class Runtime;
  GameObject(Runtime& rt, std::string_view name);
  Component& Attach(std::unique_ptr<Component> c);
  void RefreshHierarchy(bool parentActive);
  void CollectTree(std::vector<GameObject*>& out);

  Runtime* runtime_;
  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int scene_ = -1;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool template_ = false;
  bool survives_ = false;
  bool destroying_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// dynamic_cast<T*>(c), remembered per most-derived type. For one most-derived type the answer never
// changes (the T inside sits at a fixed offset from the Component inside, or there is none), so each
// type pays the cast once per thread and then a type lookup and an add. A failed cast between
// non-merged type names compares strings, which made lookups of absent components (a UI walk asking
// every object for a CanvasGroup) the largest cost of a UI frame. `c` must not be null.
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else {
    constexpr ptrdiff_t kNotA = PTRDIFF_MIN;
    struct Slot {
      const std::type_info* type = nullptr;
      ptrdiff_t delta = kNotA;
    };
    static thread_local Slot slots[64];
    const std::type_info* type = &typeid(*c);
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
    Slot& slot = slots[h >> 58];
    if (slot.type != type) {
      T* t = dynamic_cast<T*>(c);
      slot.type = type;
      slot.delta = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
      return t;
    }
    return slot.delta == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.delta);
  }
}
template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

// --- template definitions ---

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = ComponentCast<std::remove_const_t<T>>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeHidden) const {
  if (includeHidden || activeInHierarchy_ || template_) {
    if (T* t = GetComponent<T>()) return t;
  }
  for (GameObject* child : children_) {
    if (!includeHidden && !child->activeInHierarchy_ && !template_) continue;
    if (T* t = child->GetComponentInChildren<T>(includeHidden)) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeHidden) const {
  std::vector<T*> out;
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (!includeHidden && !o->activeInHierarchy_ && !o->template_) continue;
    for (const auto& c : o->components_) {
      if (auto* t = ComponentCast<std::remove_const_t<T>>(c.get())) out.push_back(t);
    }
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

template <class T>
Ref<T> CloneMap::Map(const Ref<T>& ref) const {
  T* p = ref.Unchecked();
  if (!p) return ref;
  if constexpr (std::is_same_v<T, GameObject>) {
    return Ref<T>(MapObject(p));
  } else {
    GameObject* from = &p->gameObject();
    GameObject* to = MapObject(from);
    if (to == from) return ref;
    return Ref<T>(static_cast<T*>(to->ComponentAt(from->IndexOfComponent(p))));
  }
}

}  // namespace engine
