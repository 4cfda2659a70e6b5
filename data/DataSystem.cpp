#include "data/DataSystem.h"

#include <fstream>
#include <sstream>

#include "data/TableParsers.h"
#include "engine/core/Log.h"

#ifndef IDLEFORT_ASSET_DIR
#define IDLEFORT_ASSET_DIR "assets"
#endif

namespace idlefort {

// One slot per table (null until first use) and the problems found when each was loaded.
struct DataSystem::Tables {
  std::unique_ptr<DataBase> _database;
  std::unique_ptr<idlefort::DataWave> _dataWave;
  std::unique_ptr<idlefort::DataEnemy> _dataEnemy;
  std::unique_ptr<idlefort::DataUnlock> _dataUnlock;
  std::unique_ptr<idlefort::DataLab> _dataLab;
  std::unique_ptr<idlefort::DataEquiment> _dataEquipment;
  std::unique_ptr<idlefort::DataGacha> _dataGacha;
  std::unique_ptr<idlefort::DataSubStatus> _dataSubStatus;
  std::unique_ptr<idlefort::InteractiveData> _interactiveData;
  std::unique_ptr<idlefort::CharacterLevels> _characterLevels;
  std::unique_ptr<idlefort::DataDaily> _dataDaily;
  std::unique_ptr<idlefort::DataQuest> _dataQuest;
  std::unique_ptr<idlefort::DataWaveReward> _dataWaveReward;
  std::unique_ptr<idlefort::DataBattlePass> _dataBattlePass;
  std::unique_ptr<idlefort::DataTower> _dataTower;
  std::vector<std::string> loadProblems;  // in load order
};

DataSystem::DataSystem(std::filesystem::path assetDir)
    : assetDir_(std::move(assetDir)), tables_(std::make_unique<Tables>()) {}

DataSystem::~DataSystem() = default;

std::filesystem::path DataSystem::DefaultAssetDir() { return IDLEFORT_ASSET_DIR; }

std::filesystem::path DataSystem::AssetFile(const std::filesystem::path& assetDir, std::string_view logicalPath) {
  constexpr std::string_view prefix = "09 Data/";
  if (logicalPath.substr(0, prefix.size()) == prefix) logicalPath.remove_prefix(prefix.size());
  return assetDir / "data" / (std::string(logicalPath) + ".json");
}

template <class T>
const T& DataSystem::Load(std::unique_ptr<T>& slot, std::string_view logicalPath) {
  if (slot) return *slot;
  slot = std::make_unique<T>();
  jsonio::Problems problems;
  const std::filesystem::path file = AssetFile(assetDir_, logicalPath);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems.push_back(std::string(logicalPath) + ": cannot open " + file.string());
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    jsonio::Json root;
    std::string error;
    if (!jsonio::ParseText(text.str(), root, error))
      problems.push_back(std::string(logicalPath) + ": not JSON: " + error);
    else if (!root.is_object())
      problems.push_back(std::string(logicalPath) + ": expected a JSON object at the top");
    else
      tables::Parse(root, logicalPath, *slot, problems);
  }
  for (const std::string& p : problems) engine::LogError("Data error: " + p);
  tables_->loadProblems.insert(tables_->loadProblems.end(), problems.begin(), problems.end());
  return *slot;
}

const DataBase& DataSystem::Data() { return Load(tables_->_database, PATH_DATA_BASE); }
const DataWave& DataSystem::DataWave() { return Load(tables_->_dataWave, PATH_DATA_WAVE); }
const DataEnemy& DataSystem::DataEnemy() { return Load(tables_->_dataEnemy, PATH_DATA_ENEMY); }
const DataUnlock& DataSystem::DataUnlock() { return Load(tables_->_dataUnlock, PATH_DATA_UNLOCK); }
const DataLab& DataSystem::DataLab() { return Load(tables_->_dataLab, PATH_DATA_LAB); }
const DataEquiment& DataSystem::DataEquiment() { return Load(tables_->_dataEquipment, PATH_DATA_EQUIMENT); }
const DataGacha& DataSystem::DataGacha() { return Load(tables_->_dataGacha, PATH_DATA_GACHA); }
const DataSubStatus& DataSystem::DataSubStatus() { return Load(tables_->_dataSubStatus, PATH_DATA_SUB_STATUS); }
const InteractiveData& DataSystem::InteractiveData() {
  return Load(tables_->_interactiveData, PATH_INTERACTIVE_DATA);
}
const CharacterLevels& DataSystem::CharacterLevels() {
  return Load(tables_->_characterLevels, PATH_CHARACTER_LEVELS);
}
const DataDaily& DataSystem::DataDaily() { return Load(tables_->_dataDaily, PATH_DATA_DAILY); }
const DataQuest& DataSystem::DataQuest() { return Load(tables_->_dataQuest, PATH_DATA_QUEST); }
const DataWaveReward& DataSystem::DataWaveReward() {
  return Load(tables_->_dataWaveReward, PATH_DATA_WAVE_REWARD);
}
const DataBattlePass& DataSystem::DataBattlePass() {
  return Load(tables_->_dataBattlePass, PATH_DATA_BATTLE_PASS);
}
const DataTower& DataSystem::DataTower() { return Load(tables_->_dataTower, PATH_DATA_TOWER); }

std::vector<std::string> DataSystem::ValidateAll() {
  Data();
  DataWave();
  DataEnemy();
  DataUnlock();
  DataLab();
  DataEquiment();
  DataGacha();
  DataSubStatus();
  InteractiveData();
  CharacterLevels();
  DataDaily();
  DataQuest();
  DataWaveReward();
  DataBattlePass();
  DataTower();
  std::vector<std::string> problems = tables_->loadProblems;
  jsonio::Problems across;
  tables::CheckAcrossTables(*this, across);
  problems.insert(problems.end(), across.begin(), across.end());
  return problems;
}

}  // namespace idlefort
