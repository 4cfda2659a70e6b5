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

  // Back to a new copy of `tpl`'s look: its skeleton index and kind, and on every skeleton the
  // template's colour and time scale; the skeletons the template shows get their first skin and
  // starting animation again from the setup pose. (Which skeletons show is the pool's part.)
  void ResetLook(const SetSpineEnemy& tpl);

  engine::SkeletonAnimation* Current() const;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void Show(int skeleton, const std::string& skin, const std::string& animation);
};

}  // namespace idlefort
