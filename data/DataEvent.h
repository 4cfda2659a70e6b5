#pragma once
// The holder of the small persistence helpers that the application manager owns beside the tables:
// the Christmas special's record (ChristmassData) and the tower records (TowerData), each created on
// first access.
#include <memory>

#include "data/ChristmassData.h"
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
  idlefort::ChristmassData& ChristmassData();
  // Reads the Christmas record (at start-up, in the application manager's data order).
  void GetDataEvent(int64_t now);

private:
  engine::PrefStore& store_;
  std::unique_ptr<idlefort::TowerData> _towerData;
  std::unique_ptr<idlefort::ChristmassData> christmassData;
};

}  // namespace idlefort
