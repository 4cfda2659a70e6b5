/*
 * Creates each helper on first use over the one shared store, which must outlive this object;
 * GetDataEvent therefore also creates the Christmas helper when needed.
 */
#include "data/DataEvent.h"

namespace idlefort {

DataEvent::DataEvent(engine::PrefStore& store) : store_(store) {}

DataEvent::~DataEvent() = default;

TowerData& DataEvent::TowerData() {
  if (!_towerData) _towerData = std::make_unique<idlefort::TowerData>(store_);
  return *_towerData;
}

ChristmassData& DataEvent::ChristmassData() {
  if (!christmassData) christmassData = std::make_unique<idlefort::ChristmassData>(store_);
  return *christmassData;
}

void DataEvent::GetDataEvent(int64_t now) { ChristmassData().GetModel(now); }

}  // namespace idlefort
