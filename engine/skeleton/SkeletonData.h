#pragma once
// Skeleton data: named skins and named animations of one kind of character. We have no keyed skeletal
// art, so a skin is the sprite drawn for the whole character and an animation is a procedural motion
// (engine/skeleton/Motion.h) with a duration. Whether an animation loops is chosen by whoever plays it.
//
// Defined in code, or read from a small asset skeleton/<name>.json:
//   { "defaultSkin": "Skin_Tower_1",
//     "skins": { "Skin_Tower_1": "tower/Skin_Tower_1_lv1", ... },          // skin -> sprite name
//     "animations": { "Idle": { "motion": "idle_bob", "duration": 2 },    // seconds, > 0
//                     "Attack": { "motion": "attack_recoil", "duration": 0.3, "amplitude": 1.5 } } }
// Sprite names are logical art names below art/ ("enemy/Enemy_Normal_1").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Motion.h"

namespace engine {

struct SkeletonSkin {
  std::string name;
  std::string sprite;
};

struct SkeletonAnimationData {
  std::string name;
  Motion motion = Motion::Still;
  float duration = 1;   // seconds of one cycle, kMinDuration to kMaxDuration
  float amplitude = 1;  // scales the motion's reach; at most kMaxAmplitude either way
  static constexpr float kMinDuration = 0.001f;
  static constexpr float kMaxDuration = 3600;
  static constexpr float kMaxAmplitude = 100;
};

struct SkeletonData {
  std::string name;
  std::vector<SkeletonSkin> skins;
  std::vector<SkeletonAnimationData> animations;
  std::string defaultSkin;  // the skin shown before SetSkin; empty: no sprite until one is set

  const SkeletonSkin* FindSkin(std::string_view skin) const;
  const SkeletonAnimationData* FindAnimation(std::string_view animation) const;

  // Parses the asset format above; never throws, whatever the text. A document that is not an object
  // with "skins" and "animations" objects is refused (nullopt); a skin or animation entry with a member
  // of the wrong type or out of range is skipped, and a bad default skin leaves none; every problem is
  // logged with `source`, the entry, the member and the reason.
  static std::optional<SkeletonData> FromJson(std::string_view json, std::string_view name,
                                              std::string_view source);
};

}  // namespace engine
