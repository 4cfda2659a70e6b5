#pragma once
// Singleton bases. Both keep their instance in the current runtime, so a test's fresh runtime starts
// without one.
//
// Singleton<T> is a scene behaviour: `class Pooler : public engine::Cloneable<Pooler, Singleton<Pooler>>`.
// At creation a second live object of type T destroys itself. `Instance()` finds the object of type T
// in the loaded scenes (destroying extra ones), or creates one from the template registered under the
// type's SingletonAttribute path, or answers nullptr (and tries again next time).
// T may declare `static SingletonAttribute GetSingletonAttribute();`.
//
// SingletonClass<T> is a plain class with one instance per run, created when first used.
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace idlefort {

// Where Instance() finds a template for T, and whether the instance survives scene loads. A path alone
// ({"Prefabs/X"}) keeps it across scenes.
struct SingletonAttribute {
  std::string PathInstance;
  bool IsDontDestroy = true;
};

// The unqualified name of a type ("Keeper" for idlefort::Keeper), for naming the object an instance is
// made on.
std::string SingletonTypeName(const std::type_info& type);

// Templates that Singleton<T>::Instance() may create, by asset path.
class SingletonTemplates {
public:
  using Factory = std::function<engine::GameObject&(engine::Runtime&)>;
  static void Register(const std::string& path, Factory factory) { Map()[path] = std::move(factory); }
  static engine::GameObject* Create(const std::string& path) {
    auto& m = Map();
    auto it = m.find(path);
    return it == m.end() ? nullptr : &it->second(engine::Runtime::Get());
  }

private:
  static std::map<std::string, Factory>& Map() {
    return engine::Runtime::Get().Service<std::map<std::string, Factory>>();
  }
};

template <class T, class = void>
struct HasSingletonAttribute : std::false_type {};
template <class T>
struct HasSingletonAttribute<T, std::void_t<decltype(T::GetSingletonAttribute())>> : std::true_type {};

template <class T>
class Singleton : public engine::Behaviour {
public:
  bool isDestroy = false;

  static T* Instance() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) return nullptr;
    if (T* current = rt->GetInstance<T>()) return current;
    auto all = rt->FindAll<T>();
    if (!all.empty()) {
      T* first = all.front();
      for (size_t i = 1; i < all.size(); ++i) rt->Destroy(all[i]->gameObject());
      if constexpr (HasSingletonAttribute<T>::value) {
        if (T::GetSingletonAttribute().IsDontDestroy) first->gameObject().SetSurvivesSceneLoad(true);
      }
      rt->SetInstance<T>(first);
      return first;
    }
    if constexpr (HasSingletonAttribute<T>::value) {
      const SingletonAttribute a = T::GetSingletonAttribute();
      if (!a.PathInstance.empty()) {
        if (engine::GameObject* made = SingletonTemplates::Create(a.PathInstance)) {
          if (T* t = made->GetComponent<T>()) {
            made->SetName(SingletonTypeName(typeid(T)));
            if (a.IsDontDestroy) made->SetSurvivesSceneLoad(true);
            rt->SetInstance<T>(t);
            return t;
          }
        }
      }
    }
    return nullptr;
  }

  void OnCreate() override {
    isDestroy = false;
    if (runtime().template FindAll<T>().size() >= 2) {
      isDestroy = true;
      runtime().Destroy(gameObject());
      return;
    }
    OnAwake();
  }
  void OnDestroyed() override {
    engine::Runtime& rt = runtime();
    if (rt.template GetInstance<T>() == static_cast<T*>(this)) rt.template SetInstance<T>(nullptr);
  }

protected:
  virtual void OnAwake() {}
  virtual void Init() {}
};

template <class T>
class SingletonClass {
public:
  static T& Instance() { return engine::Runtime::Get().Service<T>(); }
};

}  // namespace idlefort
