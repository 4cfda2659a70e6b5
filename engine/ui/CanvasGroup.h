#pragma once
// Settings for a whole UI subtree: its opacity (multiplied down the tree), whether its widgets can be
// used, and whether it takes pointer hits at all (a faded-out panel can let presses through).
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup, Component> {
public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;  // start again from this group instead of combining with those above
};

}  // namespace engine
