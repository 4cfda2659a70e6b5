#pragma once
// The single accessor of the fifteen read-only designer tables. Each table is loaded from its asset on
// first use and kept for the rest of the run; callers hold the returned reference as long as they like
// (it stays valid while the DataSystem lives) and never change it.
//
// Assets: the logical path "09 Data/<name>" is the file "<assets>/data/<name>.json" (spaces kept), a
// JSON object whose members are the table's fields under their own names. Maps keyed by an
// enumeration are objects keyed by member names in the order the screens list them ({"Attack": {...},
// ...}); maps keyed by a number (zone, achievement) are objects keyed by the decimal number ({"1": [...]});
// enumeration fields hold the member's name or number; lists are arrays. For example:
//   Data Base.json       {"Data": {"Attack": {"type": "Attack", "openLimit": 0, "limit": 0, "table": 0,
//                         "startOutput": 5, ... "name": "Stats_Attack", "percent": 0}, ...}}
//   Data Wave.json       {"Data": {"1": [{"enemyNub": 10, "WaveIncrease": 1, "waveTime": 20,
//                         "firstEnemy": [0], "middleEnemy": [], "lastEnemy": [], "curve": 0,
//                         "boss": "None"}, ...], ...}}
//   Data Wave Reward.json {"Data": [["0-0", "100-1", ...], ...]}
//   Data Battle Pass.json {"Data": [{"typeFree": 1, "valueFree": 100, "typeGold": 3, "valueGold": 20}],
//                          "level": [10, 20, ...]}
//   Data Tower.json      {"Data": {"TOWER1": {...}}, "DataLevel": {"TOWER1": [..]},
//                         "DataStatsTower": {"TOWER1": ["0-0-0", ...]}, "DataSprite": {}}
// Every field of a row is required except the sprite names of a tower and `DataSprite`.
//
// A bad asset never crashes the game: a missing or unparsable file gives an empty table, a bad field
// keeps its default, and missing map keys read as empty rows. Each problem is logged once, when the
// table loads. ValidateAll() loads every table and returns every problem, including the rules that tie
// tables together, so that start-up can stop with a clear message.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/GachaTables.h"
#include "data/RewardTables.h"
#include "data/StatTables.h"
#include "data/TowerTables.h"
#include "data/WaveTables.h"

namespace idlefort {

class DataSystem {
public:
  static constexpr std::string_view PATH_DATA_BASE = "09 Data/Data Base";
  static constexpr std::string_view PATH_DATA_WAVE = "09 Data/Data Wave";
  static constexpr std::string_view PATH_DATA_ENEMY = "09 Data/Data Enemy";
  static constexpr std::string_view PATH_DATA_UNLOCK = "09 Data/Data Unlock";
  static constexpr std::string_view PATH_DATA_LAB = "09 Data/Data Lab";
  static constexpr std::string_view PATH_DATA_EQUIMENT = "09 Data/Data Equiment";
  static constexpr std::string_view PATH_DATA_GACHA = "09 Data/Data Gacha";
  static constexpr std::string_view PATH_DATA_SUB_STATUS = "09 Data/Data Sub Status";
  static constexpr std::string_view PATH_INTERACTIVE_DATA = "09 Data/Interactive Data";
  static constexpr std::string_view PATH_CHARACTER_LEVELS = "09 Data/Character Levels";
  static constexpr std::string_view PATH_DATA_DAILY = "09 Data/Data Daily";
  static constexpr std::string_view PATH_DATA_QUEST = "09 Data/Data Quest";
  static constexpr std::string_view PATH_DATA_WAVE_REWARD = "09 Data/Data Wave Reward";
  static constexpr std::string_view PATH_DATA_BATTLE_PASS = "09 Data/Data Battle Pass";
  static constexpr std::string_view PATH_DATA_TOWER = "09 Data/Data Tower";

  // `assetDir` is the folder holding data/ (by default the build's asset folder).
  explicit DataSystem(std::filesystem::path assetDir = DefaultAssetDir());
  ~DataSystem();
  DataSystem(const DataSystem&) = delete;
  DataSystem& operator=(const DataSystem&) = delete;

  static std::filesystem::path DefaultAssetDir();
  // The file of a logical path: "09 Data/Data Base" -> <assetDir>/data/Data Base.json.
  static std::filesystem::path AssetFile(const std::filesystem::path& assetDir, std::string_view logicalPath);
  const std::filesystem::path& AssetDir() const { return assetDir_; }

  const DataBase& Data();
  const idlefort::DataWave& DataWave();
  const idlefort::DataEnemy& DataEnemy();
  const idlefort::DataUnlock& DataUnlock();
  const idlefort::DataLab& DataLab();
  const idlefort::DataEquiment& DataEquiment();
  const idlefort::DataGacha& DataGacha();
  const idlefort::DataSubStatus& DataSubStatus();
  const idlefort::InteractiveData& InteractiveData();
  const idlefort::CharacterLevels& CharacterLevels();
  const idlefort::DataDaily& DataDaily();
  const idlefort::DataQuest& DataQuest();
  const idlefort::DataWaveReward& DataWaveReward();
  const idlefort::DataBattlePass& DataBattlePass();
  const idlefort::DataTower& DataTower();

  // Loads every table and checks it against what the game expects; one line per problem, naming the
  // asset, the row and the field. Empty when every table is fit to play.
  std::vector<std::string> ValidateAll();

private:
  struct Tables;
  template <class T>
  const T& Load(std::unique_ptr<T>& slot, std::string_view logicalPath);

  std::filesystem::path assetDir_;
  std::unique_ptr<Tables> tables_;
};

}  // namespace idlefort
