#pragma once
// A character drawn from skeleton data (engine/skeleton/SkeletonData.h): a skin chooses its sprite and
// animations on numbered tracks move it. Track 0 carries the main animation; higher tracks add their
// motion on top. Everything advances in game time in Update (or real time with `unscaledTime`), times
// `timeScale`, so a time scale of 0 freezes it.
//
// Playing: SetAnimation replaces what a track plays (the old entry ends without completing) and drops
// its queue; AddAnimation queues an animation to start when the entry before it completes its current
// cycle (plus `delay` seconds), or at once on an empty track. A once-only animation that ends holds its
// last pose while nothing is queued. Completion is reported per entry (TrackEntry::Complete) and for
// the whole animation (`Complete`), in that order. Callbacks may set, add or clear animations; a track
// changed from its own callback resumes advancing at the next frame.
//
// Unknown skin or animation names are logged and change nothing. A skeleton that is missing or cannot be
// read (logged by the library) shows the placeholder look: its sprite name is kMissingSkeletonSprite
// followed by the skeleton's name, which names no art, so the renderer draws its missing-sprite
// placeholder. The renderer draws it through CurrentSpriteName, CurrentPose and the display fields, and
// never changes it.
//
// Copies (templates to pooled objects) carry the designer values, the skeleton, the skin and what the
// tracks are playing, but not the callbacks, which belong to the original.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

class SkeletonAnimation : public Cloneable<SkeletonAnimation, Behaviour> {
public:
  // --- designer values
  std::string skeletonName;       // read from the skeleton library on first need (skeleton/<name>.json)
  std::string initialSkin;        // applied when the skeleton is first read; empty: its default skin
  std::string startingAnimation;  // played on track 0 at creation when not empty and nothing plays yet
  bool startingLoop = true;
  float timeScale = 1;
  bool unscaledTime = false;  // advance on real time (screens that run while the game is paused)
  float size = 1;             // drawn height in world units
  Color color;
  int sortingLayer = 0;
  int orderInLayer = 0;

  // Runs whenever any entry completes a cycle, after the entry's own callback.
  std::function<void(TrackEntry&)> Complete;

  static constexpr int kMaxTracks = 8;
  static constexpr std::string_view kMissingSkeletonSprite = "missing-skeleton/";

  SkeletonAnimation() = default;
  SkeletonAnimation(const SkeletonAnimation& o);

  void OnCreate() override;
  void Update() override;

  // Uses the given data at once (clears the tracks and shows its default skin). Null clears it.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* skeletonData();  // reading `skeletonName` if needed; nullptr when there is none

  bool SetSkin(std::string_view skin);
  const std::string& skinName() const { return skin_; }

  // Null (logged) for an unknown animation or a track outside [0, kMaxTracks).
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay = 0);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  const std::string& CurrentAnimationName(int track = 0) const;  // empty when the track is idle

  // Stops every track (or one); the character keeps the pose it had.
  void ClearTracks();
  void ClearTrack(int track);
  // Puts an idle character back in its setup pose (a playing animation poses it again when read).
  void SetToSetupPose();

  // What Update does each frame: `seconds` × timeScale of every track, with completion callbacks.
  void Advance(double seconds);

  // --- read by the renderer
  const std::string& CurrentSpriteName() const { return sprite_; }  // e.g. "enemy/Enemy_Normal_1"
  SkeletonPose CurrentPose() const;

private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  bool Resolve();
  const SkeletonAnimationData* Animation(int track, std::string_view name);
  void AdvanceTrack(size_t track, double seconds);
  void FireComplete(const std::shared_ptr<TrackEntry>& entry);
  void UseSkin(const std::string& skin);
  bool Live(size_t track, const std::shared_ptr<TrackEntry>& entry) const {
    return track < tracks_.size() && tracks_[track].current == entry;
  }

  std::shared_ptr<const SkeletonData> data_;
  bool resolveTried_ = false;
  std::string skin_, sprite_;
  std::vector<Track> tracks_;
  // The first track's last entry after ClearTracks, when nobody else held it: the next SetAnimation
  // makes its entry in this storage (a pooled enemy's look reset allocates nothing).
  std::shared_ptr<TrackEntry> spare_;
  SkeletonPose heldPose_;  // the pose while no entry plays
};

}  // namespace engine
