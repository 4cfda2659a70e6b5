#pragma once
// The saved record of one tower: stored as JSON under "DATA_TOWER" + the ETower member's name, in the
// form {"star":<int>,"indexLevelTower":<int>}.
#include <string>
#include <string_view>

namespace idlefort {

struct TowerModel {
  int star = 0;             // stars reached (0-3 in play)
  int indexLevelTower = 0;  // tower level, from 0

  void InitInfo() {
    star = 0;
    indexLevelTower = 0;
  }

  // See JsonRecord (core/KSHelper.h). A negative value is not usable and reads as 0.
  std::string ToJson() const;
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const TowerModel&) const = default;
};

}  // namespace idlefort
