#pragma once
// The pool service: hidden copies of templates wait under their `poolingKey` and are handed out again,
// oldest first, instead of creating and destroying objects during battle. It lives on the application
// manager's object. Every scene change empties its lists (CleanDict) because the copies die with their
// scene.
#include <map>
#include <string>
#include <vector>

#include "core/PoolLists.h"
#include "core/PoolObject.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace idlefort {

class PoolerController : public engine::Cloneable<PoolerController> {
public:
  struct Pool {
    ActiveList<engine::Ref<PoolObject>> activeList;   // handed out, in hand-out order
    IdleQueue<engine::Ref<PoolObject>> deactiveList;  // hidden and waiting, oldest first
    std::string poolingKey;
  };

  // Creates the dictionary once; later calls do nothing.
  void Init();
  // A copy of the template, reused when possible. A new copy is created at the scene root in the
  // template's own shown state. A reused one (the oldest idle copy) is first made like a new one and
  // then shown: every object of its tree gets back the template's shown flag, tag, layer, enabled
  // flags, local transform, body velocity and circle radius, tweens bound to any of them are killed,
  // and the pooled behaviour's ResetToTemplate puts back its fields (it runs for new copies too). Only
  // the root's parent and position are left as they were: callers set those, as they do for new ones.
  // An idle copy of another type than the template (two kinds under one key) is logged and dropped
  // from the pool, and a new copy is made instead.
  PoolObject* Spawn(PoolObject& refPrefabs);
  template <class T>
  T* Spawn(T& refPrefabs) {
    return static_cast<T*>(Spawn(static_cast<PoolObject&>(refPrefabs)));
  }
  // Hides the object and keeps it for reuse under its own key. A second despawn of an object that is
  // already idle does nothing (it would otherwise be handed out twice).
  void Despawn(PoolObject& obj);
  // Empties both lists of every pool; the pools themselves stay.
  void CleanDict();

  const Pool* Find(const std::string& key) const;
  bool initialised() const { return initialised_; }

private:
  PoolObject& NewCopy(PoolObject& refPrefabs);
  static void AddActive(Pool& pool, PoolObject& obj);
  static void RemoveActive(Pool& pool, PoolObject& obj);
  // Puts the copy's tree back to the template's, node by node (see Spawn).
  static void RestoreTree(engine::GameObject& copy, const engine::GameObject& tpl, bool isRoot);

  std::map<std::string, Pool> poolingDict;
  bool initialised_ = false;
};

}  // namespace idlefort
