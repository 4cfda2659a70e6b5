// The game checks every designer table before it starts: a table it cannot use stops the start with one
// message naming the file, the row and the field, and a non-zero exit, instead of a crash in the first
// wave or a wave that never ends. The tables come from the asset root given with --assets.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/TestPrefStore.h"
#include "data/DataFixture.h"

namespace idlefort::test {
namespace {

struct GameRun {
  int status = -1;
  std::string err;
};

// The game, headless for a few seconds of battle, on the tables written under `root`.
GameRun RunGame(const std::filesystem::path& root) {
  const std::filesystem::path errFile = root / "stderr.txt";
  const std::string command = "'" IDLEFORT_BINARY_DIR "/idlefort' --headless --frames 600 --seed 3 --assets '" +
                              root.string() + "' --data-dir '" + (root / "save").string() + "' >/dev/null 2>'" +
                              errFile.string() + "'";
  GameRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(errFile);
  run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

Json& Zone(TableSet& t, const char* table, int zone) { return t[table]["Data"][std::to_string(zone)]; }

TEST(StartCheck, TablesTheGameCannotUseStopTheStartWithTheirFileRowAndField) {
  struct Case {
    const char* what;
    std::function<void(TableSet&)> change;
    const char* expected;  // "" for tables the game can use
  };
  const Case cases[] = {
      {"fit tables", [](TableSet&) {}, ""},
      {"empty firstEnemy", [](TableSet& t) { Zone(t, "Data Wave", 1)[0]["firstEnemy"] = Json::array(); },
       "data/Data Wave.json: zone 1 row 0: firstEnemy: must not be empty"},
      {"firstEnemy not a list", [](TableSet& t) { Zone(t, "Data Wave", 1)[0]["firstEnemy"] = 2; },
       "data/Data Wave.json: zone 1 row 0: firstEnemy: expected a list"},
      {"enemy index past the zone's kinds", [](TableSet& t) { Zone(t, "Data Wave", 1)[0]["firstEnemy"] = {99}; },
       "data/Data Wave.json: zone 1 row 0: firstEnemy: enemy index 99 is outside the zone's 6 enemy kinds"},
      {"too few enemy kinds",
       [](TableSet& t) {
         Json& kinds = Zone(t, "Data Enemy", 1);
         kinds.erase(5);
         kinds.erase(4);
       },
       "data/Data Enemy.json: zone 1: rows: has 4 enemy kinds, needs at least 6"},
      {"too few wave rows", [](TableSet& t) { Zone(t, "Data Wave", 1).erase(10); },
       "data/Data Wave.json: zone 1: rows: has 49, needs at least 50"},
      {"malformed wave-reward cell", [](TableSet& t) { t["Data Wave Reward"]["Data"][4][2] = "300/1"; },
       "data/Data Wave Reward.json: row 4 (wave 5): zone 2: expected \"gold-chests\""},
      {"two billion enemies", [](TableSet& t) { Zone(t, "Data Wave", 1)[0]["enemyNub"] = 2000000000; },
       "data/Data Wave.json: zone 1 row 0: enemyNub: 2000000000 is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder root;
    TableSet tables = ValidTables();
    c.change(tables);
    WriteTables(root.Path(), tables);
    const GameRun run = RunGame(root.Path());
    if (*c.expected == '\0') {
      EXPECT_EQ(run.status, 0) << run.err;
      continue;
    }
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_NE(run.err.find("the designer tables cannot be used"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find((root.Path() / c.expected).string()), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "save" / "prefs.db")) << "the save is left alone";
  }
}

}  // namespace
}  // namespace idlefort::test
