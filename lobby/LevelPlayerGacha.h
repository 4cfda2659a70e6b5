#pragma once
// The character level bar of the gacha screen: "Level {0}", the experience into the level over what it
// needs, and the bar. Past the last CharacterLevels entry it shows the last entry full.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}

namespace idlefort {

class GachaController;

class LevelPlayerGacha : public engine::Cloneable<LevelPlayerGacha> {
public:
  // Designer-set.
  engine::Ref<engine::Text> textLevel, textValue;
  engine::Ref<engine::Image> bar;
  engine::Ref<GachaController> _gachaController;

  void Setup();

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
