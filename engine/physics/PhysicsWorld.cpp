#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeRingCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// The object's own matrix; most objects are not turned, which spares the trigonometry.
Affine LocalMatrix(const Transform& t) {
  const Vec3 e = t.localEulerAngles();
  if (e.x == 0 && e.y == 0 && e.z == 0) {
    const Vec3 s = t.localScale();
    Affine a;
    a.m[0][0] = s.x;
    a.m[1][1] = s.y;
    a.m[2][2] = s.z;
    a.t = t.localPosition();
    return a;
  }
  return Affine::TRS(t.localPosition(), e, t.localScale());
}

}  // namespace

PhysicsWorld::PhysicsWorld(Settings settings) : settings_(settings) {
  if (!(settings_.fixedStep > 0) || !std::isfinite(settings_.fixedStep)) {
    LogWarning("PhysicsWorld: the fixed step must be above zero; using 1/60 s");
    settings_.fixedStep = 1.0 / 60;
  }
  if (settings_.maxSubSteps < 1) settings_.maxSubSteps = 1;
  if (!(settings_.cellSize >= 0) || !std::isfinite(settings_.cellSize)) settings_.cellSize = 0;
}

PhysicsWorld::~PhysicsWorld() {
  for (Slot& s : slots_) {
    if (!s.collider) continue;
    s.collider->reg_.world = nullptr;
    s.collider->reg_.slot = UINT32_MAX;
  }
  for (Rigidbody2D* b : bodies_) {
    b->reg_.world = nullptr;
    b->reg_.index = UINT32_MAX;
  }
}

// --- registration ---------------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider2D& c) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  if (++nextSerial_ == 0) ++nextSerial_;  // 0 marks a free slot
  Slot& s = slots_[index];
  s.collider = &c;
  s.object = &c.gameObject();
  s.id = s.object->Id();
  s.serial = nextSerial_;
  s.queryStamp = 0;
  c.reg_.world = this;
  c.reg_.slot = index;
  c.body_ = Ref<Rigidbody2D>(c.gameObject().GetComponentInParent<Rigidbody2D>());
  fresh_.push_back(index);
  ++colliderCount_;
}

void PhysicsWorld::Unregister(Collider2D& c) {
  const uint32_t index = c.reg_.slot;
  if (index < slots_.size() && slots_[index].collider == &c) {
    if (slots_[index].inStatic) staticDirty_ = true;
    slots_[index] = Slot{};
    freeSlots_.push_back(index);
    --colliderCount_;
  }
  c.reg_.world = nullptr;
  c.reg_.slot = UINT32_MAX;
}

void PhysicsWorld::Register(Rigidbody2D& b) {
  b.reg_.world = this;
  b.reg_.index = static_cast<uint32_t>(bodies_.size());
  bodies_.push_back(&b);
  RelinkColliders(b);
}

void PhysicsWorld::Unregister(Rigidbody2D& b) {
  const uint32_t index = b.reg_.index;
  if (index < bodies_.size() && bodies_[index] == &b) {
    bodies_[index] = bodies_.back();
    bodies_[index]->reg_.index = index;
    bodies_.pop_back();
  }
  b.reg_.world = nullptr;
  b.reg_.index = UINT32_MAX;
  b.lastDisplacement_ = {};
}

void PhysicsWorld::RelinkColliders(Rigidbody2D& b) {
  // A body added to an object whose colliders are already in the world takes them along. Walked with
  // a kept stack: a pooled body shown again allocates nothing.
  relinkStack_.clear();
  relinkStack_.push_back(&b.gameObject());
  while (!relinkStack_.empty()) {
    GameObject* o = relinkStack_.back();
    relinkStack_.pop_back();
    for (const auto& comp : o->components()) {
      auto* c = dynamic_cast<Collider2D*>(comp.get());
      if (c && c->reg_.world == this) c->body_ = Ref<Rigidbody2D>(o->GetComponentInParent<Rigidbody2D>());
    }
    for (GameObject* child : o->children()) relinkStack_.push_back(child);
  }
}

void PhysicsWorld::AdoptShown(Runtime& rt) {
  adopted_ = true;
  for (Rigidbody2D* b : rt.FindAll<Rigidbody2D>()) {
    if (b->isActiveAndEnabled() && !b->registered()) Register(*b);
  }
  for (Collider2D* c : rt.FindAll<Collider2D>()) {
    if (c->isActiveAndEnabled() && !c->registered()) Register(*c);
  }
}

void PhysicsWorld::EnsureAdopted() {
  if (adopted_) return;
  if (Runtime* rt = Runtime::Current()) AdoptShown(*rt);
}

// --- stepping -------------------------------------------------------------------------------------------

void PhysicsWorld::BeforeUpdate(Runtime& rt) {
  if (!adopted_) AdoptShown(rt);
  const double h = settings_.fixedStep;
  accumulator_ += rt.clock().deltaTime();
  // The small allowance keeps a frame of exactly one step from rounding down to none.
  const double steps = std::floor(accumulator_ / h + 1e-6);
  if (steps < 1) return;
  accumulator_ = std::max(0.0, accumulator_ - steps * h);
  const int n = steps > settings_.maxSubSteps ? settings_.maxSubSteps : static_cast<int>(steps);
  const double each = steps * h / n;
  for (int i = 0; i < n; ++i) Simulate(each);
}

void PhysicsWorld::Simulate(double seconds) {
  if (delivering_) {
    LogError("PhysicsWorld::Simulate: called from a contact callback; the step is skipped");
    return;
  }
  EnsureAdopted();
  stats_ = StepStats{};
  ++stepCount_;
  Integrate(static_cast<float>(seconds));
  BuildShapes();
  FindContacts();
  stats_.bodies = static_cast<uint32_t>(bodies_.size());
  stats_.colliders = static_cast<uint32_t>(colliderCount_);
  stats_.shapes = static_cast<uint32_t>(proxies_.size());
  stats_.largeShapes = static_cast<uint32_t>(grid_.bigCount());
  stats_.cellSize = grid_.cellSize();
  Deliver();
  stats_.touching = static_cast<uint32_t>(touching_.size());
}

void PhysicsWorld::SyncTransforms() {
  EnsureAdopted();
  BuildShapes();
}

void PhysicsWorld::Integrate(float dt) {
  ++inverseCache_.epoch;
  for (Rigidbody2D* b : bodies_) {
    b->lastDisplacement_ = {};
    if (b->type_ == BodyType::Static) continue;
    if (b->damping_ > 0) b->velocity_ *= 1.0f / (1.0f + dt * b->damping_);
    const Vec2 d = b->velocity_ * dt;
    if (d.x == 0 && d.y == 0) continue;
    GameObject& o = b->gameObject();
    Transform& t = o.transform();
    Vec3 local = t.localPosition();
    if (const GameObject* p = o.parent()) {
      // Moving only translates, so a parent's inverse stays valid while its children move.
      local += ParentWorld(inverseCache_, *p, true).ApplyVector({d.x, d.y, 0});
    } else {
      local.x += d.x;
      local.y += d.y;
    }
    t.SetLocalPosition(local);
    b->lastDisplacement_ = d;
  }
}

const Affine& PhysicsWorld::ParentWorld(MatrixCache& cache, const GameObject& parent, bool inverse) {
  const size_t h = (reinterpret_cast<uintptr_t>(&parent) >> 4) & 63;
  MatrixCache::Item& it = cache.items[h];
  if (it.key != &parent || it.epoch != cache.epoch) {
    it.key = &parent;
    it.epoch = cache.epoch;
    const Affine w = parent.transform().LocalToWorld();
    it.m = inverse ? w.Inverse() : w;
  }
  return it.m;
}

Affine PhysicsWorld::WorldMatrix(const GameObject& o) {
  const Affine local = LocalMatrix(o.transform());
  const GameObject* p = o.parent();
  return p ? ParentWorld(worldCache_, *p, false) * local : local;
}

Rigidbody2D* PhysicsWorld::BodyOf(const Slot& s) const {
  // A body on the collider's own object lives as long as that object, which is alive while its
  // collider is registered: no need to look its id up again.
  const Ref<Rigidbody2D>& body = s.collider->body_;
  return body.Id() == s.id ? body.Unchecked() : body.Get();
}

bool PhysicsWorld::IsMoving(const Slot& s) const {
  const Rigidbody2D* body = BodyOf(s);
  return body && body->registered() && !body->isStatic();
}

void PhysicsWorld::AppendShapes(uint32_t slotIndex, std::vector<ShapeProxy>& out, std::vector<GridItem>* items) {
  const Slot& s = slots_[slotIndex];
  Collider2D& c = *s.collider;
  const GameObject& o = *s.object;
  Rigidbody2D* body = BodyOf(s);
  const bool moving = body && body->registered() && !body->isStatic();
  int layer = o.layer();
  if (!LayerMatrix::Valid(layer)) layer = 0;

  const uint32_t layerBits = static_cast<uint32_t>(layer);
  const void* owner = body ? static_cast<const void*>(body) : static_cast<const void*>(&o);
  const bool trigger = c.isTrigger();
  const Vec2 sweep = moving ? body->lastDisplacement_ : Vec2{};
  bool several = false;
  // Each proxy is written where it is stored, its shape made there (`make` returns it): one built
  // aside and copied in whole reads back stores still in flight.
  const auto push = [&](auto make) {
    ShapeProxy& q = out.emplace_back();
    Shape2D& shape = *new (&q.shape) Shape2D(make());
    shape.sweep = sweep;
    q.slot = slotIndex;
    q.serial = s.serial;
    q.layer = layerBits;
    q.owner = owner;
    q.moving = moving;
    q.trigger = trigger;
    q.several = several;
    if (items) {
      GridItem& item = items->emplace_back();
      item.box = shape.Bounds(true);
      item.layer = layerBits;
    }
  };

  const Affine m = WorldMatrix(o);
  const Vec2 ax{m.m[0][0], m.m[1][0]}, ay{m.m[0][1], m.m[1][1]};  // the object's x and y axes in the world
  const Vec2 off = c.offset();
  const auto at = [&](Vec2 local) { return m.Apply({local.x, local.y, 0}).xy(); };
  switch (c.kind()) {
    case ColliderKind::Circle: {
      // The longer axis; sqrt is monotonic and exactly rounded, so one root of the larger square is
      // the larger of the two roots.
      const float scale = std::sqrt(std::max(ax.SqrLength(), ay.SqrLength()));
      const float radius = static_cast<const CircleCollider2D&>(c).radius() * scale;
      push([&] { return Shape2D::Circle(at(off), radius); });
      break;
    }
    case ColliderKind::Box: {
      const Vec2 size = static_cast<const BoxCollider2D&>(c).size();
      const float lx = ax.Length(), ly = ay.Length();
      Vec2 axis{1, 0};
      if (lx > 1e-12f) {
        axis = ax / lx;
      } else if (ly > 1e-12f) {
        axis = Vec2{ay.y, -ay.x} / ly;
      }
      push([&] { return Shape2D::BoxWithAxis(at(off), {size.x * 0.5f * lx, size.y * 0.5f * ly}, axis); });
      break;
    }
    case ColliderKind::EdgeRing: {
      const auto& ring = static_cast<const EdgeRingCollider2D&>(c);
      const std::span<const Vec2> pts = ring.points();
      const int n = ring.SegmentCount();
      if (n == 0) break;
      const Vec2 first = at(off + pts[0]);
      Vec2 prev = first;
      several = n > 1;
      for (int k = 1; k <= n; ++k) {
        const Vec2 next = k < static_cast<int>(pts.size()) ? at(off + pts[static_cast<size_t>(k)]) : first;
        push([&] { return Shape2D::Segment(prev, next); });
        prev = next;
      }
      break;
    }
  }
}

float PhysicsWorld::AutoCellSize() {
  // Twice the median shape size, from a sample: most shapes then sit in one to four cells.
  constexpr size_t kSample = 64;
  sizeSample_.clear();
  const size_t n = proxies_.size();
  const size_t stride = n > kSample ? n / kSample : 1;
  for (size_t i = 0; i < n; i += stride) {
    const Vec2 s = proxies_[i].shape.Bounds(false).Size();
    sizeSample_.push_back(std::max(s.x, s.y));
  }
  if (sizeSample_.empty()) return 1.0f;
  auto mid = sizeSample_.begin() + static_cast<std::ptrdiff_t>(sizeSample_.size() / 2);
  std::nth_element(sizeSample_.begin(), mid, sizeSample_.end());
  const float cell = 2 * *mid;
  return cell > 1e-4f && std::isfinite(cell) ? cell : 1.0f;
}

void PhysicsWorld::BuildShapes() {
  ++worldCache_.epoch;
  proxies_.clear();
  gridItems_.clear();
  fresh_.clear();
  staticRanges_.clear();
  // Static shapes are copied from the last build unless one of them changed; they keep their place in
  // slot order among the moving ones, so the grid, and the order in which pairs are found and
  // delivered, are the same as if every shape were taken afresh.
  bool staticChanged = staticDirty_;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    if (!s.collider) continue;
    if (IsMoving(s)) {
      staticChanged |= s.inStatic;  // its body started moving
      AppendShapes(i, proxies_, &gridItems_);
      continue;
    }
    const uint32_t begin = static_cast<uint32_t>(proxies_.size());
    if (!staticChanged && StaticStillValid(i)) {
      const StaticShapes& kept = staticOf_[i];
      proxies_.insert(proxies_.end(), staticProxies_.begin() + kept.begin, staticProxies_.begin() + kept.begin + kept.count);
      gridItems_.insert(gridItems_.end(), staticItems_.begin() + kept.begin, staticItems_.begin() + kept.begin + kept.count);
    } else {
      staticChanged = true;
      AppendShapes(i, proxies_, &gridItems_);
    }
    staticRanges_.push_back({i, begin, static_cast<uint32_t>(proxies_.size())});
  }
  if (staticChanged) KeepStatic();
  grid_.Build(gridItems_, settings_.cellSize > 0 ? settings_.cellSize : AutoCellSize());
}

bool PhysicsWorld::StaticStillValid(uint32_t slotIndex) {
  const Slot& s = slots_[slotIndex];
  if (!s.inStatic) return false;
  const StaticShapes& kept = staticOf_[slotIndex];
  if (kept.layer != s.object->layer() || kept.shapeVersion != s.collider->shapeVersion() ||
      kept.body != static_cast<const void*>(BodyOf(s))) {
    return false;
  }
  const Affine m = WorldMatrix(*s.object);
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) {
      if (m.m[r][k] != kept.matrix.m[r][k]) return false;
    }
  }
  return m.t == kept.matrix.t;
}

void PhysicsWorld::KeepStatic() {
  staticDirty_ = false;
  staticProxies_.clear();
  staticItems_.clear();
  for (Slot& s : slots_) s.inStatic = false;
  staticOf_.resize(slots_.size());
  for (const StaticRange& r : staticRanges_) {
    Slot& s = slots_[r.slot];
    StaticShapes& kept = staticOf_[r.slot];
    s.inStatic = true;
    kept.layer = s.object->layer();
    kept.shapeVersion = s.collider->shapeVersion();
    kept.body = BodyOf(s);
    kept.matrix = WorldMatrix(*s.object);
    kept.begin = static_cast<uint32_t>(staticProxies_.size());
    kept.count = r.end - r.begin;
    staticProxies_.insert(staticProxies_.end(), proxies_.begin() + r.begin, proxies_.begin() + r.end);
    staticItems_.insert(staticItems_.end(), gridItems_.begin() + r.begin, gridItems_.begin() + r.end);
  }
}

void PhysicsWorld::ContactMoved(uint32_t to) {
  // Every live pair was found by this step or by the last one (or both); each list that holds it is told.
  const ContactTable::Entry& e = touching_.at(to);
  const uint32_t now = contactStamp_ & 1, before = now ^ 1;
  if (touching_.stamp(to) == contactStamp_) {
    found_[now][e.pos[now]] = to;
    if (e.pos[before] != ContactTable::kNone) found_[before][e.pos[before]] = to;
  } else {
    found_[before][e.pos[before]] = to;
  }
}

void PhysicsWorld::Touching(const ShapeProxy& p, const ShapeProxy& q) {
  if (p.slot == q.slot || p.owner == q.owner) return;
  if (!p.moving && !q.moving) return;
  if (!p.trigger && !q.trigger) return;
  ++stats_.shapeTests;
  const uint64_t key = ContactTable::Key(p.serial, q.serial);
  const bool single = !p.several && !q.several;  // found at most once a step
  if (!OverlapStatic(p.shape, q.shape)) {
    if (!OverlapDuringMotion(p.shape, q.shape)) return;
    // Met only along the way: a pair that touched before has separated during this step (and one
    // found already by another segment of the same ring needs nothing more).
    if (touching_.Find(key) != ContactTable::kNone) return;
    if (single) return Defer(p, q, key);
  }
  std::vector<uint32_t>& found = found_[contactStamp_ & 1];
  if (single) {
    const uint32_t index = touching_.Find(key);
    if (index == ContactTable::kNone) return Defer(p, q, key);
    touching_.stamp(index) = contactStamp_;  // touching since an earlier step
    touching_.at(index).pos[contactStamp_ & 1] = static_cast<uint32_t>(found.size());
    found.push_back(index);
    return;
  }
  const auto [index, added] = touching_.FindOrInsert(key, [this](uint32_t, uint32_t to) { ContactMoved(to); });
  uint32_t& stamp = touching_.stamp(index);
  if (stamp == contactStamp_) return;  // another segment of the same ring
  stamp = contactStamp_;
  ContactTable::Entry& entry = touching_.at(index);
  entry.pos[contactStamp_ & 1] = static_cast<uint32_t>(found.size());
  found.push_back(index);
  if (!added) return;  // touching since an earlier step
  const ShapeProxy& a = p.serial < q.serial ? p : q;
  const ShapeProxy& b = p.serial < q.serial ? q : p;
  entry.slotA = a.slot;
  entry.slotB = b.slot;
  entry.a = slots_[a.slot].id;
  entry.b = slots_[b.slot].id;
  AddEvent(true, a.slot, a.serial, b.slot, b.serial, entry.a, entry.b, entry.pos[contactStamp_ & 1], 0);
}

// Written field by field into the list's own storage: an event built aside and copied in whole reads
// back stores still in flight, which was most of the cost of a dropped begin.
void PhysicsWorld::AddEvent(bool begin, uint32_t slotA, uint32_t serialA, uint32_t slotB, uint32_t serialB,
                            ObjectId a, ObjectId b, uint32_t entry, uint8_t entered, bool deferred, uint64_t key) {
  Event& e = events_.emplace_back();
  e.begin = begin;
  e.slotA = slotA;
  e.serialA = serialA;
  e.slotB = slotB;
  e.serialB = serialB;
  e.a = a;
  e.b = b;
  e.entry = entry;
  e.entered = entered;
  e.deferred = deferred;
  e.key = key;
}

void PhysicsWorld::Defer(const ShapeProxy& p, const ShapeProxy& q, uint64_t key) {
  // Its place in the found list is kept (the order of next step's ends), filled in at delivery.
  std::vector<uint32_t>& found = found_[contactStamp_ & 1];
  const ShapeProxy& a = p.serial < q.serial ? p : q;
  const ShapeProxy& b = p.serial < q.serial ? q : p;
  AddEvent(true, a.slot, a.serial, b.slot, b.serial, slots_[a.slot].id, slots_[b.slot].id,
           static_cast<uint32_t>(found.size()), 0, true, key);
  found.push_back(ContactTable::kNone);
}

void PhysicsWorld::FindContacts() {
  contactStamp_ += contactStamp_ == UINT32_MAX ? 3 : 1;  // 0 is the stamp of an entry just added; parity kept
  found_[contactStamp_ & 1].clear();
  events_.clear();

  grid_.ForEachPair(layers_, [&](uint32_t i, uint32_t j) {
    ++stats_.candidatePairs;
    Touching(proxies_[i], proxies_[j]);
  });

  // Ends go first: pairs of the last step that were not found again and whose begin was delivered.
  // Erasing shifts entries back, and the list being walked is kept up to date as they move.
  const size_t firstEnd = events_.size();
  const auto moved = [this](uint32_t, uint32_t to) { ContactMoved(to); };
  const std::vector<uint32_t>& before = found_[(contactStamp_ & 1) ^ 1];
  for (size_t k = 0; k < before.size(); ++k) {
    const uint32_t index = before[k];
    if (index == ContactTable::kNone || touching_.stamp(index) == contactStamp_) continue;  // dropped; found
    const ContactTable::Entry& e = touching_.at(index);
    if (e.entered != 0) AddEvent(false, e.slotA, 0, e.slotB, 0, e.a, e.b, 0, e.entered);
    touching_.EraseAt(index, moved);
  }
  touching_.Compact(moved);
  std::rotate(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(firstEnd), events_.end());
}

bool PhysicsWorld::BeginStillValid(const Event& e) const {
  return slots_[e.slotA].serial == e.serialA && slots_[e.slotB].serial == e.serialB && ResolveObject(e.a) &&
         ResolveObject(e.b);
}

void PhysicsWorld::Send(GameObject& target, GameObject& other, const Event& e, bool begin) {
  const ObjectId targetId = target.Id(), otherId = other.Id();
  for (size_t i = 0;; ++i) {
    // Stop as soon as a callback took either side away (a destroyed target is not touched again).
    if (!ResolveObject(targetId) || !target.activeInHierarchy()) return;
    if (begin ? !BeginStillValid(e) : !ResolveObject(otherId)) return;
    Component* c = target.ComponentAt(i);
    if (!c) return;
    if (!c->IsBehaviour()) continue;
    auto* b = static_cast<Behaviour*>(c);
    if (!b->isActiveAndEnabled()) continue;
    if (begin) {
      b->OnTriggerEnter(other);
    } else {
      b->OnTriggerExit(other);
    }
  }
}

void PhysicsWorld::Deliver() {
  delivery_.swap(events_);
  delivering_ = true;
  for (const Event& e : delivery_) {
    if (!e.begin) {
      ++stats_.ends;
      for (int side = 0; side < 2; ++side) {
        if (!(e.entered & (1 << side))) continue;
        GameObject* self = ResolveObject(side == 0 ? e.a : e.b);
        GameObject* other = ResolveObject(side == 0 ? e.b : e.a);
        if (self && other && self->activeInHierarchy()) Send(*self, *other, e, false);
      }
      continue;
    }
    if (!BeginStillValid(e)) {
      ++stats_.dropped;
      continue;
    }
    ++stats_.begins;
    if (e.deferred) {
      const auto [index, added] = touching_.FindOrInsert(e.key, [this](uint32_t, uint32_t to) { ContactMoved(to); });
      touching_.stamp(index) = contactStamp_;
      ContactTable::Entry& entry = touching_.at(index);
      entry.slotA = e.slotA;
      entry.slotB = e.slotB;
      entry.a = e.a;
      entry.b = e.b;
      entry.pos[contactStamp_ & 1] = e.entry;
      found_[contactStamp_ & 1][e.entry] = index;
    }
    for (int side = 0; side < 2; ++side) {
      if (!BeginStillValid(e)) break;
      touching_.at(found_[contactStamp_ & 1][e.entry]).entered |= static_cast<uint8_t>(1 << side);
      Send(*ResolveObject(side == 0 ? e.a : e.b), *ResolveObject(side == 0 ? e.b : e.a), e, true);
    }
  }
  delivering_ = false;
  delivery_.clear();
}

// --- queries --------------------------------------------------------------------------------------------

template <class F>
void PhysicsWorld::ForEachOverlapping(const Shape2D& q, uint32_t layerMask, F&& f) {
  EnsureAdopted();
  if (++queryStamp_ == 0) {
    for (Slot& s : slots_) s.queryStamp = 0;
    queryStamp_ = 1;
  }
  const Aabb2D box = q.Bounds(false);
  const auto consider = [&](const ShapeProxy& p) {
    Slot& s = slots_[p.slot];
    if (s.serial != p.serial || s.queryStamp == queryStamp_) return;
    if (!(layerMask & LayerMatrix::Bit(static_cast<int>(p.layer)))) return;
    if (!box.Overlaps(p.shape.Bounds(false)) || !OverlapStatic(q, p.shape)) return;
    s.queryStamp = queryStamp_;
    f(s);
  };
  grid_.Query(box, [&](uint32_t i) { consider(proxies_[i]); });
  if (!fresh_.empty()) {
    // Colliders that joined since the last step are not in the grid yet: take their shapes now.
    ++worldCache_.epoch;
    queryScratch_.clear();
    for (uint32_t slot : fresh_) {
      if (slots_[slot].collider) AppendShapes(slot, queryScratch_, nullptr);
    }
    for (const ShapeProxy& p : queryScratch_) consider(p);
  }
}

size_t PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::vector<Collider2D*>& out, std::string_view tag,
                                   uint32_t layerMask) {
  out.clear();
  ForEachOverlapping(Shape2D::Circle(centre, radius < 0 ? 0 : radius), layerMask, [&](Slot& s) {
    if (tag.empty() || s.object->CompareTag(tag)) out.push_back(s.collider);
  });
  return out.size();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, std::string_view tag,
                                                        uint32_t layerMask) {
  std::vector<Collider2D*> out;
  OverlapCircle(centre, radius, out, tag, layerMask);
  return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, std::string_view tag, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  ForEachOverlapping(Shape2D::Circle(point, 0), layerMask, [&](Slot& s) {
    if (s.collider->kind() == ColliderKind::EdgeRing) return;
    if (tag.empty() || s.object->CompareTag(tag)) out.push_back(s.collider);
  });
  return out;
}

GameObject* PhysicsWorld::PickAt(Vec2 world) {
  GameObject* best = nullptr;
  float bestZ = 0;
  uint32_t bestSerial = 0;
  ForEachOverlapping(Shape2D::Circle(world, 0), kAllLayers, [&](Slot& s) {
    if (s.collider->kind() == ColliderKind::EdgeRing) return;
    const float z = s.object->transform().position().z;
    if (!best || z < bestZ || (z == bestZ && s.serial > bestSerial)) {
      best = s.object;
      bestZ = z;
      bestSerial = s.serial;
    }
  });
  return best;
}

}  // namespace engine
