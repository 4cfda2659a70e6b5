// The fortress's side of the battle controller: health and its display, the shield, regeneration,
// strikes, damage return, life steal and the poison bite.
#include <algorithm>
#include <cmath>

#include "battle/BattleConst.h"
#include "battle/BattleView.h"
#include "battle/GamePlay.h"
#include "battle/UIGamePlay.h"
#include "game/GameManager.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vibration.h"

namespace idlefort {

using GS = GameStats;

void GamePlay::RefreshHealthView() {
  BattleView::SetText(textHp.Get(), BattleView::Whole(hpFortress) + "/" + BattleView::Whole(hpFortressMax));
  SetupPercentFortress();
}

void GamePlay::SetupPercentFortress() {
  BattleView::SetFill(percentHp.Get(), hpFortressMax > 0 ? std::min(hpFortress / hpFortressMax, 1.0f) : 0);
}

void GamePlay::SetupFortress(bool isFirst) {
  const float max = Stats().Health();
  if (isFirst || hpFortressMax - hpFortress < BattleConst::kFullMargin) hpFortress = max;
  hpFortressMax = max;
  RefreshHealthView();
}

int GamePlay::UpdateHealth(float d) {
  engine::Random& rng = runtime().random();
  const BattleStats stats = Stats();
  if (stats.Available(GS::Dodge_Chance) && rng.Range(0.0f, 100.0f) < stats.Scaled(GS::Dodge_Chance)) return 1;
  if (stats.Available(GS::Damage_Resistance)) {
    // A resistance of 100 % or more blocks the strike; it never heals.
    d *= std::max(0.0f, (100 - stats.Scaled(GS::Damage_Resistance)) / 100);
  }
  if (immortal) return 0;
  if (auto* s = shield.Get(); s && s->activeSelf()) {
    if (d < shieldHp) {
      shieldHp -= d;
      d = 0;
    } else {
      s->SetActive(false);
      StartRoutine(ShieldRespawn());
      d -= shieldHp;
    }
  }
  if (GameManager* gm = GameManager::Instance(); gm && gm->Profile().GetVibrate()) {
    engine::Vibration::Vibrate(BattleConst::kStrikeVibrationMs);
  }
  if (d > 0) hpFortress -= d;
  if (hpFortress <= 0) {
    hpFortress = 0;
    BattleView::SetText(textHp.Get(), "0/" + BattleView::Whole(hpFortressMax));
    isGameOver = true;
    if (auto* hud = UIGamePlay::Instance()) hud->ShowPopup();
    SetupPercentFortress();
    return 0;
  }
  RefreshHealthView();
  return 1;
}

float GamePlay::DamageReturn(float attack) {
  const BattleStats stats = Stats();
  if (!stats.Available(GS::Damage_Return_Chance)) return 0;
  if (runtime().random().Range(0.0f, 100.0f) < stats.Scaled(GS::Damage_Return_Chance)) {
    return stats.Scaled(GS::Damage_Return) * attack;
  }
  return 0;
}

void GamePlay::LifeSteal(float z) {
  hpFortress = z < hpFortressMax - hpFortress ? hpFortress + z : hpFortressMax;
  RefreshHealthView();
}

void GamePlay::SetupShield() {
  if (const float v = Stats().ShieldPoints(); v > 0) {
    if (auto* s = shield.Get()) s->SetActive(true);
    shieldHp = v;
  }
}

engine::Routine GamePlay::ShieldRespawn() {
  co_await engine::WaitSeconds(Stats().Scaled(GS::Shield_Spawn_Time));
  if (Available(GS::Shield_Hp) && !isGameOver) SetupShield();
}

engine::Routine GamePlay::Regeneration() {
  isRegenerationFortress = false;
  // Each step is due one period after the one before, not after the frame that ran it, so every point
  // that fell due in a frame is added in that frame: the rate holds at any frame length and speed.
  double due = engine::Time::time();
  while (hpFortress < hpFortressMax && !isGameOver) {
    // The rate is read at every step, so an upgrade bought meanwhile takes effect from the next step,
    // and a rate of 0 waits frame by frame for one instead of for ever.
    const float rate = Stats().RegenerationRate();
    if (rate <= 0) {
      co_await engine::NextFrame{};
      due = engine::Time::time();
      continue;
    }
    hpFortress += BattleConst::kRegenerationPoint;
    due += 1.0 / rate;
    if (due <= engine::Time::time()) continue;  // the next point fell due in this frame too
    RefreshHealthView();
    co_await WaitUntilGameTime{due};
  }
  if (isGameOver) {
    hpFortress = 0;
    RefreshHealthView();
    co_return;
  }
  isRegenerationFortress = true;
  hpFortress = hpFortressMax;
  RefreshHealthView();
}

void GamePlay::HealthEnemyToxic(float damage) { StartRoutine(ToxicBite(damage)); }

engine::Routine GamePlay::ToxicBite(float damage) {
  const float step = damage / BattleConst::kToxicTicks;
  if (step <= 0) co_return;
  int ticks = 0;
  double due = engine::Time::time();
  while (damage > 0 && ticks < BattleConst::kToxicTicks) {  // the count guards against rounding
    ++ticks;
    damage -= step;
    hpFortress -= step;
    if (std::floor(hpFortress) <= 0) {
      hpFortress = 0;
      isGameOver = true;
      if (auto* hud = UIGamePlay::Instance()) hud->ShowPopup();
    }
    RefreshHealthView();
    due += BattleConst::kToxicTickSeconds;
    co_await WaitUntilGameTime{due};
  }
}

}  // namespace idlefort
