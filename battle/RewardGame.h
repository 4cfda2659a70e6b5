#pragma once
// A pooled reward icon over the battlefield: the icon of an item kind (TypeItem) pops out where a kill
// paid it, hops aside, then shows "+value" beside it and, kSeconds of game time later, goes back to the
// pool by itself.
#include <string>
#include <vector>

#include "core/PoolObject.h"
#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace idlefort {

class RewardGame : public engine::Cloneable<RewardGame, PoolObject> {
public:
  // The hop: one arc kHopHeight high over kHopSeconds, sideways by Offset; the amount then shows for
  // kShowSeconds of game time.
  static constexpr float kHopHeight = 0.2f;
  static constexpr double kHopSeconds = 0.5, kShowSeconds = 2;

  engine::Ref<engine::SpriteRenderer> icon;   // designer-set
  engine::Ref<engine::TextRenderer> label;    // designer-set: the amount ("value")
  std::vector<std::string> items;             // designer-set: a sprite per TypeItem (empty: IconOf)
  engine::Curve cuserJump = engine::Curve::Linear01();  // designer-set ease of the hop
  engine::Ref<PoolObject> x;                  // designer-set: what is handed back (the icon itself)
  int kind = 0, value = 0;
  float hopOffset = 0;  // the sideways offset of the current hop

  // Shows kind `kind` (a TypeItem index; others show nothing) and starts the hop; "+value" shows when
  // it lands.
  void Init(int kind, int value);
  static std::string IconOf(int kind);
  // The sideways offset for a draw d in [0, 2] and a second draw u in [0, 1]: above 1, between −0.2
  // and 0.1, otherwise between 0.1 and 0.2.
  static float Offset(float d, float u);
  void OnCloned(const engine::CloneMap& map) override;

protected:
  void ResetToTemplate(const PoolObject& prefab) override;

private:
  void Landed();
  engine::Tween hop_, hide_;
};

}  // namespace idlefort
