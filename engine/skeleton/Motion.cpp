/*
 * Computes a skeleton's pose from a motion, a phase, an amplitude and a drawn size by plain
 * formulas, keeping no state between calls. A name table, searched in both directions, links the
 * motions to their spelling in assets. The evaluator clamps the phase, starts from a default pose
 * and lets one case change only the fields its motion needs.
 */
#include "engine/skeleton/Motion.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kPi = 3.14159265358979323846f;

struct NamedMotion {
  std::string_view name;
  Motion motion;
};
// A motion without an entry here cannot be found by MotionFromName, and MotionName answers "still"
// for it.
constexpr NamedMotion kNames[] = {
    {"still", Motion::Still},       {"idle_bob", Motion::IdleBob},   {"walk_sway", Motion::WalkSway},
    {"ghost_walk", Motion::GhostWalk},
    {"attack_recoil", Motion::AttackRecoil}, {"open", Motion::Open}, {"close", Motion::Close},
    {"hit_flash", Motion::HitFlash}, {"die_fade", Motion::DieFade},  {"appear", Motion::Appear},
    {"disappear", Motion::Disappear},
};

// Fast start, soft landing: 0.5 gives 0.75. Expects t in [0, 1].
float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

std::optional<Motion> MotionFromName(std::string_view name) {
  for (const NamedMotion& n : kNames) {
    if (n.name == name) return n.motion;
  }
  return std::nullopt;
}

std::string_view MotionName(Motion motion) {
  for (const NamedMotion& n : kNames) {
    if (n.motion == motion) return n.name;
  }
  return "still";
}

SkeletonPose EvaluateMotion(Motion motion, float p, float a, float size) {
  p = Clamp01(p);
  SkeletonPose pose;
  switch (motion) {
    case Motion::Still:
      break;
    case Motion::IdleBob: {
      const float s = std::sin(kTwoPi * p);
      pose.offset.y = 0.03f * a * size * s;
      pose.scale = {1 - 0.01f * a * s, 1 + 0.02f * a * s};
      break;
    }
    case Motion::WalkSway:
    case Motion::GhostWalk: {
      const float s = std::sin(kTwoPi * p);
      pose.angleDeg = 6.0f * a * s;
      // The absolute value gives two bounces per cycle, one at each end of the tilt (p = 0.25 and
      // 0.75).
      pose.offset.y = 0.04f * a * size * std::fabs(s);
      if (motion == Motion::GhostWalk) pose.alpha = 0.35f;
      break;
    }
    case Motion::AttackRecoil: {
      // 20 % of the time to squash fully, the rest to spring back.
      const float k = p < 0.2f ? EaseOutQuad(p / 0.2f) : 1 - EaseOutQuad((p - 0.2f) / 0.8f);
      // Both branches give k = 1 at p = 0.2, so the turn has no jump; at p = 0.6, k is 0.25.
      pose.scale = {1 + 0.12f * a * k, 1 - 0.10f * a * k};
      pose.offset.y = -0.05f * a * size * k;
      break;
    }
    case Motion::Open: {
      const float k = std::sin(kPi * p);
      pose.scale = {1 - 0.05f * a * k, 1 + 0.18f * a * k};
      pose.offset.y = 0.08f * a * size * k;
      break;
    }
    case Motion::Close: {
      const float k = std::sin(kPi * p);
      pose.scale = {1 + 0.08f * a * k, 1 - 0.12f * a * k};
      break;
    }
    case Motion::HitFlash: {
      const float blink = std::fabs(std::sin(kTwoPi * p));  // two dips over the cycle
      // Clamping the amplitude keeps alpha at 0.4 or more, however strong the flash.
      pose.alpha = 1 - 0.6f * Clamp01(a) * blink;
      const float swell = 1 + 0.08f * a * (1 - p) * std::sin(kPi * p);
      pose.scale = {swell, swell};
      break;
    }
    case Motion::DieFade: {
      const float s = 1 - 0.3f * p;
      pose.scale = {s, s};
      pose.offset.y = -0.05f * a * size * p;
      // Independent of the amplitude, so the fade is complete at p = 1.
      pose.alpha = 1 - p;
      break;
    }
    case Motion::Appear: {
      const float e = EaseOutQuad(p);
      pose.scale = {0.5f + 0.5f * e, 0.5f + 0.5f * e};
      pose.alpha = e;
      break;
    }
    case Motion::Disappear: {
      const float s = 1 - 0.5f * p;
      pose.scale = {s, s};
      pose.alpha = 1 - p;
      break;
    }
  }
  return pose;
}

}  // namespace engine
