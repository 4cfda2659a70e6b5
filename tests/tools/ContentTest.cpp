// The designer-content generator: its output must be exactly the committed assets/data tables, those
// tables must pass every check the game makes at start-up, and they must keep the promises that the
// loaders cannot check (looks that name real art, every enemy template in play, bosses every tenth
// wave, tougher zones, caps where a value must stop).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>

#include "core/KSHelper.h"
#include "data/DataSystem.h"
#include "tools/content/Content.inc"

namespace {

namespace fs = std::filesystem;
using namespace idlefort;

const fs::path kAssets = fs::path(IDLEFORT_SOURCE_DIR) / "assets";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> JsonFiles(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".json") names.insert(e.path().filename().string());
  return names;
}

TEST(ContentGenerator, OutputMatchesTheCommittedTablesExactly) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const fs::path dir = fs::temp_directory_path() / ("idlefort-content-" + std::to_string(stamp));
  std::string error;
  const std::vector<std::string> written = content::WriteAll(dir, &error);
  ASSERT_EQ(written.size(), 16u) << error;

  const fs::path committed = kAssets / "data";
  EXPECT_EQ(JsonFiles(dir / "data"), JsonFiles(committed)) << "generated and committed tables differ in their files";
  for (const std::string& name : written)
    EXPECT_TRUE(ReadFile(dir / "data" / name) == ReadFile(committed / name))
        << name << " differs from the generator's output; run `idlefort-content assets` and commit the result";
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// The committed tables, loaded once the way the game loads them.
class CommittedTables : public testing::Test {
protected:
  static void SetUpTestSuite() { data_ = new DataSystem(kAssets); }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  static DataSystem& Data() { return *data_; }

private:
  static DataSystem* data_;
};
DataSystem* CommittedTables::data_ = nullptr;

TEST_F(CommittedTables, PassEveryStartUpCheck) {
  const std::vector<std::string> problems = Data().ValidateAll();
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

// Offer k of a panel opens the rows whose openLimit is k + 1: an offer that opens nothing takes gold for
// nothing (rows that can never open are caught by the start-up check).
TEST_F(CommittedTables, EveryUnlockOfferOpensRows) {
  for (const auto& [panel, offers] : Data().DataUnlock().Data)
    for (int count = 1; count <= static_cast<int>(offers.size()); ++count) {
      bool opens = false;
      for (const auto& [stat, row] : Data().Data().Data) opens |= row.table == panel && row.openLimit == count;
      EXPECT_TRUE(opens) << ToName(panel) << " offer " << count - 1 << " ("
                         << offers[static_cast<std::size_t>(count - 1)].name << ") opens no row";
    }
}

TEST_F(CommittedTables, LooksNameTheArtThatExists) {
  for (const auto& [zone, kinds] : Data().DataEnemy().Data)
    for (const DataEnemyElement& kind : kinds) {
      EXPECT_TRUE(fs::exists(kAssets / "art" / "enemy" / (kind.nameSpine + ".svg")))
          << "zone " << zone << ": " << kind.nameSpine;
      EXPECT_EQ(kind.indexSpine, 0) << kind.nameSpine;
    }
  for (const auto& [tower, row] : Data().DataTower().Data)
    for (const std::string* sprite : {&row.black, &row.lv1, &row.lv2, &row.lv3, &row.iconSkin})
      EXPECT_TRUE(fs::exists(kAssets / "art" / "tower" / (*sprite + ".svg"))) << ToName(tower) << ": " << *sprite;
}

TEST_F(CommittedTables, WavesUseEveryEnemyKindAndBringABossEveryTenthWave) {
  std::set<PrefabGame> templatesInPlay;
  for (int zone = 1; zone <= kPlayableZoneCount; ++zone) {
    const std::vector<DataWaveElement>& rows = Data().DataWave().Data[zone];
    const std::vector<DataEnemyElement>& kinds = Data().DataEnemy().Data[zone];
    std::set<int> drawn = {4, 5};  // the boss candidates are drawn by boss waves
    std::set<GameDifficulty> curves;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].boss != PrefabGame::None, r % 10 == 9) << "zone " << zone << " row " << r;
      for (const std::vector<int>* list : {&rows[r].firstEnemy, &rows[r].middleEnemy, &rows[r].lastEnemy})
        drawn.insert(list->begin(), list->end());
      curves.insert(rows[r].curve);
    }
    EXPECT_EQ(curves.size(), 3u) << "zone " << zone << " should mix the Easy, Medium and Hard pacing curves";
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      EXPECT_TRUE(drawn.count(static_cast<int>(k))) << "zone " << zone << ": kind " << k << " never appears in a wave";
      templatesInPlay.insert(kinds[k].type);
    }
  }
  for (int t = 0; t <= 8; ++t)
    EXPECT_TRUE(templatesInPlay.count(static_cast<PrefabGame>(t)))
        << ToName(static_cast<PrefabGame>(t)) << " is never spawned";
}

TEST_F(CommittedTables, BossesAreTougherAndPayMore) {
  for (const auto& [zone, kinds] : Data().DataEnemy().Data)
    for (int boss : {4, 5})
      for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (k == 4 || k == 5) continue;
        const DataEnemyElement &b = kinds[static_cast<std::size_t>(boss)], &e = kinds[k];
        EXPECT_GE(b.health, 5 * e.health) << "zone " << zone << " boss " << boss << " vs kind " << k;
        EXPECT_GT(b.attack, e.attack) << "zone " << zone << " boss " << boss << " vs kind " << k;
        EXPECT_GT(b.sliver, e.sliver) << "zone " << zone << " boss " << boss << " vs kind " << k;
        EXPECT_GT(b.gold, e.gold) << "zone " << zone << " boss " << boss << " vs kind " << k;
      }
}

// An archer's shot grows with its zone, as its attack does: a flat shot would be harmless a zone later.
TEST_F(CommittedTables, ArcherShotsGrowWithTheirZone) {
  int archers = 0;
  for (const auto& [zone, kinds] : Data().DataEnemy().Data)
    for (const DataEnemyElement& kind : kinds) {
      if (kind.type != PrefabGame::Enemy_Archer) continue;
      ++archers;
      EXPECT_GE(kind.shotDamage, 0.5f * kind.attack) << "zone " << zone << ": " << kind.nameSpine;
      EXPECT_LE(kind.shotDamage, 4 * kind.attack) << "zone " << zone << ": " << kind.nameSpine;
    }
  EXPECT_GE(archers, 2) << "archers should appear in more than one zone";
}

TEST_F(CommittedTables, EachLobbyZoneIsHarderThanTheLast) {
  // The plain walker at the zone's first and last wave row: both must grow from zone to zone.
  auto strength = [&](int zone, int row) {
    const DataWaveElement& wave = Data().DataWave().Data[zone][static_cast<std::size_t>(row)];
    return Data().DataEnemy().Data[zone][0].health * wave.WaveIncrease;
  };
  for (int zone = 2; zone <= kLobbyZoneCount; ++zone) {
    EXPECT_GT(strength(zone, 0), strength(zone - 1, 0)) << "zone " << zone;
    EXPECT_GT(strength(zone, 49), strength(zone - 1, 49)) << "zone " << zone;
    EXPECT_GT(strength(zone, 49), 10 * strength(zone, 0)) << "zone " << zone << ": its waves should grow";
  }
}

// A value that must stop somewhere has a cap; falling values stop above zero; prices always grow.
TEST_F(CommittedTables, CapsStopValuesWhereTheyMustAndPricesGrow) {
  struct Cap {
    GameStats stat;
    float highest;  // the cap must be positive and at most this
  };
  const Cap caps[] = {
      {GameStats::Critical_Shot_Chance, 100}, {GameStats::Multi_Shot_Chance, 100}, {GameStats::Double_Shot_Chance, 100},
      {GameStats::Bounce_shot_chance, 100},   {GameStats::Slow_Chance, 100},       {GameStats::Stun_Chance, 100},
      {GameStats::Knock_back_Chance, 100},    {GameStats::Damage_Return_Chance, 100}, {GameStats::Deadhit, 20},
      {GameStats::Dodge_Chance, 60},          {GameStats::Damage_Resistance, 75},  {GameStats::Slow_Power, 75},
      {GameStats::Slow_Power_Frozen_Bomb, 75}, {GameStats::Discount, 60},          {GameStats::Number_Trap, 8},
  };
  const DataBase& stats = Data().Data();
  for (const Cap& c : caps) {
    const DataElement& row = stats.Data[c.stat];
    EXPECT_GT(row.limit, 0) << ToName(c.stat);
    EXPECT_LE(row.limit, c.highest) << ToName(c.stat);
  }
  for (const auto& [stat, row] : stats.Data) {
    auto value = [&row = row](int l) {
      return KSHelper::AlgorithmGetStats(l, row.startOutput, row.initialOutput, row.levelOutput);
    };
    if (row.initialOutput < 0) {  // a falling value: the lobby's floor (|limit|) comes while it is positive
      ASSERT_LT(row.limit, 0) << ToName(stat);
      int l = 0;
      while (value(l) > -row.limit && l < 10000) ++l;
      EXPECT_GT(value(l), 0) << ToName(stat);
    }
    for (int l = 0; l < 300; ++l) {
      EXPECT_LT(KSHelper::AlgorithmGetStats(l, row.startCoin, row.initialCoin, row.levelCoin),
                KSHelper::AlgorithmGetStats(l + 1, row.startCoin, row.initialCoin, row.levelCoin))
          << ToName(stat) << " gold price at level " << l;
      EXPECT_LT(KSHelper::AlgorithmGetStats(l, row.startGold, row.initialGold, row.levelGold),
                KSHelper::AlgorithmGetStats(l + 1, row.startGold, row.initialGold, row.levelGold))
          << ToName(stat) << " brain price at level " << l;
      if (HasFailure()) return;
    }
  }
  const DataElementLab& speed = Data().DataLab().Data[StatsLab::Game_Speed];
  EXPECT_GE(speed.startOutput, 1) << "a new player's highest game speed";
}

}  // namespace
