/*
 * Animates values over time with nodes kept in reusable slots, which callers reach through handles
 * made of a slot index and a generation. Once per frame Update passes each live root node to
 * Advance, which waits out the delay, lets Begin take the start value, has Goto apply the value
 * for the elapsed time and calls Finish at the end. A sequence is a node whose Goto drives its
 * children, so these are never advanced on their own. Ending a tween only marks its node; the slot
 * is freed at the end of Update, so callbacks may kill or create tweens during the pass. Sequences
 * must be filled before they start. The helpers at the bottom wrap getters and setters into such
 * nodes on the current runtime.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Frame deltas summed in floating point fall a hair short of round durations (ten steps of 0.1 s);
// a tween that is this close to its end has ended.
constexpr double kTimeSlack = 1e-9;
}  // namespace

// --- handle ---------------------------------------------------------------------------------------------

Node* Tween::node() const { return m_ ? m_->Get(index_, gen_) : nullptr; }

// The curve is dropped because Goto prefers a curve over the named ease whenever one is set.
Tween& Tween::SetEase(Ease ease) {
  if (Node* n = node()) { n->ease = ease; n->curve.reset(); }
  return *this;
}
Tween& Tween::SetEase(const Curve& curve) {
  if (Node* n = node()) n->curve = std::make_shared<Curve>(curve);
  return *this;
}
// Ignored once the tween has started. For a tween meant for a sequence, set the delay before
// placing it, because AddChild reads it once to fix the start time.
Tween& Tween::SetDelay(double seconds) {
  if (Node* n = node(); n && !n->started) { n->delay = std::max(0.0, seconds); n->delayLeft = n->delay; }
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (Node* n = node()) { n->loops = loops == 0 ? 1 : loops; n->loopType = type; }
  return *this;
}
Tween& Tween::SetRealTime(bool realTime) {
  if (Node* n = node()) n->realTime = realTime;
  return *this;
}
// Only the id is kept, so a destroyed target is noticed when the id no longer resolves.
Tween& Tween::SetTarget(const GameObject& target) {
  if (Node* n = node()) { n->hasTarget = true; n->target = target.Id(); }
  return *this;
}
Tween& Tween::OnStart(std::function<void()> f) {
  if (Node* n = node()) n->onStart = std::move(f);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
  if (Node* n = node()) n->onUpdate = std::move(f);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
  if (Node* n = node()) n->onStepComplete = std::move(f);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
  if (Node* n = node()) n->onComplete = std::move(f);
  return *this;
}
// Both handles must be live and belong to the same manager, since children are stored as bare slot
// indices. The -1 means no explicit time.
Tween& Tween::Append(Tween t) {
  if (node() && t.node() && t.m_ == m_) m_->AddChild(index_, t.index_, -1, false);
  return *this;
}
Tween& Tween::Join(Tween t) {
  if (node() && t.node() && t.m_ == m_) m_->AddChild(index_, t.index_, -1, true);
  return *this;
}
// Clamped at 0 because AddChild reads a negative time as a request to append or join.
Tween& Tween::Insert(double at, Tween t) {
  if (node() && t.node() && t.m_ == m_) m_->AddChild(index_, t.index_, std::max(0.0, at), false);
  return *this;
}
// A Join after this starts together with the gap, not after it. Raising the duration makes a gap
// at the very end count as playing time.
Tween& Tween::AppendInterval(double seconds) {
  if (Node* n = node(); n && n->isSequence) {
    n->lastStart = n->cursor;
    n->cursor += std::max(0.0, seconds);
    n->duration = std::max(n->duration, n->cursor);
  }
  return *this;
}
// The callback sits at the current end and leaves the cursor alone, so a following Append starts
// at that same moment.
Tween& Tween::AppendCallback(std::function<void()> f) {
  if (Node* n = node(); n && n->isSequence) m_->AddCallback(index_, n->cursor, std::move(f));
  return *this;
}
Tween& Tween::InsertCallback(double at, std::function<void()> f) {
  if (node()) m_->AddCallback(index_, std::max(0.0, at), std::move(f));
  return *this;
}
void Tween::Kill(bool complete) {
  if (node()) m_->KillNode(index_, complete);
}
// Advance returns before touching the delay, so a pause holds the delay as well as the playback.
void Tween::Pause() {
  if (Node* n = node()) n->paused = true;
}
void Tween::Play() {
  if (Node* n = node()) n->paused = false;
}
bool Tween::IsActive() const { return node() != nullptr; }
bool Tween::IsPlaying() const {
  Node* n = node();
  return n && !n->paused;
}
double Tween::Duration() const {
  Node* n = node();
  return n ? n->duration : 0;
}
double Tween::Elapsed() const {
  Node* n = node();
  return n ? n->elapsed : 0;
}

// --- manager --------------------------------------------------------------------------------------------

TweenManager::~TweenManager() = default;

// A reused slot is reset to defaults, but its generation is carried over; otherwise handles to the
// slot's earlier tweens could match the new one.
uint32_t TweenManager::Allocate() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
    Node& n = *nodes_[index];
    const uint32_t gen = n.gen;
    n = Node{};
    n.gen = gen;
  } else {
    index = static_cast<uint32_t>(nodes_.size());
    // Nodes are allocated one by one, so their addresses hold when this vector grows. Code that
    // keeps a Node reference across a callback relies on that, since the callback may create
    // tweens.
    nodes_.push_back(std::make_unique<Node>());
  }
  nodes_[index]->inUse = true;
  return index;
}

// Raising the generation makes old handles to this slot dead. Clearing the functions releases what
// they captured, and a sequence frees its children recursively. The inUse test keeps a slot from
// entering the free list twice.
void TweenManager::Free(uint32_t index) {
  Node& n = *nodes_[index];
  if (!n.inUse) return;
  std::vector<Node::Child> children = std::move(n.children);
  ++n.gen;
  n.inUse = false;
  n.capture = nullptr;
  n.apply = nullptr;
  n.onStart = n.onUpdate = n.onStepComplete = n.onComplete = nullptr;
  free_.push_back(index);
  for (const Node::Child& c : children) {
    if (c.index != UINT32_MAX) Free(c.index);
  }
}

// The one gate for handles: null for a reused or freed slot, and also for a node that has ended
// but still waits to be freed.
Node* TweenManager::Get(uint32_t index, uint32_t gen) {
  if (index >= nodes_.size()) return nullptr;
  Node& n = *nodes_[index];
  if (!n.inUse || n.gen != gen || n.killed || n.finished) return nullptr;
  return &n;
}

// Nothing is read or applied yet: capture runs in Begin, and either function may be null.
Tween TweenManager::Create(double duration, std::function<void()> capture, std::function<void(float)> apply) {
  const uint32_t index = Allocate();
  Node& n = *nodes_[index];
  n.duration = std::max(0.0, duration);
  n.capture = std::move(capture);
  n.apply = std::move(apply);
  active_.push_back(index);
  return Tween(this, index, n.gen);
}

Tween TweenManager::CreateSequence() {
  const uint32_t index = Allocate();
  Node& n = *nodes_[index];
  n.isSequence = true;
  // With the default OutQuad the whole timeline would be warped, on top of the easing of each
  // child.
  n.ease = Ease::Linear;
  active_.push_back(index);
  return Tween(this, index, n.gen);
}

// An endless tween gets infinity, so the end tests in Goto and Advance never hold for it.
double TweenManager::TotalDuration(const Node& n) const {
  if (n.loops < 0) return std::numeric_limits<double>::infinity();
  return n.duration * n.loops;
}

// Fixes a child's place on the timeline. Append A (0.5 s), then B (1 s, delay 0.2): B starts at
// 0.7 and the cursor moves to 1.7. Join C (2 s) also starts at 0.7 and pushes the cursor to 2.7.
void TweenManager::AddChild(uint32_t seq, uint32_t child, double at, bool join) {
  Node& s = *nodes_[seq];
  Node& c = *nodes_[child];
  // A tween can belong to one sequence only, and the timeline is closed once the sequence has
  // started.
  if (!s.isSequence || c.inSequence || seq == child || s.started) return;
  c.inSequence = true;  // the sequence drives it from now on
  // An endless child is given the room of a single loop, so that the sequence keeps a finite
  // length.
  const double total = c.loops < 0 ? c.duration : TotalDuration(c);
  double start;
  if (at >= 0) {
    start = at + c.delay;
  } else if (join) {
    start = s.lastStart + c.delay;
  } else {
    start = s.cursor + c.delay;
    s.lastStart = start;
    s.cursor = start + total;
  }
  if (at >= 0 || join) s.cursor = std::max(s.cursor, start + total);
  s.duration = std::max(s.duration, start + total);
  s.children.push_back({child, start, nullptr});
}

void TweenManager::AddCallback(uint32_t seq, double at, std::function<void()> f) {
  Node& s = *nodes_[seq];
  if (!s.isSequence || s.started) return;
  s.children.push_back({UINT32_MAX, at, std::move(f)});
  // A callback past the last tween lengthens the sequence, so the end is not reached before it is
  // due.
  s.duration = std::max(s.duration, at);
}

bool TweenManager::TargetAlive(const Node& n) const { return !n.hasTarget || rt_.Resolve(n.target) != nullptr; }

// Runs after the delay, so the start value is the one found at that moment. It is taken before
// onStart, so changes made there do not alter it.
void TweenManager::Begin(Node& n) {
  n.started = true;
  if (n.capture) n.capture();
  if (n.onStart) n.onStart();
}

// Puts the tween at time t since its start (loops included) and applies its value.
void TweenManager::Goto(uint32_t index, double t, bool runCallbacks) {
  Node& n = *nodes_[index];
  if (!TargetAlive(n)) return;
  const double total = TotalDuration(n);
  const bool atEnd = t >= total;
  double local;
  long long loop;
  // A zero duration cannot be divided by, so progress is put straight at 1.
  if (n.duration <= 0) {
    local = 1;
    loop = std::max(0, n.loops - 1);
  } else if (atEnd) {
    // The end needs its own case: for 0.5 s and 2 loops at t = 1.0, the floor below would give
    // loop 2 at local 0, back at the start. Here it is loop 1 at local 0.5, progress 1.
    loop = n.loops - 1;
    local = n.duration;
  } else {
    // For 0.5 s at t = 1.3 this is loop 2 with local 0.3, progress 0.6.
    loop = static_cast<long long>(std::floor(t / n.duration));
    local = t - static_cast<double>(loop) * n.duration;
  }
  float p = n.duration <= 0 ? 1.0f : static_cast<float>(local / n.duration);
  // Odd yoyo loops run backwards. Progress is flipped before easing, so the way back retraces the
  // way out, and an even loop count ends on the start value.
  const bool reversed = n.loopType == LoopType::Yoyo && (loop % 2) == 1;
  if (reversed) p = 1 - p;

  if (!n.isSequence) {
    const float e = n.curve ? n.curve->Evaluate(p) : EaseValue(n.ease, p);
    if (n.apply) n.apply(e);
    return;
  }
  // A sequence maps its eased progress back onto its timeline.
  const float e = n.curve ? n.curve->Evaluate(p) : EaseValue(n.ease, p);
  const double seqT = static_cast<double>(e) * n.duration;
  // Time moving back means the loop wrapped, as from 0.95 to 0.05 in a 1 s sequence. The children
  // stay started, so a replay uses the start values taken the first time.
  if (seqT < n.seqTime && !reversed) {
    for (Node::Child& c : n.children) c.done = false;  // a new loop replays the timeline
  }
  n.seqTime = seqT;
  // Children are visited in the order they were placed, not sorted by time.
  for (size_t i = 0; i < n.children.size(); ++i) {
    Node::Child& c = n.children[i];
    if (seqT < c.at || (c.done && !reversed)) continue;
    if (c.index == UINT32_MAX) {
      c.done = true;
      if (runCallbacks && c.callback) c.callback();
      continue;
    }
    Node& child = *nodes_[c.index];
    if (!child.inUse || child.killed) continue;
    // A child begins when the timeline first reaches it, so an appended move starts from where the
    // one before it ended.
    if (!child.started) Begin(child);
    const double childTotal = child.loops < 0 ? child.duration : TotalDuration(child);
    // A long frame can pass a child's end: placed at 0.5 and lasting 0.2, at 0.8 it gets min(0.3,
    // 0.2) = 0.2 and so lands on its end value.
    const double ct = std::min(seqT - c.at, childTotal);
    Goto(c.index, ct, runCallbacks);
    if (ct >= childTotal && !reversed) {
      c.done = true;
      // Children do not pass through Finish, so their completion is run here, once per pass
      // because of the done mark.
      if (runCallbacks && child.onComplete && TargetAlive(child)) child.onComplete();
    }
  }
}

// The finished mark comes first, so the handle already reads as inactive inside both callbacks.
// They run from local copies.
void TweenManager::Finish(uint32_t index) {
  Node& n = *nodes_[index];
  n.finished = true;
  auto complete = n.onComplete;
  auto step = n.onStepComplete;
  if (step) step();
  if (complete) complete();
}

// Moves one root tween by dt seconds. Callbacks can kill it at several points, hence the repeated
// checks.
void TweenManager::Advance(uint32_t index, double dt) {
  Node& n = *nodes_[index];
  if (n.paused) return;
  if (n.delayLeft > 0) {
    n.delayLeft -= dt;
    if (n.delayLeft > kTimeSlack) return;
    // The part of the frame left after the delay goes to the tween: a delay of 0.25 in steps of
    // 0.1 ends at -0.05, so playback starts with 0.05.
    dt = -n.delayLeft;
    n.delayLeft = 0;
  }
  if (!n.started) {
    Begin(n);
    if (!nodes_[index]->inUse || nodes_[index]->killed) return;
  }
  Node& m = *nodes_[index];
  const double before = m.elapsed;
  m.elapsed += dt;
  const double total = TotalDuration(m);
  if (m.elapsed >= total - kTimeSlack) {
    // Passes the total rather than the elapsed time, so the end value is applied without overshoot
    // or shortfall.
    Goto(index, total, true);
    if (!nodes_[index]->killed) Finish(index);
    return;
  }
  Goto(index, m.elapsed, true);
  Node& k = *nodes_[index];
  if (k.killed) return;
  if (k.onUpdate) k.onUpdate();
  // Fires when the frame crossed a loop boundary: for 0.5 s loops, 0.45 to 0.55 takes the floor
  // from 0 to 1. A frame spanning several loops fires it once. The last loop's step comes from
  // Finish.
  if (k.duration > 0 && k.onStepComplete &&
      std::floor(k.elapsed / k.duration) > std::floor(before / k.duration)) {
    k.onStepComplete();
  }
}

void TweenManager::Update(double gameDelta, double realDelta) {
  const size_t n = active_.size();  // tweens made during the pass start next frame
  for (size_t i = 0; i < n; ++i) {
    const uint32_t index = active_[i];
    Node& node = *nodes_[index];
    if (!node.inUse || node.killed || node.finished || node.inSequence) continue;
    if (!TargetAlive(node)) {
      node.killed = true;  // its object is gone: stop without calling back
      continue;
    }
    Advance(index, node.realTime ? realDelta : gameDelta);
  }
  // Drop what ended; children of sequences are freed with their sequence.
  size_t keep = 0;
  // Runs over the full list, including tweens added during the pass. Survivors are moved down in
  // place, which keeps creation order.
  for (size_t i = 0; i < active_.size(); ++i) {
    const uint32_t index = active_[i];
    Node& node = *nodes_[index];
    if (!node.inUse) continue;
    if (node.inSequence) continue;  // owned by a sequence now
    if (node.killed || node.finished) {
      Free(index);
      continue;
    }
    active_[keep++] = index;
  }
  active_.resize(keep);
}

// Completing begins a waiting tween first, since its end value may depend on the captured start.
// An endless tween has no end to jump to, so it stays where it is, but its completion still runs.
// If the target is gone, the tween just stops.
void TweenManager::KillNode(uint32_t index, bool complete) {
  Node& n = *nodes_[index];
  if (!n.inUse || n.killed || n.finished) return;
  if (complete && TargetAlive(n)) {
    if (!n.started) Begin(n);
    if (n.loops >= 0) Goto(index, TotalDuration(n), true);
    Node& m = *nodes_[index];
    if (m.killed || m.finished) return;
    // Marked before the callback, so a Kill from inside it does nothing.
    m.killed = true;
    if (m.onComplete) m.onComplete();
    return;
  }
  n.killed = true;
}

// Children of sequences are passed over, so a sequence is matched only by its own target. The size
// is read on each turn because a completion may add tweens; new ones bound to this object are then
// killed too.
int TweenManager::Kill(const GameObject& target, bool complete) {
  int count = 0;
  const ObjectId id = target.Id();
  for (size_t i = 0; i < active_.size(); ++i) {
    Node& n = *nodes_[active_[i]];
    if (n.inUse && !n.inSequence && !n.killed && !n.finished && n.hasTarget && n.target == id) {
      KillNode(active_[i], complete);
      ++count;
    }
  }
  return count;
}

// Handles go dead at once, while the slots are freed by the next Update.
void TweenManager::KillAll() {
  for (uint32_t index : active_) nodes_[index]->killed = true;
}

size_t TweenManager::ActiveCount() const {
  size_t count = 0;
  for (uint32_t index : active_) {
    const Node& n = *nodes_[index];
    if (n.inUse && !n.killed && !n.finished && !n.inSequence) ++count;
  }
  return count;
}

// --- helpers --------------------------------------------------------------------------------------------

namespace tween {
namespace {
TweenManager& M() { return Runtime::Get().tweens(); }

// Shared core of the typed helpers. The start value lives in a shared cell that capture fills and
// apply reads.
template <class V, class Lerp>
Tween Value(std::function<V()> get, std::function<void(V)> set, V to, double duration, Lerp lerp) {
  auto from = std::make_shared<V>();
  return M().Create(
      duration, [from, get] { *from = get(); },
      [from, set, to, lerp](float e) { set(lerp(*from, to, e)); });
}

// The object helpers hold a raw Transform pointer. Binding lets Update and Goto see that the
// object is gone and stop applying values through it.
Tween Bound(GameObject& go, Tween t) { return t.SetTarget(go); }
}  // namespace

Tween To(std::function<float()> get, std::function<void(float)> set, float to, double duration) {
  return Value<float>(std::move(get), std::move(set), to, duration,
                      [](float a, float b, float e) { return a + (b - a) * e; });
}
Tween To(std::function<double()> get, std::function<void(double)> set, double to, double duration) {
  return Value<double>(std::move(get), std::move(set), to, duration,
                       [](double a, double b, float e) { return a + (b - a) * e; });
}
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, double duration) {
  return Value<Vec3>(std::move(get), std::move(set), to, duration,
                     [](Vec3 a, Vec3 b, float e) { return Vec3::Lerp(a, b, e); });
}
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, double duration) {
  return Value<Color>(std::move(get), std::move(set), to, duration,
                      [](Color a, Color b, float e) { return Color::Lerp(a, b, e); });
}
Tween ToInt(std::function<long long()> get, std::function<void(long long)> set, long long to, double duration) {
  return Value<long long>(std::move(get), std::move(set), to, duration, [](long long a, long long b, float e) {
    // Rounds the distance travelled, not the value: from 10 to 20 at e = 0.26 gives 10 +
    // round(2.6) = 13.
    return a + static_cast<long long>(std::llround(static_cast<double>(b - a) * e));
  });
}

// Goes through the world position at every step, so the path stays fixed in the world even if the
// parent moves.
Tween Move(GameObject& go, Vec3 to, double duration) {
  Transform* t = &go.transform();
  return Bound(go, To([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, to, duration));
}
// Re-reads the position and replaces x alone, so MoveX and MoveY can run on one object at the same
// time.
Tween MoveX(GameObject& go, float x, double duration) {
  Transform* t = &go.transform();
  return Bound(go, To([t] { return t->position().x; },
                      [t](float v) { Vec3 p = t->position(); p.x = v; t->SetPosition(p); }, x, duration));
}
Tween MoveY(GameObject& go, float y, double duration) {
  Transform* t = &go.transform();
  return Bound(go, To([t] { return t->position().y; },
                      [t](float v) { Vec3 p = t->position(); p.y = v; t->SetPosition(p); }, y, duration));
}
Tween MoveLocal(GameObject& go, Vec3 to, double duration) {
  Transform* t = &go.transform();
  return Bound(go, To([t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, to, duration));
}
Tween MoveLocalX(GameObject& go, float x, double duration) {
  Transform* t = &go.transform();
  return Bound(go, To([t] { return t->localPosition().x; },
                      [t](float v) { Vec3 p = t->localPosition(); p.x = v; t->SetLocalPosition(p); }, x, duration));
}
Tween MoveLocalY(GameObject& go, float y, double duration) {
  Transform* t = &go.transform();
  return Bound(go, To([t] { return t->localPosition().y; },
                      [t](float v) { Vec3 p = t->localPosition(); p.y = v; t->SetLocalPosition(p); }, y, duration));
}
Tween Scale(GameObject& go, Vec3 to, double duration) {
  Transform* t = &go.transform();
  return Bound(go, To([t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to, duration));
}
Tween Scale(GameObject& go, float to, double duration) { return Scale(go, Vec3{to, to, to}, duration); }
// Angles are not shortened: going from 0 to 350 turns 350 degrees, not -10.
Tween Rotate(GameObject& go, Vec3 eulerTo, double duration) {
  Transform* t = &go.transform();
  return Bound(go, To([t] { return t->localEulerAngles(); }, [t](Vec3 v) { t->SetLocalEulerAngles(v); },
                      eulerTo, duration));
}

Tween Jump(GameObject& go, Vec3 to, float height, int jumps, double duration) {
  Transform* t = &go.transform();
  auto from = std::make_shared<Vec3>();
  jumps = std::max(1, jumps);
  Tween tw = M().Create(
      duration, [t, from] { *from = t->position(); },
      [t, from, to, height, jumps](float e) {
        Vec3 p = Vec3::Lerp(*from, to, e);
        const float phase = e * static_cast<float>(jumps);
        const float f = phase - std::floor(phase);
        // f * (1 - f) peaks at 1/4, hence the factor 4. With 2 jumps, e = 0.25 gives f = 0.5 and
        // the full height, and e = 0.5 gives f = 0, touching down between the arcs.
        p.y += height * 4 * f * (1 - f) * (e < 1 ? 1.0f : 0.0f);
        t->SetPosition(p);
      });
  // Linear, so that each hop takes the same time.
  tw.SetEase(Ease::Linear);
  return Bound(go, tw);
}

Tween Shake(GameObject& go, double duration, float strength, int vibrato, float randomness, bool fadeOut) {
  Transform* t = &go.transform();
  struct State {
    Vec3 origin;
    std::vector<Vec3> points;  // offsets at each step; the last is zero
  };
  auto st = std::make_shared<State>();
  // The step count is fixed at creation: vibrato 10 over 0.5 s gives 5. The offsets are drawn only
  // when the tween starts.
  const int steps = std::max(2, static_cast<int>(std::ceil(vibrato * duration)));
  Random* rng = &Runtime::Get().random();
  Tween tw = M().Create(
      duration,
      [t, st, steps, strength, randomness, fadeOut, rng] {
        st->origin = t->localPosition();
        st->points.clear();
        float angle = rng->Range(0.0f, 360.0f);
        for (int i = 0; i < steps; ++i) {
          // Fading over 5 steps scales the strength by 1, 0.8, 0.6, 0.4 and 0.2.
          const float amp = fadeOut ? strength * (1 - static_cast<float>(i) / steps) : strength;
          // Half a turn plus a random part throws each offset roughly to the opposite side of the
          // previous one.
          angle += 180 + rng->Range(-randomness, randomness);
          st->points.push_back({amp * std::cos(angle * kDeg2Rad), amp * std::sin(angle * kDeg2Rad), 0});
        }
        st->points.push_back({});
      },
      [t, st, steps](float e) {
        if (st->points.empty()) return;
        // Each step is a straight segment between neighbouring offsets, the first one from zero.
        // With 5 steps, e = 0.5 gives x = 2.5, halfway from points[1] to points[2].
        const float x = e * static_cast<float>(steps);
        const int i = std::min(static_cast<int>(x), steps);
        const float f = x - static_cast<float>(i);
        const Vec3 a = i == 0 ? Vec3{} : st->points[static_cast<size_t>(i - 1)];
        const Vec3 b = st->points[static_cast<size_t>(std::min(i, steps))];
        // At e = 1 the segment would start at the last non-zero offset with f = 0, so the end is
        // set to the origin explicitly.
        t->SetLocalPosition(st->origin + (e >= 1 ? Vec3{} : Vec3::Lerp(a, b, f)));
      });
  tw.SetEase(Ease::Linear);
  return Bound(go, tw);
}

// With zero duration the tween ends in the Update that uses up the delay, and its completion is f.
// It has no target, so f runs whatever objects are gone by then, unless the caller binds one.
Tween Call(double delay, std::function<void()> f) {
  Tween t = M().Create(0, nullptr, nullptr);
  t.SetDelay(delay).OnComplete(std::move(f));
  return t;
}

Tween NewSequence() { return M().CreateSequence(); }
}  // namespace tween

}  // namespace engine
