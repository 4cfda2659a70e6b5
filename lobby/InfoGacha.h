#pragma once
// The equipment totals popup: one row per stat, in stat order, with the sum over the worn pieces
// (two decimals and "%"). The values are read each time it opens; the names follow the language.
#include <vector>

#include "core/UIBase.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace idlefort {

class InfoGacha : public engine::Cloneable<InfoGacha, UIBase> {
public:
  // Designer-set: the value text of each row, in stat order.
  std::vector<engine::Ref<engine::Text>> textParameters;

  void Refresh();
  void ShowUi() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
