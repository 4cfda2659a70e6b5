/*
 * Runs each trap's cycle of disarming, recharging and rearming, and spreads a set of trap objects
 * on a ring around a centre. A touch reaches Collider, which starts Recharge while isGrow is true;
 * the routine dims the sprite, waits and restores both. OnHide restores them when the trap is
 * hidden before the wait is over.
 */
#include "battle/Trap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleView.h"
#include "battle/GamePlay.h"
#include "battle/WeaponConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
// Complete type for remapping the sprite ref of a copy; colours go through BattleView.
#include "engine/render/SpriteRenderer.h"

namespace idlefort {

// --- Trap -------------------------------------------------------------------------------------------------

void Trap::OnCreate() {
  // Later alphas are computed from this stored colour, not the current one, so repeated recharges
  // do not fade the trap step by step.
  cl = BattleView::SpriteColor(hi.Get());
}

void Trap::OnCloned(const engine::CloneMap& map) { hi = map.Map(hi); }

void Trap::Init(float i, float d, float s) {
  interval = i;
  damage = d;
  stunTime = s;
}

void Trap::SetAlpha(float a) {
  engine::Color c = cl;
  c.a = a;
  BattleView::SetSpriteColor(hi.Get(), c);
}

void Trap::Collider() {
  if (isGrow) StartRoutine(Recharge());
}

engine::Routine Trap::Recharge() {
  // Cleared before the first wait, so touches during the recharge start no second routine.
  isGrow = false;
  SetAlpha(cl.a / WeaponConst::kTrapDim);
  co_await engine::WaitSeconds(interval);
  // A multiple of the creation alpha: full again for the usual opaque trap. Colours live in [0, 1].
  SetAlpha(std::min(1.0f, cl.a * WeaponConst::kTrapDim));
  isGrow = true;
}

void Trap::OnHide() {
  if (!isGrow) {
    SetAlpha(std::min(1.0f, cl.a * WeaponConst::kTrapDim));
    isGrow = true;
  }
}

// --- TrapController -------------------------------------------------------------------------------------

void TrapController::OnCloned(const engine::CloneMap& map) {
  centerPoint = map.Map(centerPoint);
  for (auto& t : trap) t = map.Map(t);
}

void TrapController::SetupTrap(float attackRange) {
  size = GamePlay::FieldWidth();
  // With a width of 10 and a range of 50: 10 × 50 / 50 / 2.5 = a radius of 4.
  rotationRadius = size * attackRange / WeaponConst::kRangeToDiameter / WeaponConst::kTrapRing;
  const engine::GameObject* centre = centerPoint.Get();
  const engine::Vec3 c = centre ? centre->transform().position() : engine::Vec3{};
  constexpr auto& kAngles = WeaponConst::kTrapAngles;
  if (trap.size() < std::size(kAngles)) {
    engine::LogWarning("TrapController: " + std::to_string(trap.size()) + " trap objects, 8 expected");
  }
  const size_t n = std::min(trap.size(), std::size(kAngles));
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* t = trap[i].Get();
    // An empty entry still uses up its angle, leaving the other traps in place.
    if (!t) continue;
    const float a = kAngles[i] * engine::kDeg2Rad;
    t->transform().SetPosition({c.x + rotationRadius * std::cos(a), c.y + rotationRadius * std::sin(a), 0});
  }
}

}  // namespace idlefort
