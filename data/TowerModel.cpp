/*
 * Turns a tower record into JSON text and back; the field names must match in both methods, or
 * saved values would no longer be found.
 */
#include "data/TowerModel.h"

#include "core/JsonFields.h"

namespace idlefort {

std::string TowerModel::ToJson() const {
  jsonio::Json j = jsonio::Json::object();
  j["star"] = star;
  j["indexLevelTower"] = indexLevelTower;
  return j.dump();
}

bool TowerModel::FromJson(std::string_view text, std::string& error) {
  return jsonio::ReadRecord(text, "TowerModel", *this, error, [](jsonio::FieldReader& r, TowerModel& m) {
    r.Int("star", m.star, 0);
    r.Int("indexLevelTower", m.indexLevelTower, 0);
  });
}

}  // namespace idlefort
