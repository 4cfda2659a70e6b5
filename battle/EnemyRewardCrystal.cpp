/*
 * Walks a reward carrier round one of four waypoint paths in real time until it is tapped or
 * reaches the last point. RunEnemyReward picks the path and starts WalkTo, whose tween ends by
 * starting Idle and the following leg, so the walk keeps itself going. Tap asks the HUD for the
 * reward popup, stops the walk and its routines, and hides the object after a delay. The kind in
 * _isChest selects skin and animations throughout.
 */
#include "battle/EnemyRewardCrystal.h"

#include "battle/BattleView.h"
#include "battle/HudConst.h"
#include "battle/UIGamePlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace idlefort {

// A kind other than kChest and kCrystals gets the brain look, here and in the three animation
// lookups below.
std::string_view EnemyRewardCrystal::SkinName(int kind) {
  return kind == kChest ? "Carrier_Chest" : kind == kCrystals ? "Carrier_Crystal" : "Carrier_Brain";
}
std::string_view EnemyRewardCrystal::MoveName(int kind) {
  return kind == kChest ? "Move_Chest" : kind == kCrystals ? "Move_Ruby" : "Move_brain";
}
std::string_view EnemyRewardCrystal::IdleName(int kind) {
  return kind == kChest ? "Idle_Chest" : kind == kCrystals ? "Idle_ruby" : "Idle_brain";
}
std::string_view EnemyRewardCrystal::Idle2Name(int kind) {
  return kind == kChest ? "Idle_Chest2" : kind == kCrystals ? "Idle_ruby2" : "Idle_brain2";
}

void EnemyRewardCrystal::OnCloned(const engine::CloneMap& map) {
  animator = map.Map(animator);
  clickParticle = map.Map(clickParticle);
  taap = map.Map(taap);
}

void EnemyRewardCrystal::RunEnemyReward(int isChest) {
  // Ends an earlier run first; its pending hide could otherwise switch the new carrier off.
  StopWalk();
  _isChest = isChest;
  tapped_ = false;
  // Which way it walks is only its look: the presentation source keeps the battle's draws as they are.
  pathIndex = runtime().presentationRandom().Range(0, 4);
  const std::array<engine::Vec3, kPathPoints>* paths[4] = {&pathLeft, &pathRight, &pathTop, &pathDown};
  pathval1 = *paths[pathIndex];
  currentWaypointIndex = 0;
  gameObject().SetActive(true);
  // It starts on the last point and walks to point 0 first, so a full walk ends where it began.
  transform().SetPosition(pathval1[kPathPoints - 1]);
  if (engine::GameObject* fx = clickParticle ? &clickParticle->gameObject() : nullptr) fx->SetActive(false);
  if (engine::SkeletonAnimation* a = animator.Get()) a->SetSkin(SkinName(_isChest));
  Play(IdleName(_isChest), true);
  WalkTo(0);
}

void EnemyRewardCrystal::StopWalk() {
  walk_.Kill();
  StopRoutine(idle_);
  StopRoutine(hide_);
}

void EnemyRewardCrystal::WalkTo(int index) {
  currentWaypointIndex = index;
  if (index >= kPathPoints) return;  // the end of the path: it stays where it is
  const engine::Vec3 target = pathval1[static_cast<size_t>(index)];
  // The first leg has no delay; each later one waits kCarrierStopSeconds, while Idle plays at the
  // point just reached. The callbacks look the carrier up through a handle because it may be gone
  // when they run.
  walk_ = engine::tween::Move(gameObject(), target, HudConst::kCarrierLegSeconds)
              .SetEase(engine::Ease::Linear)
              .SetRealTime()
              .SetDelay(index == 0 ? 0 : HudConst::kCarrierStopSeconds)
              .OnStart([self = engine::Ref<EnemyRewardCrystal>(this), target] {
                EnemyRewardCrystal* c = self.Get();
                if (!c) return;
                // Compared when the leg starts, from where the carrier then stands; a leg straight
                // up or down counts as left.
                const bool left = target.x <= c->transform().position().x;
                c->transform().SetLocalEulerAngles({0, left ? 180.0f : 0.0f, 0});
                if (engine::GameObject* hint = c->taap.Get()) hint->SetActive(!left);
                c->Play(MoveName(c->_isChest), true);
              })
              .OnComplete([self = engine::Ref<EnemyRewardCrystal>(this), index] {
                EnemyRewardCrystal* c = self.Get();
                if (!c || !c->gameObject().activeInHierarchy()) return;
                c->StopRoutine(c->idle_);
                c->idle_ = c->StartRoutine(c->Idle());
                c->WalkTo(index + 1);
              });
}

engine::Routine EnemyRewardCrystal::Idle() {
  Play(IdleName(_isChest), true);
  co_await engine::WaitRealSeconds(HudConst::kCarrierIdleSeconds);
  Play(Idle2Name(_isChest), true);
  co_await engine::WaitRealSeconds(HudConst::kCarrierIdle2Seconds);
  Play(IdleName(_isChest), true);
}

void EnemyRewardCrystal::Play(std::string_view animation, bool loop) {
  if (engine::SkeletonAnimation* a = animator.Get()) a->SetAnimation(0, animation, loop);
}

void EnemyRewardCrystal::OnPointerClick(const engine::PointerEvent&) { Tap(); }

void EnemyRewardCrystal::Tap() {
  if (tapped_ || !gameObject().activeInHierarchy()) return;
  tapped_ = true;
  double effectTime = 0;
  if (engine::ParticleEmitter* fx = clickParticle.Get()) {
    BattleView::PlayEffect(*fx);
    effectTime = fx->time();
  }
  if (UIGamePlay* hud = UIGamePlay::Instance()) hud->ShowPopupEnemyReward(_isChest);
  // Must come before hide_ is assigned, because StopWalk stops that routine too.
  StopWalk();
  currentWaypointIndex = kPathPoints;
  // The wait adds the effect's time to the fixed delay; without an effect only the fixed delay
  // counts.
  hide_ = StartRoutine(HideAfterTap(effectTime + HudConst::kCarrierHideAfterTap));
}

engine::Routine EnemyRewardCrystal::HideAfterTap(double seconds) {
  co_await engine::WaitRealSeconds(seconds);
  gameObject().SetActive(false);
}

}  // namespace idlefort
