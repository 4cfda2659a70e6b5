/*
 * Maps a tower to its text key and moves whole records between the store and the caller, keeping
 * no copy here.
 */
#include "data/TowerData.h"

#include "core/Const.h"
#include "core/KSHelper.h"

namespace idlefort {

std::string TowerData::Key(ETower tower) { return std::string(Const::DATA_TOWER) + std::string(ToName(tower)); }

TowerModel TowerData::GetModel(ETower tower) const { return KSHelper::GetT<TowerModel>(store_, Key(tower)); }

void TowerData::SaveModel(const TowerModel& model, ETower tower) { KSHelper::SaveT(store_, Key(tower), model); }

}  // namespace idlefort
