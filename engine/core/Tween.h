#pragma once
// Value animations. A tween drives a value from where it stands when the tween starts (after its delay)
// to an end value over a duration, through an ease; sequences place tweens and callbacks on a timeline.
// They run on game time unless SetRealTime() is asked for. A tween bound to a target object (all the
// object helpers bind it) stops without calling back once the object is destroyed. Kill-all runs no
// completion. Default ease: OutQuad.
//
//   tween::Move(go, {0, 2, 0}, 0.5).SetEase(Ease::OutBack).OnComplete([] { ... });
//   auto seq = tween::NewSequence();
//   seq.Append(tween::Scale(go, 1.2f, 0.1)).Append(tween::Scale(go, 1.0f, 0.1)).SetLoops(-1);
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Runtime;
class GameObject;
class TweenManager;

enum class LoopType { Restart, Yoyo };

// A handle to a tween or sequence. Every call on a finished or killed tween does nothing.
class Tween {
public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetEase(const Curve& curve);
  Tween& SetDelay(double seconds);
  // loops < 0 repeats for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetRealTime(bool realTime = true);
  Tween& SetTarget(const GameObject& target);
  Tween& OnStart(std::function<void()> f);
  Tween& OnUpdate(std::function<void()> f);
  Tween& OnStepComplete(std::function<void()> f);
  Tween& OnComplete(std::function<void()> f);

  // Sequences: place a tween after everything so far, with the last placed one, or at a time.
  Tween& Append(Tween t);
  Tween& Join(Tween t);
  Tween& Insert(double atSeconds, Tween t);
  Tween& AppendInterval(double seconds);
  Tween& AppendCallback(std::function<void()> f);
  Tween& InsertCallback(double atSeconds, std::function<void()> f);

  // Stops the tween; with `complete` it first jumps to its end and runs its completion.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  // Alive: not finished, not killed.
  bool IsActive() const;
  bool IsPlaying() const;
  double Duration() const;  // one loop, without the delay
  double Elapsed() const;   // since it started, without the delay

  bool operator==(const Tween& o) const { return m_ == o.m_ && index_ == o.index_ && gen_ == o.gen_; }

private:
  friend class TweenManager;
  Tween(TweenManager* m, uint32_t index, uint32_t gen) : m_(m), index_(index), gen_(gen) {}
  struct Node* node() const;
  TweenManager* m_ = nullptr;
  uint32_t index_ = 0;
  uint32_t gen_ = 0;
};

struct Node {
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::shared_ptr<Curve> curve;
  bool realTime = false;
  bool hasTarget = false;
  ObjectId target;
  std::function<void()> capture;       // takes the start value
  std::function<void(float)> apply;    // sets the value at eased progress
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
  // A sequence's timeline.
  struct Child {
    uint32_t index;  // node index; UINT32_MAX for a callback
    double at;
    std::function<void()> callback;
    bool done = false;
  };
  std::vector<Child> children;
  double cursor = 0;      // end of the timeline so far
  double lastStart = 0;   // start of the last appended element (for Join)
  bool isSequence = false;
  // Play state.
  double delayLeft = 0;
  double elapsed = 0;
  double seqTime = 0;     // a sequence's last applied time
  bool started = false;
  bool finished = false;
  bool killed = false;
  bool paused = false;
  bool inSequence = false;
  uint32_t gen = 1;
  bool inUse = false;
};

class TweenManager {
public:
  explicit TweenManager(Runtime& rt) : rt_(rt) {}
  ~TweenManager();

  Tween Create(double duration, std::function<void()> capture, std::function<void(float)> apply);
  Tween CreateSequence();
  void Update(double gameDelta, double realDelta);
  // Kills every tween bound to the object (optionally completing each); returns how many.
  int Kill(const GameObject& target, bool complete = false);
  // Kills every tween; no completion runs.
  void KillAll();
  size_t ActiveCount() const;

  Node* Get(uint32_t index, uint32_t gen);
  void KillNode(uint32_t index, bool complete);
  void AddChild(uint32_t seq, uint32_t child, double at, bool join);
  void AddCallback(uint32_t seq, double at, std::function<void()> f);
  Runtime& runtime() { return rt_; }

private:
  uint32_t Allocate();
  void Free(uint32_t index);
  bool TargetAlive(const Node& n) const;
  double TotalDuration(const Node& n) const;
  void Goto(uint32_t index, double t, bool runCallbacks);
  void Begin(Node& n);
  void Finish(uint32_t index);
  void Advance(uint32_t index, double dt);

  Runtime& rt_;
  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // root tweens in creation order
};

// Helpers that create tweens on the current runtime. Object helpers bind the tween to the object.
namespace tween {
Tween To(std::function<float()> get, std::function<void(float)> set, float to, double duration);
Tween To(std::function<double()> get, std::function<void(double)> set, double to, double duration);
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, double duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, double duration);
// Counts a whole number (rounded to nearest) toward `to`.
Tween ToInt(std::function<long long()> get, std::function<void(long long)> set, long long to, double duration);
Tween Move(GameObject& go, Vec3 to, double duration);
Tween MoveX(GameObject& go, float x, double duration);
Tween MoveY(GameObject& go, float y, double duration);
Tween MoveLocal(GameObject& go, Vec3 to, double duration);
Tween MoveLocalX(GameObject& go, float x, double duration);
Tween MoveLocalY(GameObject& go, float y, double duration);
Tween Scale(GameObject& go, Vec3 to, double duration);
Tween Scale(GameObject& go, float to, double duration);
Tween Rotate(GameObject& go, Vec3 eulerTo, double duration);  // local Euler angles, straight lerp
// Hops to `to` (world) in `jumps` arcs of `height`.
Tween Jump(GameObject& go, Vec3 to, float height, int jumps, double duration);
// Shakes the local position around where it stands: `vibrato` moves per second of `strength` (world
// units), directions varied by up to `randomness` degrees; fading out the amplitude when asked. Ends
// exactly where it began.
Tween Shake(GameObject& go, double duration, float strength, int vibrato = 10, float randomness = 90,
            bool fadeOut = true);
// Runs `f` after `delay` seconds (a tween with no value).
Tween Call(double delay, std::function<void()> f);
Tween NewSequence();
}  // namespace tween

}  // namespace engine
