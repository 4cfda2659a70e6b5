#pragma once
// The single accessor of the read-only designer tables. Each table is loaded from its asset on first
// use and kept for the rest of the run; callers hold the returned reference as long as they like (it
// stays valid while the DataSystem lives) and never change it.
//
// Which tables exist is the registry (tables::GameTables(), data/TableRegistry.cpp): one entry per
// table naming its record type, its logical asset path, its reader and the rules that tie it to other
// tables. Get<T>() serves any registered table; the named accessors below are the game's names for them.
//
// Assets: the logical path "09 Data/<name>" is the file "<asset root>/data/<name>.json" (spaces kept), a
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
// Every field of a row is required except the sprite names of a tower, `DataSprite`, and the shot
// damage of an enemy kind that does not shoot. Counts and amounts have ceilings (written beside each
// field in the table headers) far above what the game needs, so that a typo cannot exhaust memory.
//
// A bad asset never crashes the game: a missing or unparsable file gives an empty table, a bad field
// keeps its default, and missing map keys read as empty rows. Each problem is logged once, when the
// table loads, as one line "<file>: <row>: <field>: <reason>". ValidateAll() loads every table and
// returns every problem, including the rules that tie tables together; the game runs it before it
// starts and refuses to start on any problem.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "data/GachaTables.h"
#include "data/RewardTables.h"
#include "data/StatTables.h"
#include "data/TowerTables.h"
#include "data/WaveTables.h"

namespace idlefort {

namespace tables {
struct TableEntry;
}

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

  // The game's tables under the asset root that every other asset comes from (engine::Assets::Root(),
  // which --assets and IDLEFORT_ASSETS set), taken when the DataSystem is made.
  DataSystem();
  // The game's tables under another root (tools and tests read tables from their own folder).
  explicit DataSystem(std::filesystem::path assetRoot);
  // The tables of `registry` (copied) under `assetRoot`.
  DataSystem(std::filesystem::path assetRoot, std::span<const tables::TableEntry> registry);
  ~DataSystem();
  DataSystem(const DataSystem&) = delete;
  DataSystem& operator=(const DataSystem&) = delete;

  // The file of a logical path: "09 Data/Data Base" -> <assetRoot>/data/Data Base.json.
  static std::filesystem::path AssetFile(const std::filesystem::path& assetRoot, std::string_view logicalPath);
  const std::filesystem::path& AssetRoot() const { return assetRoot_; }
  // The file of a logical path under this system's root, as problem lines name it.
  std::string FileOf(std::string_view logicalPath) const { return AssetFile(assetRoot_, logicalPath).string(); }

  // The registered table of type T, loaded on first use. A type the registry does not hold is logged
  // and reads as an empty table.
  template <class T>
  const T& Get() {
    if (const void* table = Load(typeid(T))) return *static_cast<const T*>(table);
    static const T empty{};
    return empty;
  }

  const DataBase& Data() { return Get<DataBase>(); }
  const idlefort::DataWave& DataWave() { return Get<idlefort::DataWave>(); }
  const idlefort::DataEnemy& DataEnemy() { return Get<idlefort::DataEnemy>(); }
  const idlefort::DataUnlock& DataUnlock() { return Get<idlefort::DataUnlock>(); }
  const idlefort::DataLab& DataLab() { return Get<idlefort::DataLab>(); }
  const idlefort::DataEquiment& DataEquiment() { return Get<idlefort::DataEquiment>(); }
  const idlefort::DataGacha& DataGacha() { return Get<idlefort::DataGacha>(); }
  const idlefort::DataSubStatus& DataSubStatus() { return Get<idlefort::DataSubStatus>(); }
  const idlefort::InteractiveData& InteractiveData() { return Get<idlefort::InteractiveData>(); }
  const idlefort::CharacterLevels& CharacterLevels() { return Get<idlefort::CharacterLevels>(); }
  const idlefort::DataDaily& DataDaily() { return Get<idlefort::DataDaily>(); }
  const idlefort::DataQuest& DataQuest() { return Get<idlefort::DataQuest>(); }
  const idlefort::DataWaveReward& DataWaveReward() { return Get<idlefort::DataWaveReward>(); }
  const idlefort::DataBattlePass& DataBattlePass() { return Get<idlefort::DataBattlePass>(); }
  const idlefort::DataTower& DataTower() { return Get<idlefort::DataTower>(); }

  // Loads every registered table and runs every check of the registry, the rules between tables last;
  // one line per problem, naming the file, the row and the field. Empty when every table is fit to play.
  std::vector<std::string> ValidateAll();

private:
  struct Slots;
  // The table of the registry entry for `type`, loading it first if needed; nullptr (logged) when no
  // entry has that type.
  const void* Load(std::type_index type);
  const void* LoadAt(std::size_t entry);

  std::filesystem::path assetRoot_;
  std::unique_ptr<Slots> slots_;
};

}  // namespace idlefort
