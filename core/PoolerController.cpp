#include "core/PoolerController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace idlefort {

void PoolerController::Init() { initialised_ = true; }

PoolObject& PoolerController::NewCopy(PoolObject& refPrefabs) {
  engine::GameObject& copy = runtime().Clone(refPrefabs.gameObject(), nullptr);
  auto* obj = static_cast<PoolObject*>(copy.ComponentAt(refPrefabs.gameObject().IndexOfComponent(&refPrefabs)));
  obj->idleInPool_ = false;
  return *obj;
}

PoolObject* PoolerController::Spawn(PoolObject& refPrefabs) {
  const std::string& key = refPrefabs.poolingKey;
  auto it = poolingDict.find(key);
  if (it == poolingDict.end()) {
    Pool pool;
    pool.poolingKey = key;
    PoolObject& copy = NewCopy(refPrefabs);
    pool.activeList.emplace_back(&copy);
    poolingDict.emplace(key, std::move(pool));
    return &copy;
  }
  Pool& pool = it->second;
  if (pool.deactiveList.empty()) {
    PoolObject& copy = NewCopy(refPrefabs);
    pool.activeList.emplace_back(&copy);
    return &copy;
  }
  engine::Ref<PoolObject> idle = pool.deactiveList.front();
  pool.deactiveList.pop_front();
  PoolObject* obj = idle.Get();
  if (!obj) obj = &NewCopy(refPrefabs);  // destroyed meanwhile: heal with a fresh copy
  obj->idleInPool_ = false;
  pool.activeList.emplace_back(obj);
  obj->gameObject().SetActive(true);
  return obj;
}

void PoolerController::Despawn(PoolObject& obj) {
  if (obj.idleInPool_) {
    engine::LogDebug("Despawn: '" + obj.gameObject().name() + "' is already idle in pool '" + obj.poolingKey + "'");
    obj.gameObject().SetActive(false);
    return;
  }
  auto it = poolingDict.find(obj.poolingKey);
  if (it == poolingDict.end()) {
    Pool pool;
    pool.poolingKey = obj.poolingKey;
    it = poolingDict.emplace(obj.poolingKey, std::move(pool)).first;
  } else {
    auto& active = it->second.activeList;
    auto found = std::find_if(active.begin(), active.end(),
                              [&](const engine::Ref<PoolObject>& r) { return r.Unchecked() == &obj; });
    if (found != active.end()) active.erase(found);
  }
  it->second.deactiveList.emplace_back(&obj);
  obj.idleInPool_ = true;
  obj.gameObject().SetActive(false);
}

void PoolerController::CleanDict() {
  for (auto& [key, pool] : poolingDict) {
    for (auto& r : pool.deactiveList) {
      if (PoolObject* o = r.Get()) o->idleInPool_ = false;
    }
    pool.activeList.clear();
    pool.deactiveList.clear();
  }
}

const PoolerController::Pool* PoolerController::Find(const std::string& key) const {
  auto it = poolingDict.find(key);
  return it == poolingDict.end() ? nullptr : &it->second;
}

}  // namespace idlefort
