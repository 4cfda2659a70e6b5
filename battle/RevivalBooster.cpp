/*
 * Works out the figures of the revival offer and applies its extra levels. InitInfo shows each
 * stat at its current level and at the boosted one through ShownValue, changing nothing; Revival
 * then raises those same levels in the battle's shared table. InitInfo has to run first, or its
 * "now" texts would already include the boost.
 */
#include "battle/RevivalBooster.h"

#include "battle/BattleView.h"
#include "battle/GamePlay.h"
#include "core/KSHelper.h"
#include "engine/ui/Text.h"

namespace idlefort {

void RevivalBooster::OnCloned(const engine::CloneMap& map) {
  attackNow = map.Map(attackNow);
  attackNext = map.Map(attackNext);
  speedNow = map.Map(speedNow);
  speedNext = map.Map(speedNext);
  healthNow = map.Map(healthNow);
  healthNext = map.Map(healthNext);
}

float RevivalBooster::ShownValue(const GamePlay& gp, GameStats stat, int level) {
  // Turns a percentage into a multiplier, 25 into 1.25. The bonuses multiply rather than add: 20 %
  // and 10 % give 1.2 * 1.1 = 1.32, not 1.3.
  auto factor = [](float percent) { return 1 + percent / 100; };
  auto value = [level](const Curve& c) { return KSHelper::AlgorithmGetStats(level, c.start, c.initial, c.step); };
  switch (stat) {
    case GameStats::Attack:
      return value(kAttack) * factor(gp.dataGacha[GameStats::Attack]) * factor(gp.Lab(StatsLab::ATK_DMG)) *
             factor(gp.attackTowerBonus);
    case GameStats::Attack_Speed:
      return value(kSpeed) * factor(gp.dataGacha[GameStats::Attack_Speed]) * factor(gp.Lab(StatsLab::ATK_Speed_Added)) *
             factor(gp.speedTowerBonus);
    case GameStats::Health:
      return value(kHealth) * factor(gp.dataGacha[GameStats::Health]) * factor(gp.Lab(StatsLab::Health)) *
             factor(gp.healthTowerBonus);
    default: return 0;
  }
}

void RevivalBooster::InitInfo() {
  GamePlay* gp = GamePlay::Instance();
  if (!gp) return;
  auto show = [&](GameStats s, engine::Text* now, engine::Text* next) {
    // At level 3 the two texts show levels 3 and 8.
    const int level = gp->_player.player[s];
    BattleView::SetText(now, KSHelper::FloatToString(ShownValue(*gp, s, level)));
    BattleView::SetText(next, KSHelper::FloatToString(ShownValue(*gp, s, level + kBoostLevels)));
  };
  show(GameStats::Attack, attackNow.Get(), attackNext.Get());
  show(GameStats::Attack_Speed, speedNow.Get(), speedNext.Get());
  show(GameStats::Health, healthNow.Get(), healthNext.Get());
}

void RevivalBooster::Revival() {
  GamePlay* gp = GamePlay::Instance();
  if (!gp) return;
  // Changes the levels only; no stats are recalculated here.
  for (GameStats s : {GameStats::Attack, GameStats::Attack_Speed, GameStats::Health}) gp->_player.player[s] += kBoostLevels;
}

}  // namespace idlefort
