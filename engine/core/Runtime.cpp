/*
 * Creates, copies, shows, hides and destroys game objects, and runs the frame that drives them. An
 * object lives in a slot and is named by slot index plus serial, so an old id stops matching once
 * its object is dying. While a build is open, objects wait in builtThisBuild_ for their hooks;
 * showing a behaviour queues its Start in pendingStart_, which the next RunStarts drains. Destroy
 * only marks and queues a tree, and DestroyTreeNow later runs the hooks and frees the slots.
 * Removal leaves nulls in the behaviour lists, which Step may close up before its passes.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"

namespace engine {
namespace {
Runtime* gCurrent = nullptr;
uint32_t gNextSerial = 1;  // never reused within a process, so stale refs stay stale across runtimes
}  // namespace

Runtime::Runtime(uint64_t seed)
    : random_(seed),
      presentationRandom_(Random::StreamSeed(seed, Random::kPresentationStream)),
      tweens_(std::make_unique<TweenManager>(*this)), scenes_(std::make_unique<SceneManager>(*this)) {
  if (gCurrent) LogWarning("Runtime: a second runtime replaces the current one");
  gCurrent = this;
}

Runtime::~Runtime() {
  tweens_->KillAll();
  // Every object goes, with its hooks, while the runtime is still whole.
  std::vector<GameObject*> roots;
  // Moved aside so hooks that add roots cannot disturb the loop; with the list already emptied, no
  // tree needs detaching.
  roots.swap(roots_);
  for (GameObject* r : roots) DestroyTreeNow(*r, false);
  routines_.Clear();
  mainLoop_.Clear();
  modules_.clear();
  services_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Runtime* Runtime::Current() { return gCurrent; }

Runtime& Runtime::Get() {
  if (!gCurrent) {
    LogError("Runtime::Get: no runtime exists");
    std::abort();
  }
  return *gCurrent;
}

// Gives each type its own index, 0 for the first one asked for, then 1, and so on. The counter is
// shared by all runtimes in the process.
size_t Runtime::NextTypeSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

// --- objects ---------------------------------------------------------------------------------------------

GameObject& Runtime::NewObject(std::string_view name, GameObject* parent, bool asTemplate) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, name));
  GameObject& o = *object;
  // A reused slot gets a fresh serial: if slot 3 held serial 7 and now holds 12, the id {3, 7} no
  // longer resolves.
  o.id_ = {index, gNextSerial++};
  o.scene_ = buildingScene_ >= 0 ? buildingScene_ : scenes_->activeIndex();
  o.template_ = asTemplate || (parent && parent->template_);
  slots_[index].object = std::move(object);
  slots_[index].serial = o.id_.serial;
  if (liveSerials_.size() <= index) liveSerials_.resize(index + 1, 0);
  liveSerials_[index] = o.id_.serial;
  ++live_;
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&o);
  o.activeInHierarchy_ = !o.template_ && o.activeSelf_ && (!parent || parent->activeInHierarchy_);
  if (buildDepth_ > 0) builtThisBuild_.push_back(&o);
  return o;
}

GameObject& Runtime::CreateObject(std::string_view name, GameObject* parent) {
  return NewObject(name, parent, false);
}

GameObject& Runtime::CreateTemplate(std::string_view name) { return NewObject(name, nullptr, true); }

GameObject& Runtime::CloneTree(const GameObject& original, GameObject* parent, CloneMap& map) {
  GameObject& copy = NewObject(original.name_, parent, false);
  map.Add(const_cast<GameObject*>(&original), &copy);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  // NewObject worked this out from the default activeSelf_, so it is redone with the copied flag.
  // A parent is finished before its children are cloned, so its value is already right here.
  copy.activeInHierarchy_ = copy.activeSelf_ && (!parent || parent->activeInHierarchy_);
  copy.transform_.SetLocalPosition(original.transform_.localPosition());
  copy.transform_.SetLocalEulerAngles(original.transform_.localEulerAngles());
  copy.transform_.SetLocalScale(original.transform_.localScale());
  for (const auto& c : original.components_) copy.Attach(c->Clone());
  for (GameObject* child : original.children_) {
    if (!child->destroying_) CloneTree(*child, &copy, map);
  }
  return copy;
}

GameObject& Runtime::Clone(const GameObject& original, GameObject* parent) {
  BeginBuild();
  CloneMap map;
  GameObject& copy = CloneTree(original, parent, map);
  // OnCloned waits until the whole tree is copied, because only then does the map hold every
  // copied object.
  std::vector<GameObject*> tree;
  copy.CollectTree(tree);
  for (GameObject* o : tree) {
    for (const auto& c : o->components_) c->OnCloned(map);
  }
  EndBuild();
  return copy;
}

GameObject& Runtime::Clone(const GameObject& original, Vec3 position, Vec3 euler, GameObject* parent) {
  // Wraps the build inside the other Clone: with none open before, the depth goes 1, 2, 1, 0, so
  // hooks first run once the position and angles are set.
  BeginBuild();
  GameObject& copy = Clone(original, parent);
  copy.transform_.SetPosition(position);
  copy.transform_.SetEulerAngles(euler);
  EndBuild();
  return copy;
}

void Runtime::EndBuild() {
  if (buildDepth_ == 0) return;
  // The depth is already 0 when ActivateBuilt runs, so ShowBehaviour calls hooks instead of
  // queueing the object again.
  if (--buildDepth_ == 0) ActivateBuilt();
}

void Runtime::ActivateBuilt() {
  // Creation hooks may build more objects; keep going until nothing new was built.
  while (!builtThisBuild_.empty()) {
    std::vector<GameObject*> built;
    built.swap(builtThisBuild_);
    // Ids are read before any hook runs, since a hook may free an object later in the batch. An
    // object may be listed twice; created_ and shown_ keep its hooks from repeating.
    std::vector<ObjectId> ids;
    ids.reserve(built.size());
    for (GameObject* o : built) ids.push_back(o->id_);
    for (size_t i = 0; i < built.size(); ++i) {
      GameObject* o = Resolve(ids[i]);
      if (!o || !o->activeInHierarchy_) continue;
      for (size_t c = 0; c < o->components_.size(); ++c) {
        Component* comp = o->components_[c].get();
        if (comp->IsBehaviour() && o->activeInHierarchy_) ShowBehaviour(static_cast<Behaviour&>(*comp));
      }
    }
  }
}

void Runtime::RegisterBehaviour(Behaviour& b) {
  b.allIndex_ = static_cast<int>(behaviours_.size());
  behaviours_.push_back(&b);
  const unsigned hooks = b.Hooks();
  if (hooks & Component::kUpdate) {
    b.updateIndex_ = static_cast<int>(updaters_.size());
    updaters_.push_back(&b);
  }
  if (hooks & Component::kLateUpdate) {
    b.lateIndex_ = static_cast<int>(lateUpdaters_.size());
    lateUpdaters_.push_back(&b);
  }
}

void Runtime::ShowObject(GameObject& o) {
  if (buildDepth_ > 0) {
    builtThisBuild_.push_back(&o);  // hooks run when the build closes
    return;
  }
  const ObjectId id = o.id_;
  for (size_t c = 0; c < o.components_.size(); ++c) {
    if (!Resolve(id) || !o.activeInHierarchy_) return;  // a hook hid or destroyed it
    Component* comp = o.components_[c].get();
    if (comp->IsBehaviour()) ShowBehaviour(static_cast<Behaviour&>(*comp));
  }
}

void Runtime::HideObject(GameObject& o, bool stopRoutines) {
  for (size_t c = 0; c < o.components_.size(); ++c) {
    Component* comp = o.components_[c].get();
    if (comp->IsBehaviour()) HideBehaviour(static_cast<Behaviour&>(*comp), stopRoutines);
  }
}

void Runtime::ShowBehaviour(Behaviour& b) {
  GameObject& o = b.gameObject();
  if (buildDepth_ > 0) {
    builtThisBuild_.push_back(&o);
    return;
  }
  if (!b.created_) {
    b.created_ = true;
    b.OnCreate();
  }
  // Checked after OnCreate, which may have disabled the behaviour or hidden or destroyed its
  // object.
  if (b.enabled_ && !b.shown_ && o.activeInHierarchy_ && !o.destroying_) {
    b.shown_ = true;
    b.OnShow();
    // The object id travels with the pointer so RunStarts can tell whether the object still exists
    // before touching the behaviour.
    if (!b.started_) pendingStart_.push_back({&b, o.id_});
  }
}

void Runtime::HideBehaviour(Behaviour& b, bool stopRoutines) {
  if (stopRoutines) b.StopAllRoutines();
  if (!b.shown_) return;
  b.shown_ = false;
  b.OnHide();
  if (stopRoutines) b.StopAllRoutines();  // in case the hook started one
}

void Runtime::Destroy(GameObject& object) {
  if (object.destroying_) return;
  std::vector<GameObject*> tree;
  object.CollectTree(tree);
  for (GameObject* o : tree) {
    o->destroying_ = true;
    liveSerials_[o->id_.index] = 0;  // gone for every Ref from now on
  }
  pendingDestroy_.push_back(&object);
}

void Runtime::DestroyImmediate(GameObject& object) {
  if (!object.destroying_) Destroy(object);
  // Empties the whole queue, so objects that were waiting for the end of the frame go now as well.
  FlushDestroyed();
}

// Id {4, 0} must be refused on its own: a dying slot 4 also has 0 in liveSerials_ and would match
// it.
GameObject* Runtime::Resolve(ObjectId id) const {
  // The dense serial array answers without touching the object (Refs are checked all the time).
  if (id.index >= liveSerials_.size() || id.serial == 0 || liveSerials_[id.index] != id.serial) return nullptr;
  return slots_[id.index].object.get();
}

GameObject* Runtime::Find(std::string_view name) const {
  // Depth-first over the loaded scenes, roots in creation order.
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Skips the whole branch: children of a hidden or dying object are not searched. Templates are
    // created inactive, so they drop out here too.
    if (!o->activeInHierarchy_ || o->destroying_) continue;
    if (o->name_ == name) return o;
    // Pushed backwards so the first child is popped first: roots A (with child A1) and B are
    // visited A, A1, B.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

// Nulls the entry instead of erasing it, so a pass over the list keeps its positions. A negative
// index means the behaviour is not in this list.
void Runtime::Unlist(std::vector<Behaviour*>& list, int& index, size_t& dead) {
  if (index < 0) return;
  list[static_cast<size_t>(index)] = nullptr;
  index = -1;
  ++dead;
}

void Runtime::DestroyTreeNow(GameObject& root, bool detach) {
  std::vector<GameObject*> tree;
  root.CollectTree(tree);
  // The whole tree is marked before any hook runs, so no hook can resolve a part of it.
  for (GameObject* o : tree) {
    o->destroying_ = true;
    liveSerials_[o->id_.index] = 0;
  }
  // Hide hooks (for what was shown), then destroy hooks (for what was created), then removal.
  for (GameObject* o : tree) {
    if (o->activeInHierarchy_) {
      o->activeInHierarchy_ = false;
      HideObject(*o, true);
    }
  }
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      if (!c->IsBehaviour()) continue;
      auto& b = static_cast<Behaviour&>(*c);
      b.StopAllRoutines();
      if (b.created_) b.OnDestroyed();
      b.StopAllRoutines();
      Unlist(behaviours_, b.allIndex_, deadAll_);
      Unlist(updaters_, b.updateIndex_, deadUpdaters_);
      Unlist(lateUpdaters_, b.lateIndex_, deadLate_);
    }
  }
  if (detach) {
    auto& list = root.parent_ ? root.parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), &root), list.end());
  }
  root.parent_ = nullptr;
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    Slot& s = slots_[o->id_.index];
    s.serial = 0;
    // Holds the object until this iteration ends, so o->id_ can still be read below after the slot
    // is emptied. With keepMemory_ set it moves to the graveyard instead of being freed.
    std::unique_ptr<GameObject> doomed = std::move(s.object);
    if (keepMemory_) graveyard_.push_back(std::move(doomed));
    freeSlots_.push_back(o->id_.index);
    --live_;
  }
}

void Runtime::FlushDestroyed() {
  // Counts by index because a hook may destroy more objects, and those appended here are removed
  // in the same flush.
  for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
    GameObject* o = pendingDestroy_[i];
    // A parent destroyed earlier in this flush took its children with it.
    if (slots_[o->id_.index].object.get() == o) DestroyTreeNow(*o);
  }
  pendingDestroy_.clear();
}

void Runtime::UnloadSceneObjects() {
  FlushDestroyed();
  // Roots are dropped from the list in one pass afterwards: a scene holds thousands of them. Only the
  // roots there were before are filtered (destroy hooks may add new ones), and only by address.
  const std::vector<GameObject*> roots = roots_;
  std::vector<ObjectId> ids;
  ids.reserve(roots.size());
  for (GameObject* r : roots) ids.push_back(r->id_);
  std::unordered_set<const GameObject*> doomed;
  keepMemory_ = true;  // no address is reused while the list still names the doomed roots
  for (size_t i = 0; i < roots.size(); ++i) {
    GameObject* r = Resolve(ids[i]);
    if (r && !r->survives_ && r->parent_ == nullptr) {
      doomed.insert(r);
      DestroyTreeNow(*r, false);
    }
  }
  keepMemory_ = false;
  std::vector<GameObject*> kept;
  kept.reserve(roots_.size());
  for (GameObject* r : roots_) {
    if (!doomed.count(r)) kept.push_back(r);
  }
  roots_.swap(kept);
  graveyard_.clear();  // now the addresses may be reused
  // A root that a hook passed to Destroy fails Resolve above and stays listed; this flush runs its
  // hooks and removes it.
  FlushDestroyed();
}

// --- frame ----------------------------------------------------------------------------------------------

void Runtime::Compact(std::vector<Behaviour*>& list, size_t& dead, int Behaviour::*indexField) {
  // Waits until a quarter of the list is dead: with 10 entries, 2 dead gives 8 < 10 and returns, 3
  // dead gives 12 and compacts. Survivors keep their order and get their new positions.
  if (dead == 0 || dead * 4 < list.size()) return;
  size_t keep = 0;
  for (Behaviour* b : list) {
    if (!b) continue;
    b->*indexField = static_cast<int>(keep);
    list[keep++] = b;
  }
  list.resize(keep);
  dead = 0;
}

void Runtime::RunStarts() {
  if (pendingStart_.empty()) return;
  std::vector<PendingStart> pending;
  // Swapped out so a behaviour shown during a Start waits for the next frame's RunStarts.
  pending.swap(pendingStart_);
  for (const PendingStart& p : pending) {
    if (!Resolve(p.object)) continue;
    Behaviour* b = p.behaviour;
    // A behaviour shown, hidden and shown again before this point is queued twice; started_ stops
    // the second entry.
    if (b->started_ || !b->shown_) continue;  // shown again later: OnShow queues it anew
    b->started_ = true;
    b->Start();
  }
}

void Runtime::RunUpdates(std::vector<Behaviour*>& list) {
  const bool late = &list == &lateUpdaters_;
  const size_t n = list.size();  // behaviours added during the pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    // Read from the list each time: a hook may have nulled the entry through Unlist or grown the
    // vector.
    Behaviour* b = list[i];
    if (!b || !b->started_ || !b->shown_ || b->gameObject().destroying_) continue;
    if (late) b->LateUpdate();
    else b->Update();
  }
}

void Runtime::Step(double realDelta, DrawPass pass) {
  inStep_ = true;
  Compact(behaviours_, deadAll_, &Behaviour::allIndex_);
  Compact(updaters_, deadUpdaters_, &Behaviour::updateIndex_);
  Compact(lateUpdaters_, deadLate_, &Behaviour::lateIndex_);

  clock_.Advance(realDelta);
  routines_.BeginFrame(clock_.frameCount(), clock_.time(), clock_.realTime());
  mainLoop_.BeginFrame(clock_.frameCount(), clock_.realTime());
  // Comes before RunStarts, so behaviours of a newly loaded scene get Start in this same frame.
  if (scenes_->ApplyPending()) {
    for (auto& m : modules_) m->OnSceneLoaded(*this, scenes_->activeIndex());
  }
  RunStarts();
  for (auto& m : modules_) m->BeforeUpdate(*this);
  mainLoop_.RunDue();
  RunUpdates(updaters_);
  routines_.RunDue();
  tweens_->Update(clock_.deltaTime(), clock_.unscaledDeltaTime());
  RunUpdates(lateUpdaters_);
  if (pass == DrawPass::Run) {
    for (auto& m : modules_) m->Draw(*this);
  }
  routines_.RunEndOfFrame();
  FlushDestroyed();
  inStep_ = false;
}

void Runtime::Draw() {
  if (inStep_) {
    LogError("Runtime::Draw: called from inside a Step; the frame's own Draw pass draws it");
    return;
  }
  for (auto& m : modules_) m->Draw(*this);
}

void Runtime::AddModule(std::unique_ptr<RuntimeModule> module) { modules_.push_back(std::move(module)); }

// The count is fixed up front, so behaviours registered by a callback are not notified; those
// removed by one read as null and are skipped.
template <class F>
void Runtime::ForEachShownBehaviour(F&& f) {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->shown_ && !b->gameObject().destroying_) f(*b);
  }
}

void Runtime::NotifyApplicationPause(bool paused) {
  ForEachShownBehaviour([&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Runtime::NotifyApplicationFocus(bool focused) {
  ForEachShownBehaviour([&](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Runtime::NotifyLowMemory() {
  ForEachShownBehaviour([&](Behaviour& b) { b.OnLowMemory(); });
}

}  // namespace engine
