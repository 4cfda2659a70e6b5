#pragma once
// The trigger world: a RuntimeModule that moves bodies, finds which colliders touch, and tells the
// behaviours of both objects (Behaviour::OnTriggerEnter / OnTriggerExit). No collision response.
//
// A battle scene adds it to its runtime once (`rt.AddModule(std::make_unique<PhysicsWorld>())`) and
// finds it again with `rt.GetModule<PhysicsWorld>()`. Colliders and bodies join it when shown and
// leave it when hidden or destroyed; ones already shown when the module is added join at its first
// frame.
//
// Time. BeforeUpdate runs whole fixed steps (Settings::fixedStep of game time, 1/60 s by default) for
// the game time of the frame, carrying the rest to the next frame: nothing moves at time scale 0, and a
// high scale runs several steps in one frame. A frame that would need more than maxSubSteps steps
// (a hitch at a high scale) runs maxSubSteps longer ones instead, so bodies never fall behind game
// time; shapes are swept along their motion, so a fast shot still meets what lay in its path.
//
// One step: bodies move (position += velocity × step); every collider's shape is taken from its
// object's transform (the shapes of static colliders are kept from the last step unless the collider,
// its object's transform or its layer changed: a ring of 48 segments is not recomputed 60 times a
// second); pairs that touch are looked up once each in the table of touching pairs kept from the last
// step; then the changes are delivered, ends first, then begins, in the order found:
//   - a begin is delivered once per overlap, to the behaviours of the first object, then of the second;
//   - a pair whose collider left the world (hidden, disabled) or whose object was destroyed earlier
//     in the same delivery is dropped, from that point on (so a shot used up by one enemy is not used
//     up again by a second enemy it touched in the same step);
//   - an end is delivered, to the sides that received the begin and are still shown, when the shapes
//     separate or when one of them leaves the world (hidden, destroyed); a destroyed object is named
//     to nobody, so the other side of a destroyed one gets no end;
//   - a collider that rejoins the world while overlapping (a pooled object shown again), or that grows
//     into another, begins anew.
// Pairs report nothing when: their layers do not touch (layers()); both colliders are static (no
// moving body); neither is a trigger; or both belong to the same object or the same body.
//
// Queries read the shapes as of the last step (objects moved by code since then are found where they
// were; SyncTransforms() refreshes them), plus colliders that joined since, and never colliders that
// left. Callbacks may hide, show, move and query freely; structural changes take effect at the next
// step.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTable.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public RuntimeModule {
public:
  struct Settings {
    double fixedStep = 1.0 / 60;  // game seconds per step (> 0)
    int maxSubSteps = 8;          // steps per frame at most (>= 1)
    float cellSize = 0;           // broad-phase cell in world units; 0: twice the median shape size
  };

  // Counts of the last step, for tests, benchmarks and the debug overlay.
  struct StepStats {
    uint32_t bodies = 0, colliders = 0, shapes = 0, largeShapes = 0;
    uint32_t candidatePairs = 0;  // pairs of overlapping bounds between touching layers
    uint32_t shapeTests = 0;      // pairs that passed the filters and were tested exactly
    uint32_t touching = 0;        // collider pairs touching after the step (dropped begins not included)
    uint32_t begins = 0, ends = 0, dropped = 0;
    float cellSize = 0;
  };

  PhysicsWorld() : PhysicsWorld(Settings{}) {}
  explicit PhysicsWorld(Settings settings);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void BeforeUpdate(Runtime& rt) override;

  // Runs one step of `seconds` game time now (benchmarks, tools); BeforeUpdate calls it per step.
  // Refused (logged) from inside a contact callback.
  void Simulate(double seconds);
  // Re-reads every collider's shape from its transform for the queries, without moving or contacts.
  void SyncTransforms();

  const Settings& settings() const { return settings_; }
  LayerMatrix& layers() { return layers_; }
  const LayerMatrix& layers() const { return layers_; }
  void SetLayerCollision(int a, int b, bool collide) { layers_.Set(a, b, collide); }

  // --- queries (triggers included; each collider at most once, in no particular order)
  // Colliders overlapping the circle; `tag` empty = any tag.
  std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, std::string_view tag = {},
                                            uint32_t layerMask = kAllLayers);
  // The same into `out` (cleared first); returns the count.
  size_t OverlapCircle(Vec2 centre, float radius, std::vector<Collider2D*>& out, std::string_view tag = {},
                       uint32_t layerMask = kAllLayers);
  // Circles and boxes containing the point (edge rings contain none).
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, std::string_view tag = {}, uint32_t layerMask = kAllLayers);
  // The object a tap at this world point lands on, for the input layer's world picker: among the
  // colliders containing it, the one whose object is nearest the camera (smallest world z), and of
  // equals the one that joined the world last (drawn last, on top). nullptr when none. Plugged in with
  // `Input::SetWorldPicker([&world](Vec2 p) { return world.PickAt(p); })`.
  GameObject* PickAt(Vec2 world);

  // --- state
  size_t colliderCount() const { return colliderCount_; }
  size_t bodyCount() const { return bodies_.size(); }
  size_t touchingCount() const { return touching_.size(); }
  const StepStats& lastStep() const { return stats_; }
  uint64_t stepCount() const { return stepCount_; }
  // Game time waiting for the next step.
  double pendingTime() const { return accumulator_; }

private:
  friend class Collider2D;
  friend class Rigidbody2D;

  struct Slot {
    Collider2D* collider = nullptr;  // null: free
    GameObject* object = nullptr;
    ObjectId id;
    uint32_t serial = 0;
    uint32_t queryStamp = 0;
    bool inStatic = false;  // its shapes are kept in the static set (StaticShapes)
  };
  // A static collider's shapes in the static set, and what they were built from, to see a change.
  struct StaticShapes {
    uint32_t begin = 0, count = 0;
    int layer = 0;
    uint32_t shapeVersion = 0;
    const void* body = nullptr;
    Affine matrix;
  };
  // One shape of one collider, as of the last step.
  struct ShapeProxy {
    Shape2D shape;
    uint32_t slot = 0, serial = 0, layer = 0;
    const void* owner = nullptr;  // the body, or the object without one: its shapes never pair up
    bool moving = false, trigger = false;
    bool several = false;  // one of several shapes of its collider (an edge ring's segments)
  };
  struct Event {
    bool begin;
    uint32_t slotA, serialA, slotB, serialB;
    ObjectId a, b;
    uint32_t entry;  // a begin's place in this step's found_ list (which names its contact table entry)
    uint8_t entered;
    // A new pair of two single-shape colliders joins the table only when its begin is delivered: one
    // dropped (its shot used up by an earlier callback) would only be erased again at the next step.
    bool deferred = false;
    uint64_t key = 0;
  };
  void AddEvent(bool begin, uint32_t slotA, uint32_t serialA, uint32_t slotB, uint32_t serialB, ObjectId a,
                ObjectId b, uint32_t entry, uint8_t entered, bool deferred = false, uint64_t key = 0);
  // World matrices of parents, computed once per pass.
  struct MatrixCache {
    struct Item {
      const GameObject* key = nullptr;
      uint32_t epoch = 0;
      Affine m;
    };
    Item items[64];
    uint32_t epoch = 1;
  };

  void Register(Collider2D& c);
  void Unregister(Collider2D& c);
  void Register(Rigidbody2D& b);
  void Unregister(Rigidbody2D& b);
  void RelinkColliders(Rigidbody2D& b);
  void AdoptShown(Runtime& rt);

  void Integrate(float dt);
  void BuildShapes();
  bool StaticStillValid(uint32_t slotIndex);
  void KeepStatic();
  void AppendShapes(uint32_t slotIndex, std::vector<ShapeProxy>& out, std::vector<GridItem>* items);
  Rigidbody2D* BodyOf(const Slot& s) const;
  bool IsMoving(const Slot& s) const;
  void FindContacts();
  void Touching(const ShapeProxy& p, const ShapeProxy& q);
  void Defer(const ShapeProxy& p, const ShapeProxy& q, uint64_t key);
  void ContactMoved(uint32_t to);
  void Deliver();
  bool BeginStillValid(const Event& e) const;
  void Send(GameObject& target, GameObject& other, const Event& e, bool begin);

  void EnsureAdopted();
  float AutoCellSize();
  const Affine& ParentWorld(MatrixCache& cache, const GameObject& parent, bool inverse);
  Affine WorldMatrix(const GameObject& o);

  template <class F>
  void ForEachOverlapping(const Shape2D& q, uint32_t layerMask, F&& f);

  Settings settings_;
  LayerMatrix layers_;
  double accumulator_ = 0;
  uint64_t stepCount_ = 0;
  bool adopted_ = false;
  bool delivering_ = false;

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  size_t colliderCount_ = 0;
  uint32_t nextSerial_ = 0;
  uint32_t queryStamp_ = 0;
  std::vector<uint32_t> fresh_;  // slots registered since the last BuildShapes
  std::vector<Rigidbody2D*> bodies_;
  std::vector<GameObject*> relinkStack_;

  // Every shape of the step, in slot order, and their grid.
  std::vector<ShapeProxy> proxies_;
  std::vector<GridItem> gridItems_;
  std::vector<float> sizeSample_;
  SpatialGrid grid_;
  // Shapes of static colliders (rings, boundaries, colliders without a moving body), taken when one of
  // them joins, leaves, moves or changes shape, and copied into each step's shapes otherwise.
  struct StaticRange {
    uint32_t slot, begin, end;  // the slot's shapes in proxies_ this step
  };
  std::vector<ShapeProxy> staticProxies_;
  std::vector<GridItem> staticItems_;
  std::vector<StaticRange> staticRanges_;
  std::vector<StaticShapes> staticOf_;  // by slot
  bool staticDirty_ = true;
  // Touching pairs, and the entries found by the steps of even and odd number (this one and the last),
  // in the order found.
  ContactTable touching_;
  std::vector<uint32_t> found_[2];
  uint32_t contactStamp_ = 0;
  std::vector<Event> events_, delivery_;
  std::vector<ShapeProxy> queryScratch_;
  MatrixCache worldCache_, inverseCache_;
  StepStats stats_;
};

}  // namespace engine
