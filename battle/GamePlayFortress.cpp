// The fortress's side of the battle controller: health and its display, the shield, regeneration,
// strikes, damage return, life steal and the poison bite.
#include <algorithm>
#include <cmath>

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
using SL = StatsLab;

void GamePlay::RefreshHealthView() {
  BattleView::SetText(textHp.Get(), BattleView::Whole(hpFortress) + "/" + BattleView::Whole(hpFortressMax));
  SetupPercentFortress();
}

void GamePlay::SetupPercentFortress() {
  BattleView::SetFill(percentHp.Get(), hpFortressMax > 0 ? std::min(hpFortress / hpFortressMax, 1.0f) : 0);
}

void GamePlay::SetupFortress(bool isFirst) {
  const float max = G(GS::Health) * Stat(GS::Health) * (1 + Lab(SL::Health) / 100) * (1 + healthTowerBonus / 100);
  if (isFirst || hpFortressMax - hpFortress < 1) hpFortress = max;
  hpFortressMax = max;
  RefreshHealthView();
}

int GamePlay::UpdateHealth(float d) {
  engine::Random& rng = runtime().random();
  if (Available(GS::Dodge_Chance) && rng.Range(0.0f, 100.0f) < Stat(GS::Dodge_Chance) * G(GS::Dodge_Chance)) return 1;
  if (Available(GS::Damage_Resistance)) {
    // A resistance of 100 % or more blocks the strike; it never heals.
    d *= std::max(0.0f, (100 - Stat(GS::Damage_Resistance) * G(GS::Damage_Resistance)) / 100);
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
  if (GameManager* gm = GameManager::Instance(); gm && gm->Profile().GetVibrate()) engine::Vibration::Vibrate(500);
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
  if (!Available(GS::Damage_Return_Chance)) return 0;
  if (runtime().random().Range(0.0f, 100.0f) < Stat(GS::Damage_Return_Chance) * G(GS::Damage_Return_Chance)) {
    return Stat(GS::Damage_Return) * attack * G(GS::Damage_Return);
  }
  return 0;
}

void GamePlay::LifeSteal(float z) {
  hpFortress = z < hpFortressMax - hpFortress ? hpFortress + z : hpFortressMax;
  RefreshHealthView();
}

void GamePlay::SetupShield() {
  if (!Available(GS::Shield_Hp)) return;
  const float v = Stat(GS::Shield_Hp) * G(GS::Shield_Hp);
  if (v > 0) {
    if (auto* s = shield.Get()) s->SetActive(true);
    shieldHp = v;
  }
}

engine::Routine GamePlay::ShieldRespawn() {
  co_await engine::WaitSeconds(Stat(GS::Shield_Spawn_Time) * G(GS::Shield_Spawn_Time));
  if (Available(GS::Shield_Hp) && !isGameOver) SetupShield();
}

engine::Routine GamePlay::Regeneration() {
  isRegenerationFortress = false;
  while (hpFortress < hpFortressMax && !isGameOver) {
    // The rate is read at every step, so an upgrade bought meanwhile takes effect at once, and a rate of
    // 0 waits frame by frame for one instead of for ever.
    const float rate = G(GS::Regeneration) * Stat(GS::Regeneration) * (1 + Lab(SL::Health_Regen) / 100);
    if (rate <= 0) {
      co_await engine::NextFrame{};
      continue;
    }
    hpFortress += 1;
    RefreshHealthView();
    co_await engine::WaitSeconds(1.0 / rate);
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
  const float step = damage / 10;
  if (step <= 0) co_return;
  int ticks = 0;
  while (damage > 0 && ticks < 10) {  // ten ticks of a tenth; the count guards against rounding
    ++ticks;
    damage -= step;
    hpFortress -= step;
    if (std::floor(hpFortress) <= 0) {
      hpFortress = 0;
      isGameOver = true;
      if (auto* hud = UIGamePlay::Instance()) hud->ShowPopup();
    }
    RefreshHealthView();
    co_await engine::WaitSeconds(1);
  }
}

}  // namespace idlefort
