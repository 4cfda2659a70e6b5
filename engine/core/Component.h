#pragma once
// Components and behaviours: what a game object is made of.
//
// A Component is data and logic attached to one GameObject and lives exactly as long as it. A Behaviour
// is a component the runtime calls back, in this order over its life:
//   OnCreate  once, when its object is first shown in the hierarchy (at once for an object created
//             shown; for an object built as part of a scene or a copy, after the whole build);
//   OnShow    after OnCreate and each time it becomes shown (object shown in the hierarchy and enabled);
//   Start     once, at the beginning of the first frame update in which it is shown, before Update;
//   Update / LateUpdate  every frame while shown;
//   OnHide    each time it stops being shown (hidden, disabled, or about to be destroyed); all its
//             routines stop here;
//   OnDestroyed  once, when its object is destroyed at the end of the frame (only if OnCreate ran).
// Starts of one frame run in creation order. Trigger contacts and pointer events arrive through the
// hooks below from the physics and input layers.
//
// Copies: every concrete component derives through Cloneable<Self, Base> so that copying a template
// object copies its components with their designer-set values. A component that holds references to
// objects inside the copied tree overrides OnCloned and maps them with CloneMap::Map.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;
struct PointerEvent;

// Maps objects of a template's tree to the corresponding objects of its copy.
class CloneMap {
public:
  void Add(GameObject* from, GameObject* to) { map_[from] = to; }
  GameObject* MapObject(GameObject* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? from : it->second;
  }
  template <class T>
  Ref<T> Map(const Ref<T>& ref) const;

private:
  std::unordered_map<GameObject*, GameObject*> map_;
};

class Component {
public:
  virtual ~Component() = default;
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Runtime& runtime() const;

  virtual std::unique_ptr<Component> Clone() const = 0;
  // Called on the copy after the whole tree was copied.
  virtual void OnCloned(const CloneMap&) {}

  // Bit set of hooks a behaviour overrides (filled in by Cloneable), so the runtime calls only those.
  enum Hook : unsigned { kUpdate = 1, kLateUpdate = 2 };
  virtual unsigned Hooks() const { return 0; }
  virtual bool IsBehaviour() const { return false; }

protected:
  Component() = default;
  Component(const Component&) = default;  // copies designer values; the owner is set by the object
  Component& operator=(const Component&) = delete;

private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

class Behaviour : public Component {
public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Shown in the hierarchy and enabled.
  bool isActiveAndEnabled() const;

  // Lifecycle hooks (see the file comment).
  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnHide() {}
  virtual void OnDestroyed() {}
  // Application notifications, delivered to shown behaviours.
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnLowMemory() {}
  // A trigger contact began with `other` (delivered by the physics layer after its step).
  virtual void OnTriggerEnter(GameObject& other) { (void)other; }
  virtual void OnTriggerExit(GameObject& other) { (void)other; }
  // Pointer events on this object's collider or widget (delivered by the input layer).
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}

  // Routines owned by this behaviour: started at once, stopped when its object is hidden or destroyed.
  // Starting on a behaviour that is not shown does nothing and returns an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  bool IsBehaviour() const final { return true; }
  bool created() const { return created_; }
  bool started() const { return started_; }

protected:
  Behaviour() = default;
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

private:
  friend class GameObject;
  friend class Runtime;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool shown_ = false;  // OnShow delivered and OnHide not yet
  int allIndex_ = -1, updateIndex_ = -1, lateIndex_ = -1;  // positions in the runtime's lists
  std::vector<RoutineHandle> routines_;
  size_t pruneAt_ = 8;
};

// Gives a concrete component its copy and hook mask. Use as `class Foo : public Cloneable<Foo>` or, to
// derive from another behaviour, `class Bar : public Cloneable<Bar, Foo>`.
template <class Self, class Base = Behaviour>
class Cloneable : public Base {
public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  unsigned Hooks() const override {
    unsigned h = 0;
    if constexpr (std::is_base_of_v<Behaviour, Self>) {
      if constexpr (!std::is_same_v<decltype(&Self::Update), void (Behaviour::*)()>) h |= Component::kUpdate;
      if constexpr (!std::is_same_v<decltype(&Self::LateUpdate), void (Behaviour::*)()>) h |= Component::kLateUpdate;
    }
    return h;
  }
};

}  // namespace engine
