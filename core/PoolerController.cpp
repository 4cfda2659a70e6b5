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
  obj->inActiveList_ = false;
  return *obj;
}

void PoolerController::AddActive(Pool& pool, PoolObject& obj) {
  pool.activeList.emplace_back(&obj);
  obj.inActiveList_ = true;
  obj.activeOwner_ = &pool.activeList;
  obj.activeIt_ = std::prev(pool.activeList.end());
}

PoolObject* PoolerController::Spawn(PoolObject& refPrefabs) {
  const std::string& key = refPrefabs.poolingKey;
  auto it = poolingDict.find(key);
  if (it == poolingDict.end()) {
    Pool& pool = poolingDict[key];
    pool.poolingKey = key;
    PoolObject& copy = NewCopy(refPrefabs);
    AddActive(pool, copy);
    return &copy;
  }
  Pool& pool = it->second;
  if (pool.deactiveList.empty()) {
    PoolObject& copy = NewCopy(refPrefabs);
    AddActive(pool, copy);
    return &copy;
  }
  engine::Ref<PoolObject> idle = pool.deactiveList.front();
  pool.deactiveList.pop_front();
  PoolObject* obj = idle.Get();
  if (!obj) obj = &NewCopy(refPrefabs);  // destroyed meanwhile: heal with a fresh copy
  obj->idleInPool_ = false;
  AddActive(pool, *obj);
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
  } else if (obj.inActiveList_ && obj.activeOwner_ == &it->second.activeList) {
    it->second.activeList.erase(obj.activeIt_);
  }
  obj.inActiveList_ = false;
  it->second.deactiveList.emplace_back(&obj);
  obj.idleInPool_ = true;
  obj.gameObject().SetActive(false);
}

void PoolerController::CleanDict() {
  for (auto& [key, pool] : poolingDict) {
    for (auto& r : pool.deactiveList) {
      if (PoolObject* o = r.Get()) o->idleInPool_ = false;
    }
    for (auto& r : pool.activeList) {
      if (PoolObject* o = r.Get()) o->inActiveList_ = false;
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
