#pragma once
// Reads and writes the per-tower saved records (TowerModel) in the preference store.
#include <string>

#include "core/Types.h"
#include "data/TowerModel.h"

namespace engine {
class PrefStore;
}

namespace idlefort {

class TowerData {
public:
  explicit TowerData(engine::PrefStore& store) : store_(store) {}

  // "DATA_TOWER" + the member's name ("DATA_TOWERTOWER1" for the first tower).
  static std::string Key(ETower tower);

  // A fresh record on each call, owned by the caller (see KSHelper::GetT). Never saved: star 0, level 0;
  // unreadable text is logged ("Parse Player Error: " + message), also reads as star 0, level 0, and is
  // kept under the key + ".bad".
  TowerModel GetModel(ETower tower) const;
  // Writes the whole record at once.
  void SaveModel(const TowerModel& model, ETower tower);

private:
  engine::PrefStore& store_;
};

}  // namespace idlefort
