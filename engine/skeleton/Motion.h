#pragma once
// The procedural motions that stand in for keyed skeletal animation. Each is a function of the phase
// p in [0, 1] through one cycle of its animation; looping motions start and end in the setup pose so
// loops join without a jump. Offsets are proportional to the drawn size and to the amplitude.
#include <optional>
#include <string_view>

#include "engine/skeleton/SkeletonPose.h"

namespace engine {

enum class Motion {
  Still,         // the setup pose
  IdleBob,       // a slow rise and fall with a slight breath in the height (loops)
  WalkSway,      // a side-to-side tilt with a bounce per step (loops)
  GhostWalk,     // the walk, faint (an unseen enemy)
  AttackRecoil,  // a quick squash back and a spring to rest
  Open,          // a stretch up and a settle (a lid thrown open)
  Close,         // a squash down and a settle
  HitFlash,      // two blinks and a small swell
  DieFade,       // shrinks, sinks and fades out; holds invisible at the end
  Appear,        // grows and fades in from nothing
  Disappear,     // shrinks and fades out
};

// Names as written in skeleton assets: "still", "idle_bob", "walk_sway", "ghost_walk", "attack_recoil",
// "open", "close", "hit_flash", "die_fade", "appear", "disappear".
std::optional<Motion> MotionFromName(std::string_view name);
std::string_view MotionName(Motion motion);

SkeletonPose EvaluateMotion(Motion motion, float phase, float amplitude, float size);

}  // namespace engine
