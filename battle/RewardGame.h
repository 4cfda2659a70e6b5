#pragma once
// A pooled reward icon over the battlefield: the icon of an item kind (TypeItem) with "+value" beside
// it, shown where a kill paid it. The HUD hands it back after a second.
#include <string>

#include "core/PoolObject.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace idlefort {

class RewardGame : public engine::Cloneable<RewardGame, PoolObject> {
public:
  engine::Ref<engine::SpriteRenderer> icon;   // designer-set
  engine::Ref<engine::TextRenderer> label;    // designer-set
  int kind = 0, value = 0;

  // Shows kind `kind` (a TypeItem index; others show nothing) and "+value".
  void Init(int kind, int value);
  static std::string IconOf(int kind);
  void OnCloned(const engine::CloneMap& map) override;

protected:
  void ResetToTemplate(const PoolObject& prefab) override;
};

}  // namespace idlefort
