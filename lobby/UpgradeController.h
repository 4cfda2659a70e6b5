#pragma once
// The tab strip of the upgrade screen (the factory and the lab): the chosen tab's content moves in
// front of its siblings and its "not chosen" shade hides.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace idlefort {

class UpgradeController : public engine::Cloneable<UpgradeController> {
public:
  std::vector<engine::Ref<engine::GameObject>> content, noFocus;  // one each per tab
  int _index = 0;

  // Nothing when `index` is the current tab or has no content.
  void ClickTab(int index);
};

}  // namespace idlefort
