#pragma once
// One animation played on one track of a SkeletonAnimation: what SetAnimation and AddAnimation return.
// Holding the shared pointer past the entry's end is safe; the entry simply stops changing.
#include <functional>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimation;

class TrackEntry {
public:
  TrackEntry(SkeletonAnimationData animation, int track, bool looping)
      : loop(looping), animation_(std::move(animation)), track_(track) {}

  const std::string& animationName() const { return animation_.name; }
  const SkeletonAnimationData& animation() const { return animation_; }
  int trackIndex() const { return track_; }
  float duration() const { return animation_.duration; }  // seconds of one cycle
  double trackTime() const { return time_; }              // seconds played, after the delay
  double delay() const { return delayLeft_; }             // seconds still to wait before it plays
  int completedLoops() const { return completions_; }
  // A once-only animation that has reached its end (it holds its last pose until replaced).
  bool IsComplete() const { return !loop && completions_ > 0; }
  // Where the entry is in its current cycle, in [0, 1].
  float Phase() const;

  bool loop;
  float timeScale = 1;  // this entry's own speed, times the animation's timeScale; 0 freezes it

  // Runs at each end of a cycle: once for a once-only animation, at every loop for a looping one; before
  // the animation's general Complete. It may set, add or clear animations.
  std::function<void(TrackEntry&)> Complete;

private:
  friend class SkeletonAnimation;
  SkeletonAnimationData animation_;
  int track_;
  double time_ = 0;
  double delayLeft_ = 0;
  int completions_ = 0;
};

}  // namespace engine
