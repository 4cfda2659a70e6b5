#include "data/DataEvent.h"

namespace idlefort {

DataEvent::DataEvent(engine::PrefStore& store) : store_(store) {}

DataEvent::~DataEvent() = default;

TowerData& DataEvent::TowerData() {
  if (!_towerData) _towerData = std::make_unique<idlefort::TowerData>(store_);
  return *_towerData;
}

}  // namespace idlefort
