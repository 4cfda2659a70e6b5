/*
 * Plays skeleton animations on numbered tracks and combines them into one pose. Update feeds the
 * frame time to Advance, which takes each track through delays, cycle ends and queued entries and
 * fires completion callbacks on the way; CurrentPose then evaluates the playing entries. Skeleton
 * data is looked up by name on first need, and skin, sprite and animations depend on it. Entries
 * are shared with callers, so their storage is reused only when nobody else holds them.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace engine {
namespace {

// Summed frame times drift, and durations and delays are single precision (0.1f is 0.1 + 1.5e-9); an
// end or a delay this close counts as reached, so a 0.5 s animation stepped at 1/60 s completes on frame
// 30, not 31.
constexpr double kEndTolerance = 1e-6;
// A safety stop for one Advance of one track (tiny durations and huge steps).
constexpr int kMaxStepsPerAdvance = 10000;

const std::string kEmpty;

}  // namespace

// A looping entry's time keeps growing, so finished cycles are subtracted: with d = 0.5, two
// completions and time 1.2, the phase is 0.4. Without looping it stays at 1 after the end.
float TrackEntry::Phase() const {
  const double d = animation_.duration;
  if (!loop) return static_cast<float>(std::min(time_ / d, 1.0));
  const double cycleStart = completions_ * d;
  return static_cast<float>(std::clamp((time_ - cycleStart) / d, 0.0, 1.0));
}

// Skeleton data is shared with the clone, but track entries are copied so the two play on
// independently. The component's own Complete callback is not carried over.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Cloneable(o),
      skeletonName(o.skeletonName),
      initialSkin(o.initialSkin),
      startingAnimation(o.startingAnimation),
      startingLoop(o.startingLoop),
      timeScale(o.timeScale),
      unscaledTime(o.unscaledTime),
      size(o.size),
      color(o.color),
      sortingLayer(o.sortingLayer),
      orderInLayer(o.orderInLayer),
      data_(o.data_),
      resolveTried_(o.resolveTried_),
      skin_(o.skin_),
      sprite_(o.sprite_),
      heldPose_(o.heldPose_) {
  tracks_.resize(o.tracks_.size());
  auto copy = [](const std::shared_ptr<TrackEntry>& e) {
    if (!e) return std::shared_ptr<TrackEntry>();
    auto c = std::make_shared<TrackEntry>(*e);
    // Otherwise a callback set on the original's entry would fire for the clone too.
    c->Complete = nullptr;
    return c;
  };
  for (size_t i = 0; i < o.tracks_.size(); ++i) {
    tracks_[i].current = copy(o.tracks_[i].current);
    for (const auto& q : o.tracks_[i].queue) tracks_[i].queue.push_back(copy(q));
  }
}

void SkeletonAnimation::OnCreate() {
  Resolve();
  // An entry already on track 0, such as one copied from a cloned object, is kept rather than
  // restarted.
  if (!startingAnimation.empty() && !GetCurrent(0)) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Update() {
  const Clock& clock = runtime().clock();
  Advance(unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

bool SkeletonAnimation::Resolve() {
  if (data_) return true;
  if (resolveTried_ || skeletonName.empty()) return false;
  // Set before the lookup so a missing skeleton is searched for once, not on every call; a name
  // changed later is not looked up.
  resolveTried_ = true;
  data_ = runtime().Service<SkeletonLibrary>().Find(skeletonName);
  if (!data_) {
    sprite_ = std::string(kMissingSkeletonSprite) + skeletonName;
    return false;
  }
  // The default skin goes first, so an unknown initialSkin still leaves it in place. SetSkin calls
  // Resolve again, which returns at once because data_ is already set.
  UseSkin(data_->defaultSkin);
  if (!initialSkin.empty()) SetSkin(initialSkin);
  return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  // Stops Resolve from looking up skeletonName later, even when the data given here is null.
  resolveTried_ = true;
  tracks_.clear();
  heldPose_ = {};
  UseSkin(data_ ? data_->defaultSkin : kEmpty);
}

const SkeletonData* SkeletonAnimation::skeletonData() {
  Resolve();
  return data_.get();
}

void SkeletonAnimation::UseSkin(const std::string& skin) {
  skin_ = skin;
  const SkeletonSkin* s = data_ && !skin.empty() ? data_->FindSkin(skin) : nullptr;
  sprite_ = s ? s->sprite : kEmpty;
}

bool SkeletonAnimation::SetSkin(std::string_view skin) {
  if (!Resolve()) {
    LogError("SkeletonAnimation: SetSkin(\"" + std::string(skin) + "\") on \"" + gameObject().name() +
             "\" without skeleton data");
    return false;
  }
  if (!data_->FindSkin(skin)) {
    LogError("SkeletonAnimation: skeleton \"" + data_->name + "\" has no skin \"" + std::string(skin) +
             "\"; keeping \"" + skin_ + "\"");
    return false;
  }
  UseSkin(std::string(skin));
  return true;
}

// Shared gate of SetAnimation and AddAnimation. It may grow tracks_, so take references to a track
// only after this call. Asking for track 2 first creates empty slots 0 and 1.
const SkeletonAnimationData* SkeletonAnimation::Animation(int track, std::string_view name) {
  if (track < 0 || track >= kMaxTracks) {
    LogError("SkeletonAnimation: track " + std::to_string(track) + " is out of range");
    return nullptr;
  }
  if (!Resolve()) {
    LogError("SkeletonAnimation: animation \"" + std::string(name) + "\" on \"" + gameObject().name() +
             "\" without skeleton data");
    return nullptr;
  }
  const SkeletonAnimationData* anim = data_->FindAnimation(name);
  if (!anim) {
    LogError("SkeletonAnimation: skeleton \"" + data_->name + "\" has no animation \"" + std::string(name) + "\"");
    return nullptr;
  }
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
  return anim;
}

// Takes effect at once: the queue is dropped and the interrupted entry gets no completion
// callback.
std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
  const SkeletonAnimationData* anim = Animation(track, animation);
  if (!anim) return nullptr;
  Track& t = tracks_[static_cast<size_t>(track)];
  t.queue.clear();
  if (!t.current && spare_ && spare_.use_count() == 1) t.current = std::move(spare_);
  // While a completion callback runs, AdvanceTrack holds the entry as well, so the count is above
  // 1 and a restart from the callback gets a new entry instead of overwriting the one being
  // reported.
  if (t.current && t.current.use_count() == 1) {
    // Nobody else holds the old entry: it is made anew in its own storage (its name's too).
    SkeletonAnimationData data = std::move(t.current->animation_);
    data = *anim;
    *t.current = TrackEntry(std::move(data), track, loop);
  } else {
    t.current = std::make_shared<TrackEntry>(*anim, track, loop);
  }
  return t.current;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop,
                                                            float delay) {
  const SkeletonAnimationData* anim = Animation(track, animation);
  if (!anim) return nullptr;
  Track& t = tracks_[static_cast<size_t>(track)];
  auto entry = std::make_shared<TrackEntry>(*anim, track, loop);
  // The delay starts to run when the entry becomes current, not when it is queued: 0.5 behind a 1
  // s animation starts it at about 1.5 s.
  entry->delayLeft_ = delay > 0 ? delay : 0;
  if (t.current) {
    t.queue.push_back(entry);
  } else {
    t.current = entry;
  }
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)].current;
}

const std::string& SkeletonAnimation::CurrentAnimationName(int track) const {
  auto e = GetCurrent(track);
  return e ? e->animationName() : kEmpty;
}

void SkeletonAnimation::ClearTracks() {
  // Must be read before the tracks go, so the object keeps its last look instead of snapping to
  // the setup pose.
  heldPose_ = CurrentPose();
  if (!tracks_.empty() && tracks_[0].current && tracks_[0].current.use_count() == 1) {
    spare_ = std::move(tracks_[0].current);
  }
  tracks_.clear();
}

void SkeletonAnimation::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  heldPose_ = CurrentPose();
  // The slot is emptied, not erased, so the other tracks keep their numbers.
  tracks_[static_cast<size_t>(track)] = {};
}

// Shows only while no track contributes a pose; playing tracks are not touched.
void SkeletonAnimation::SetToSetupPose() { heldPose_ = {}; }

void SkeletonAnimation::Advance(double seconds) {
  const double dt = seconds * timeScale;
  // Also rejects NaN. A zero or negative time scale stops everything, delays included.
  if (!(dt > 0)) return;
  // Callbacks may add tracks; indices stay valid, references would not.
  for (size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(i, dt);
}

// Spends dt piece by piece. With 0.7 s, an entry ending after 0.5 s and a queued one with a 0.1 s
// delay, the queued one plays for about 0.1 s.
void SkeletonAnimation::AdvanceTrack(size_t track, double dt) {
  for (int guard = 0; dt > 0 && guard < kMaxStepsPerAdvance; ++guard) {
    if (track >= tracks_.size() || !tracks_[track].current) return;
    // This copy keeps the entry alive if a callback clears the track.
    std::shared_ptr<TrackEntry> e = tracks_[track].current;
    if (e->delayLeft_ > 0) {
      if (dt + kEndTolerance < e->delayLeft_) {
        e->delayLeft_ -= dt;
        return;
      }
      dt = std::max(0.0, dt - e->delayLeft_);
      e->delayLeft_ = 0;
      continue;
    }
    const double speed = e->timeScale > 0 ? e->timeScale : 0;
    // A negative entry speed pauses like zero. Delays are handled above, so they run down
    // regardless of it.
    if (speed <= 0) return;
    if (e->IsComplete()) {  // holding its last pose: only a queued entry moves the track on
      Track& t = tracks_[track];
      if (t.queue.empty()) return;
      t.current = t.queue.front();
      t.queue.erase(t.queue.begin());
      continue;
    }
    const double cycleEnd = (e->completions_ + 1) * static_cast<double>(e->duration());
    const double toEnd = cycleEnd - e->time_;
    const double step = dt * speed;
    if (step + kEndTolerance < toEnd) {
      e->time_ += step;
      return;
    }
    // Snapping to the computed end keeps rounding errors from adding up over many loops.
    e->time_ = cycleEnd;
    // Dividing by speed turns animation time back into track time: 0.2 left at speed 2 costs 0.1.
    // The tolerance can make the result slightly negative, hence the max.
    dt = std::max(0.0, dt - toEnd / speed);
    ++e->completions_;
    FireComplete(e);
    if (!Live(track, e)) return;  // a callback replaced or cleared it: the new state starts next frame
    // Taken only now, since a callback may have resized tracks_. A queued entry also ends a loop,
    // at the end of its running cycle.
    Track& t = tracks_[track];
    if (!t.queue.empty()) {
      t.current = t.queue.front();
      t.queue.erase(t.queue.begin());
    } else if (!e->loop) {
      return;
    }
  }
}

// The entry's own callback runs before the component's, which still runs if the first one replaced
// the entry.
void SkeletonAnimation::FireComplete(const std::shared_ptr<TrackEntry>& entry) {
  if (entry->Complete) {
    auto callback = entry->Complete;  // the callback may reassign its own slot
    callback(*entry);
  }
  if (Complete) {
    auto callback = Complete;
    callback(*entry);
  }
}

SkeletonPose SkeletonAnimation::CurrentPose() const {
  SkeletonPose pose;
  bool any = false;
  for (const Track& t : tracks_) {
    const TrackEntry* e = t.current.get();
    // A delayed entry adds nothing yet; if no other track plays, the held pose shows meanwhile.
    if (!e || e->delayLeft_ > 0) continue;
    const SkeletonAnimationData& a = e->animation();
    pose = pose.Then(EvaluateMotion(a.motion, e->Phase(), a.amplitude, size));
    any = true;
  }
  return any ? pose : heldPose_;
}

}  // namespace engine
