// Skeleton assets: any text of a skeleton file reads into skins and animations or is refused, never a
// crash; every animation read has a motion, a duration of at least the minimum and a finite amplitude,
// and its motion gives a finite pose through its cycle.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using idlefort::fuzz::Check;
  idlefort::fuzz::QuietLog();
  const std::optional<engine::SkeletonData> skeleton =
      engine::SkeletonData::FromJson(idlefort::fuzz::Text(data, size), "fuzz", "skeleton/fuzz.json");
  if (!skeleton) return 0;
  for (const engine::SkeletonAnimationData& a : skeleton->animations) {
    Check(std::isfinite(a.duration) && a.duration >= engine::SkeletonAnimationData::kMinDuration,
          "a duration of at least the minimum");
    Check(std::isfinite(a.amplitude), "a finite amplitude");
    Check(skeleton->FindAnimation(a.name) != nullptr, "an animation is found by its name");
    for (const float phase : {0.0f, 0.25f, 0.5f, 1.0f}) {
      const engine::SkeletonPose pose = engine::EvaluateMotion(a.motion, phase, a.amplitude, 100);
      Check(std::isfinite(pose.offset.x) && std::isfinite(pose.offset.y) && std::isfinite(pose.angleDeg) &&
                std::isfinite(pose.scale.x) && std::isfinite(pose.scale.y),
            "a finite pose");
      Check(pose.alpha >= 0 && pose.alpha <= 1, "an alpha within 0 .. 1");
    }
  }
  for (const engine::SkeletonSkin& s : skeleton->skins)
    Check(skeleton->FindSkin(s.name) != nullptr, "a skin is found by its name");
  return 0;
}
