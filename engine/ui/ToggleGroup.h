#pragma once
#include "engine/core/Component.h"

namespace engine {

// Radio behaviour for the toggles that name it as their group: turning one on turns the others off;
// unless allowSwitchOff, clicking the one that is on keeps it on.
class ToggleGroup : public Cloneable<ToggleGroup, Component> {
public:
  bool allowSwitchOff = false;
};

}  // namespace engine
