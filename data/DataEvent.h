#pragma once
// The holder of the small persistence helpers that the application manager owns beside the tables:
// the tower records (TowerData), created on first access.
#include <memory>

#include "data/TowerData.h"

namespace engine {
class PrefStore;
}

namespace idlefort {

class DataEvent {
public:
  explicit DataEvent(engine::PrefStore& store);
  ~DataEvent();
  DataEvent(const DataEvent&) = delete;
  DataEvent& operator=(const DataEvent&) = delete;

  // Created on the first call; the same object afterwards.
  idlefort::TowerData& TowerData();

private:
  engine::PrefStore& store_;
  std::unique_ptr<idlefort::TowerData> _towerData;
};

}  // namespace idlefort
