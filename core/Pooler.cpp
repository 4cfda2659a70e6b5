/*
 * Both Spawn overloads first ask Reuse for a stored element and clone the template only when it
 * returns null. The clone is stamped with the template's identity in PoolID, and Despawn uses that
 * number to find the stack to put the element back on. Reuse creates the stack for a key, so a key
 * must have been spawned once before its elements can be stored.
 */
#include "core/Pooler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace idlefort {

engine::GameObject* Pooler::Reuse(int32_t key, engine::Vec3 position, engine::Vec3 rotation) {
  if (!_pools) _pools.emplace();
  auto it = _pools->find(key);
  // The first request for a key only registers an empty stack. Despawn never creates one, so
  // without this step the elements of this template would not be kept.
  if (it == _pools->end()) {
    _pools->emplace(key, Stack{});
    return nullptr;
  }
  if (it->second.IsStackPoolNull()) return nullptr;
  PoolElement* e = it->second.New().Get();
  if (!e) return nullptr;  // destroyed meanwhile: a fresh copy takes its place
  e->transform().SetPosition(position);
  e->transform().SetEulerAngles(rotation);
  return &e->gameObject();
}

PoolElement& Pooler::Spawn(PoolElement& prefab, engine::Vec3 position, engine::Vec3 rotation) {
  const int32_t key = IdentityOf(prefab.gameObject());
  if (engine::GameObject* reused = Reuse(key, position, rotation)) return *reused->GetComponent<PoolElement>();
  engine::GameObject& copy = runtime().Clone(prefab.gameObject(), position, rotation);
  auto* e = copy.GetComponent<PoolElement>();
  e->PoolID = key;
  return *e;
}

engine::GameObject& Pooler::Spawn(engine::GameObject& prefab, engine::Vec3 position, engine::Vec3 rotation) {
  const int32_t key = IdentityOf(prefab);
  if (engine::GameObject* reused = Reuse(key, position, rotation)) return *reused;
  engine::GameObject& copy = runtime().Clone(prefab, position, rotation);
  auto* e = copy.GetComponent<PoolElement>();
  // A plain object template may carry no marker, and Despawn can't find the stack without one.
  if (!e) e = &copy.AddComponent<PoolElement>();
  e->PoolID = key;
  return copy;
}

void Pooler::Despawn(PoolElement* element) {
  if (!element || element->gameObject().destroyed()) return;
  if (!_pools) return;
  auto it = _pools->find(element->PoolID);
  // An element whose PoolID has no stack is left out of the pool.
  if (it != _pools->end()) it->second.Store(engine::Ref<PoolElement>(element));
}

void Pooler::Despawn(engine::GameObject* element) {
  if (!element || element->destroyed() || !_pools) return;
  auto* marker = element->GetComponent<PoolElement>();
  if (!marker) {
    engine::LogError("Despawn Error");
    return;
  }
  auto it = _pools->find(marker->PoolID);
  if (it != _pools->end()) it->second.Store(engine::Ref<PoolElement>(marker));
}

// Counts stack entries, so an element destroyed while stored is included until a spawn pops it.
size_t Pooler::StoredCount(int32_t key) const {
  if (!_pools) return 0;
  auto it = _pools->find(key);
  return it == _pools->end() ? 0 : it->second.Count();
}

}  // namespace idlefort
