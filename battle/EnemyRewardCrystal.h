#pragma once
// The reward carrier: one creature of the battle scene, hidden until the HUD sends it
// (RunEnemyReward) every few cleared waves. It carries a chest (2), crystals (1) or brains (0), walks
// one of four paths of kPathPoints points drawn with equal chance, and a tap on it opens the HUD's
// reward claim (UIGamePlay::ShowPopupEnemyReward). It takes no part in the fight: its collider sits on
// a layer that touches nothing, so shots pass it and only the input's world picker finds it.
//
// The walk. The carrier appears at the path's last point, then walks to points 0, 1, ... 14 and stays
// at the last one. Every leg is a straight move of HudConst::kCarrierLegSeconds after a stop of
// kCarrierStopSeconds (none before the first), counted in real seconds: the battle's speed steps and
// pauses neither hurry nor stop it. At the start of a leg it faces the point (mirrored when the point
// lies left of it or level with it, the tap hint shown only while it walks right) and plays its move
// animation; at each point it plays idle, then idle 2, then idle again (see Idle()).
//
// Taps. Only the first tap of a walk counts: it plays the tap effect, tells the HUD, ends the walk and
// hides the carrier shortly after. Taps on a hidden carrier, or after the first, do nothing. Sending
// the carrier again while it walks ends the old walk (its move and idles) before the new one starts.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class SkeletonAnimation;
class ParticleEmitter;
}  // namespace engine

namespace idlefort {

class EnemyRewardCrystal : public engine::Cloneable<EnemyRewardCrystal> {
public:
  static constexpr int kPathPoints = 15;
  static constexpr int kBrains = 0, kCrystals = 1, kChest = 2;

  // Designer-set: the four paths (world points), the look, the tap effect and the tap hint.
  std::array<engine::Vec3, kPathPoints> pathLeft{}, pathRight{}, pathTop{}, pathDown{};
  engine::Ref<engine::SkeletonAnimation> animator;
  engine::Ref<engine::ParticleEmitter> clickParticle;
  engine::Ref<engine::GameObject> taap;

  std::array<engine::Vec3, kPathPoints> pathval1{};  // the current walk's points
  int currentWaypointIndex = kPathPoints;           // the next point to walk to
  int _isChest = kCrystals;
  int pathIndex = 0;  // which of the four paths the current walk takes (0 left, 1 right, 2 top, 3 down)

  // Sends the carrier with a kind (kChest, kCrystals or kBrains).
  void RunEnemyReward(int isChest);
  // A tap on the carrier (the input's click lands here).
  void Tap();
  // True between a send and the first tap (or the end of the path).
  bool Walking() const { return walk_.IsActive(); }
  bool Tapped() const { return tapped_; }

  // The look and the animation names of a kind: skin, move, idle, idle 2.
  static std::string_view SkinName(int kind);
  static std::string_view MoveName(int kind);
  static std::string_view IdleName(int kind);
  static std::string_view Idle2Name(int kind);

  void OnPointerClick(const engine::PointerEvent& e) override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void StopWalk();
  void WalkTo(int index);
  void Play(std::string_view animation, bool loop);
  engine::Routine Idle();
  engine::Routine HideAfterTap(double seconds);

  engine::Tween walk_;
  engine::RoutineHandle idle_, hide_;
  bool tapped_ = false;
};

}  // namespace idlefort
