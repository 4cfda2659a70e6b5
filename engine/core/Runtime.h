#pragma once
// The runtime: owns every game object, the clock, routines, value animations, scenes, the random
// sources and the per-run instances of scene controllers. One runtime exists at a time;
// Runtime::Current() finds it. Tests create one, build a scene, and step frames by hand with a manual
// clock.
//
// A frame (Step) runs, in order:
//   1. the clock advances (real delta given; game delta = real × time scale);
//   2. a scene load requested during the previous frame replaces the old scene;
//   3. Start of behaviours shown since the last frame, in creation order;
//   4. modules' BeforeUpdate: queued input is applied, physics takes its fixed steps and delivers;
//   4b. callbacks on the main-loop queue that are due (outside services' answers; MainLoopQueue.h);
//   5. Update of every shown behaviour, in creation order;
//   6. routines whose waits are over;
//   7. value animations;
//   8. LateUpdate;
//   9. modules' drawing (reads state, changes nothing), unless the step skips it;
//  10. routines waiting for the end of the frame;
//  11. objects destroyed during the frame are removed (hide and destroy hooks run).
//
// Game frames and drawn frames. Tests, headless runs and screenshots call Step(1/60 s), which draws
// in step 9. The windowed loop steps the game in fixed 1/60 s frames (FrameStepper) with the draw pass
// skipped, then calls Draw() once per presented frame; a presented frame may hold several game frames
// or none. So a game frame is always 1/60 s of real time, whatever the display does, and nothing the
// game decides may depend on how often it is drawn.
//
// Random sources. random() is the game's: every draw that decides how the game goes (hits, spawns,
// rewards, timings) comes from it, and only those, so the seed and the inputs fix the game.
// presentationRandom() serves looks and sounds (which clip of a sound plays, particle spreads, any
// jitter that only changes the look): how often it is drawn may depend on settings, on the modules
// present or on how often the frame is drawn, and none of its values may reach game state. Both are
// seeded from the runtime's seed, on separate streams.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainLoopQueue.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class TweenManager;
class SceneManager;

// Whether a Step runs the modules' Draw pass (step 9 of the frame).
enum class DrawPass { Run, Skip };

// A subsystem plugged into the frame (physics, rendering, input, audio). Hooks run in the order in which
// modules were added.
class RuntimeModule {
public:
  virtual ~RuntimeModule() = default;
  virtual void BeforeUpdate(Runtime&) {}  // input polling, physics steps and contact delivery
  virtual void Draw(Runtime&) {}
  virtual void OnSceneLoaded(Runtime&, int /*buildIndex*/) {}
};

class Runtime {
public:
  explicit Runtime(uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();
  static Runtime& Get();  // Current(), which must exist

  // --- objects
  // A new object, shown, at the root (or under parent). Its behaviours are created at once unless a
  // build is open (scene building, copies), in which case they are created when the build closes.
  GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
  // A template: never shown in the hierarchy, never updated; the thing copies are made from. Its own
  // shown flag is the state copies start in. Templates belong to the scene being built (or survive loads
  // when marked).
  GameObject& CreateTemplate(std::string_view name);
  // An independent copy of the object's tree (components with their values, children, transforms).
  // The copy carries the original's own shown flag; its behaviours are created if it is shown.
  GameObject& Clone(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Clone(const GameObject& original, Vec3 position, Vec3 euler, GameObject* parent = nullptr);
  // Deferred destruction of the object and its children (at the end of the frame). Refs read it as
  // gone at once.
  void Destroy(GameObject& object);
  void DestroyImmediate(GameObject& object);
  GameObject* Resolve(ObjectId id) const;

  // First shown object with the name, in creation order; nullptr when none.
  GameObject* Find(std::string_view name) const;
  // Every component of type T on objects of the loaded scenes (templates excluded).
  template <class T>
  std::vector<T*> FindAll(bool includeHidden = false) const;
  template <class T>
  T* FindFirst(bool includeHidden = false) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t ObjectCount() const { return live_; }

  // Opens a build: behaviours of objects created meanwhile are created when the last build closes, in
  // creation order, so designer values set after AddComponent are in place by then.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  // --- frame
  // One frame of `realDelta` real seconds (see the order above). With DrawPass::Skip the modules'
  // Draw pass does not run; the caller draws with Draw() when it presents.
  void Step(double realDelta = Clock::kFrameSeconds, DrawPass pass = DrawPass::Run);
  // The modules' Draw pass on its own, between steps (the windowed loop's once per presented frame).
  // Reads state and changes nothing; refused (logged) from inside a Step.
  void Draw();
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  double timeScale() const { return clock_.timeScale(); }
  void SetTimeScale(double s) { clock_.SetTimeScale(s); }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return *tweens_; }
  SceneManager& scenes() { return *scenes_; }
  Random& random() { return random_; }                          // the game's (see above)
  Random& presentationRandom() { return presentationRandom_; }  // looks and sounds only
  // Where answers from outside the frame wait for the main loop.
  MainLoopQueue& mainLoop() { return mainLoop_; }

  void AddModule(std::unique_ptr<RuntimeModule> module);
  template <class T>
  T* GetModule() const;

  // --- application notifications (raised by the app layer or by tests)
  void NotifyApplicationPause(bool paused);
  void NotifyApplicationFocus(bool focused);
  void NotifyLowMemory();
  // Asks the app to stop after this frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- per-run instances: a slot per type, cleared with the runtime (the scene controllers' Instance).
  template <class T>
  T* GetInstance() const;
  template <class T>
  void SetInstance(T* instance);
  // A plain object of type T owned by the runtime: created on first use, destroyed with the runtime
  // (after every game object). The home of per-run state such as the event bus.
  template <class T>
  T& Service();

  // Internal: used by GameObject, Behaviour and the scene manager.
  void ShowObject(GameObject& o);
  void HideObject(GameObject& o, bool stopRoutines);
  void ShowBehaviour(Behaviour& b);
  void HideBehaviour(Behaviour& b, bool stopRoutines);
  void RegisterBehaviour(Behaviour& b);
  // `detach` false leaves the root in its parent's (or the roots') list: the caller rebuilds it.
  void DestroyTreeNow(GameObject& root, bool detach = true);
  // Destroys every object that does not survive scene loads (at once, hooks included).
  void UnloadSceneObjects();
  int buildingScene() const { return buildingScene_; }
  void SetBuildingScene(int index) { buildingScene_ = index; }
  bool building() const { return buildDepth_ > 0; }

private:
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t serial = 0;
  };
  static size_t NextTypeSlot();
  template <class T>
  static size_t TypeSlot() {
    static const size_t slot = NextTypeSlot();
    return slot;
  }
  struct PendingStart {
    Behaviour* behaviour;
    ObjectId object;
  };
  GameObject& NewObject(std::string_view name, GameObject* parent, bool asTemplate);
  GameObject& CloneTree(const GameObject& original, GameObject* parent, CloneMap& map);
  void RunStarts();
  void RunUpdates(std::vector<Behaviour*>& list);
  void FlushDestroyed();
  void ActivateBuilt();
  void Unlist(std::vector<Behaviour*>& list, int& index, size_t& dead);
  static void Compact(std::vector<Behaviour*>& list, size_t& dead, int Behaviour::*indexField);
  template <class F>
  void ForEachShownBehaviour(F&& f);

  Clock clock_;
  Random random_;
  Random presentationRandom_;
  RoutineScheduler routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<RuntimeModule>> modules_;
  MainLoopQueue mainLoop_;

  std::vector<Slot> slots_;
  std::vector<uint32_t> liveSerials_;  // per slot: the live object's serial; 0 once it is being destroyed
  std::vector<uint32_t> freeSlots_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<GameObject*> builtThisBuild_;
  // Behaviours in creation order (null = removed; compacted between frames): all of them, and those
  // with an Update or a LateUpdate.
  std::vector<Behaviour*> behaviours_, updaters_, lateUpdaters_;
  size_t deadAll_ = 0, deadUpdaters_ = 0, deadLate_ = 0;
  std::vector<PendingStart> pendingStart_;
  std::vector<void*> instances_;
  std::vector<std::shared_ptr<void>> services_;  // by type slot
  size_t live_ = 0;
  std::vector<std::unique_ptr<GameObject>> graveyard_;  // destroyed, memory kept (see UnloadSceneObjects)
  bool keepMemory_ = false;
  int buildDepth_ = 0;
  int buildingScene_ = -1;
  bool quitRequested_ = false;
  bool inStep_ = false;

  friend class GameObject;
};

template <class T>
std::vector<T*> Runtime::FindAll(bool includeHidden) const {
  std::vector<T*> out;
  for (GameObject* root : roots_) {
    if (root->isTemplate() || root->destroyed()) continue;
    for (T* t : root->GetComponentsInChildren<T>(includeHidden)) out.push_back(t);
  }
  return out;
}

template <class T>
T* Runtime::FindFirst(bool includeHidden) const {
  auto all = FindAll<T>(includeHidden);
  return all.empty() ? nullptr : all.front();
}

template <class T>
T* Runtime::GetModule() const {
  for (const auto& m : modules_) {
    if (auto* t = dynamic_cast<T*>(m.get())) return t;
  }
  return nullptr;
}

template <class T>
T& Runtime::Service() {
  const size_t slot = TypeSlot<T>();
  if (services_.size() <= slot) services_.resize(slot + 1);
  if (!services_[slot]) services_[slot] = std::make_shared<T>();
  return *static_cast<T*>(services_[slot].get());
}

template <class T>
T* Runtime::GetInstance() const {
  const size_t slot = TypeSlot<T>();
  return slot < instances_.size() ? static_cast<T*>(instances_[slot]) : nullptr;
}

template <class T>
void Runtime::SetInstance(T* instance) {
  const size_t slot = TypeSlot<T>();
  if (instances_.size() <= slot) instances_.resize(slot + 1, nullptr);
  instances_[slot] = instance;
}

// Shorthands for game code, on the current runtime.
namespace Time {
inline double deltaTime() { return Runtime::Get().clock().deltaTime(); }
inline double unscaledDeltaTime() { return Runtime::Get().clock().unscaledDeltaTime(); }
inline double time() { return Runtime::Get().clock().time(); }
inline double realtimeSinceStartup() { return Runtime::Get().clock().realTime(); }
inline double timeScale() { return Runtime::Get().clock().timeScale(); }
inline void SetTimeScale(double s) { Runtime::Get().clock().SetTimeScale(s); }
inline uint64_t frameCount() { return Runtime::Get().clock().frameCount(); }
}  // namespace Time

inline Random& Rng() { return Runtime::Get().random(); }
inline Random& PresentationRng() { return Runtime::Get().presentationRandom(); }

}  // namespace engine
