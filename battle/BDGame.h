#pragma once
// The battle's back-key handler: when the back key goes down, a shown game-end panel goes home, a shown
// settings panel closes, and otherwise the settings open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace idlefort {

class UIGamePlay;

class BDGame : public engine::Cloneable<BDGame> {
public:
  engine::Ref<UIGamePlay> _uiGamePlay;
  // Designer-set: the two game-end panels, then the settings panel.
  std::vector<engine::Ref<engine::GameObject>> listPopup;

  void OnBackKey();
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
