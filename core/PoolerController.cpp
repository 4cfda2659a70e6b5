/*
 * Hands out pooled objects by poolingKey and takes them back. Spawn takes the longest-idle object
 * of the pool, or clones the template when none is usable, resets it and enters it in the active
 * list; Despawn moves it to the idle queue and hides it. The bookkeeping fields inside each
 * PoolObject must agree with these lists: idleInPool_ guards against queuing twice, and
 * activeIndex_ with activeOwner_ gives the slot to free.
 */
#include "core/PoolerController.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace idlefort {

void PoolerController::Init() { initialised_ = true; }

PoolObject& PoolerController::NewCopy(PoolObject& refPrefabs) {
  engine::GameObject& copy = runtime().Clone(refPrefabs.gameObject(), nullptr);
  // The copy is matched by component index, not by type, so the result is the counterpart of
  // refPrefabs even when the object carries several PoolObject components.
  auto* obj = static_cast<PoolObject*>(copy.ComponentAt(refPrefabs.gameObject().IndexOfComponent(&refPrefabs)));
  obj->idleInPool_ = false;
  obj->inActiveList_ = false;
  return *obj;
}

void PoolerController::AddActive(Pool& pool, PoolObject& obj) {
  obj.activeIndex_ = pool.activeList.Add(engine::Ref<PoolObject>(&obj));
  obj.inActiveList_ = true;
  obj.activeOwner_ = &pool.activeList;
}

void PoolerController::RemoveActive(Pool& pool, PoolObject& obj) {
  // Removal may close the holes and shift other objects, so their stored indices must follow. With
  // 40 slots, freeing the first 21 in order leaves 19 live; at the 21st the holes outnumber them
  // and the object at slot 21 moves to 0.
  pool.activeList.Remove(obj.activeIndex_, [](PoolObject& moved, size_t index) { moved.activeIndex_ = index; });
}

void PoolerController::RestoreTree(engine::GameObject& copy, const engine::GameObject& tpl, bool isRoot) {
  // Tweens go first, otherwise one still running could overwrite the values restored below.
  copy.runtime().tweens().Kill(copy);
  if (copy.tag() != tpl.tag()) copy.SetTag(tpl.tag());
  copy.SetLayer(tpl.layer());
  engine::Transform& t = copy.transform();
  // The root's position and active state are left alone: Spawn shows the root itself once
  // everything is reset.
  if (!isRoot) {
    if (copy.activeSelf() != tpl.activeSelf()) copy.SetActive(tpl.activeSelf());
    t.SetLocalPosition(tpl.transform().localPosition());
  }
  t.SetLocalEulerAngles(tpl.transform().localEulerAngles());
  t.SetLocalScale(tpl.transform().localScale());

  const size_t n = std::min(copy.components().size(), tpl.components().size());
  for (size_t i = 0; i < n; ++i) {
    engine::Component* c = copy.ComponentAt(i);
    const engine::Component* o = tpl.ComponentAt(i);
    // Components are paired by index. Equal types are what make the static_casts of `o` below
    // valid, so a mismatched pair is skipped.
    if (typeid(*c) != typeid(*o)) continue;
    if (c->IsBehaviour()) {
      auto* b = static_cast<engine::Behaviour*>(c);
      const bool on = static_cast<const engine::Behaviour*>(o)->enabled();
      if (b->enabled() != on) b->SetEnabled(on);
    }
    if (auto* body = dynamic_cast<engine::Rigidbody2D*>(c)) {
      body->SetVelocity(static_cast<const engine::Rigidbody2D*>(o)->velocity());
    } else if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(c)) {
      circle->SetRadius(static_cast<const engine::CircleCollider2D*>(o)->radius());
    }
  }
  // Copies keep the template's children in order; a child added or removed since is left alone.
  const auto& kids = copy.children();
  const auto& tplKids = tpl.children();
  for (size_t i = 0; i < kids.size() && i < tplKids.size(); ++i) {
    // The name must match as well as the place, so that a shifted child does not take the state of
    // a different template child.
    if (kids[i]->name() == tplKids[i]->name()) RestoreTree(*kids[i], *tplKids[i], false);
  }
}

PoolObject* PoolerController::Spawn(PoolObject& refPrefabs) {
  const std::string& key = refPrefabs.poolingKey;
  auto it = poolingDict.find(key);
  if (it == poolingDict.end()) {
    it = poolingDict.emplace(key, Pool{}).first;
    it->second.poolingKey = key;
  }
  Pool& pool = it->second;
  PoolObject* obj = nullptr;
  if (!pool.deactiveList.empty()) {
    obj = pool.deactiveList.front().Get();  // null when destroyed meanwhile: a fresh copy heals the pool
    pool.deactiveList.pop_front();
    // Templates of different types can share a key, but ResetToTemplate relies on both objects
    // having the same concrete type. The rejected object leaves the queue, and its flag is cleared
    // so that a later Despawn can queue it again.
    if (obj && typeid(*obj) != typeid(refPrefabs)) {
      engine::LogError("Pool '" + key + "': idle '" + obj->gameObject().name() + "' is not of the type of template '" +
                       refPrefabs.gameObject().name() + "'; a new copy is made instead");
      obj->idleInPool_ = false;
      obj = nullptr;
    }
  }
  if (!obj) {
    PoolObject& copy = NewCopy(refPrefabs);
    copy.ResetToTemplate(refPrefabs);
    AddActive(pool, copy);
    return &copy;
  }
  obj->idleInPool_ = false;
  // The template asked for now is the source, which need not be the one this object was cloned
  // from. The tree is restored and the fields reset while the object is still hidden.
  RestoreTree(obj->gameObject(), refPrefabs.gameObject(), true);
  obj->ResetToTemplate(refPrefabs);
  AddActive(pool, *obj);
  obj->gameObject().SetActive(true);
  return obj;
}

void PoolerController::Despawn(PoolObject& obj) {
  // Queuing an idle object a second time would let two spawns hand out the same object, so a
  // repeated call only makes sure it is hidden.
  if (obj.idleInPool_) {
    if (engine::LogThreshold() <= engine::LogLevel::Debug) {  // the message is built only when it is kept
      engine::LogDebug("Despawn: '" + obj.gameObject().name() + "' is already idle in pool '" + obj.poolingKey + "'");
    }
    obj.gameObject().SetActive(false);
    return;
  }
  auto it = poolingDict.find(obj.poolingKey);
  if (it == poolingDict.end()) {
    Pool pool;
    pool.poolingKey = obj.poolingKey;
    it = poolingDict.emplace(obj.poolingKey, std::move(pool)).first;
  } else if (obj.inActiveList_ && obj.activeOwner_ == &it->second.activeList) {
    // The owner check above matters when poolingKey has changed since the spawn: the index would
    // then belong to another list, and using it here would take out a different object.
    RemoveActive(it->second, obj);
  }
  obj.inActiveList_ = false;
  it->second.deactiveList.emplace_back(&obj);
  // Set before hiding, so a Despawn repeated while the object is being hidden takes the early
  // branch above.
  obj.idleInPool_ = true;
  obj.gameObject().SetActive(false);
}

// Empties the lists but keeps the pools and neither destroys nor hides the objects. The flags are
// cleared first, so that an object despawned later is queued normally instead of being taken for
// idle or removed by an outdated index.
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

// Null when no spawn or despawn has used the key yet; an emptied pool is still found.
const PoolerController::Pool* PoolerController::Find(const std::string& key) const {
  auto it = poolingDict.find(key);
  return it == poolingDict.end() ? nullptr : &it->second;
}

}  // namespace idlefort
