#pragma once
// The revival booster pop-up (the second fall's offer): the fortress's attack, attack speed and health
// now and after kBoostLevels more levels of each; once the video is watched the battle revives with
// those levels added for the rest of the battle (the battle's copy of the levels: never saved).
#include "core/Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace idlefort {

class GamePlay;

class RevivalBooster : public engine::Cloneable<RevivalBooster> {
public:
  static constexpr int kBoostLevels = 5;
  // The fixed level curves of the three shown stats (start, initial, step).
  struct Curve {
    float start, initial, step;
  };
  static constexpr Curve kAttack{5, 1.1f, 0.5f}, kSpeed{1, 0.05f, 0}, kHealth{8, 2, 1};

  // Designer-set texts.
  engine::Ref<engine::Text> attackNow, attackNext, speedNow, speedNext, healthNow, healthNext;

  // The shown value of a stat at `level`: the curve times the equipment, lab and tower factors of the
  // battle (Attack, Attack_Speed or Health; any other stat shows 0).
  static float ShownValue(const GamePlay& gp, GameStats stat, int level);
  // Fills the six texts from the battle's current levels.
  void InitInfo();
  // Adds kBoostLevels to the battle's Attack, Attack_Speed and Health levels.
  void Revival();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
