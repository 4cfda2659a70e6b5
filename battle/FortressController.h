#pragma once
// The fortress object: shows the equipped tower's skin, plays its attack animation (at most every
// 0.3 s), and takes enemy archers' shots.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SkeletonAnimation;
}

namespace idlefort {

class FortressController : public engine::Cloneable<FortressController> {
public:
  engine::Ref<engine::SkeletonAnimation> skelGraphic;
  int indexTower = 0;
  bool isAttack = true;
  float count = 0;
  std::string skin;

  void SetAnim(const std::string& animName);
  // The skin for a tower index and star count ("" for a star above 3).
  static std::string SkinFor(int indexTower, int star);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::GameObject& other) override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
