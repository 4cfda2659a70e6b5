#pragma once
// The enemy's look: which skeleton of the template shows, with which skin and animation.
#include <string>
#include <vector>

#include "data/WaveTables.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SkeletonAnimation;
}

namespace idlefort {

class SetSpineEnemy : public engine::Cloneable<SetSpineEnemy> {
public:
  std::vector<engine::Ref<engine::SkeletonAnimation>> skelGraphic;  // designer-set
  engine::Ref<engine::GameObject> process;                          // the health bar
  int index = 0;
  DataEnemyElement _data;

  void SetSpine(const DataEnemyElement& kind);
  // Plays `name` looping on the skeleton in use.
  void SetAni(const std::string& name);
  void SetSpineMerge(const std::string& idEnemy);
  void SeAniShield(const std::string& idEnemy);
  void SeAniNoShield(const std::string& idEnemy);

  engine::SkeletonAnimation* Current() const;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void Show(int skeleton, const std::string& skin, const std::string& animation);
};

}  // namespace idlefort
