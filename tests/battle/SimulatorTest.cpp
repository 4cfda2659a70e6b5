// The headless battle simulator: deterministic, isolated from the player's save, strict about input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/BattleSimulator.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

// Runs short battles from one set of base options and compares what they report, so two runs
// differ only in what a test changes on its own copy. Runs expected to succeed go through
// RunSimulation, whose result is tested before use, with the error text as the failure message.
// Runs expected to fail go through SimMain, where the exit code and the two output streams are
// checked.
SimOptions Short(uint64_t seed) {
  SimOptions o;
  o.zone = 1;
  o.seconds = 120;
  o.speed = 2;
  o.seed = seed;
  return o;
}

TEST(Simulator, SameSeedSameBattle) {
  std::string error;
  auto a = RunSimulation(Short(5), error);
  ASSERT_TRUE(a) << error;
  auto b = RunSimulation(Short(5), error);
  ASSERT_TRUE(b) << error;
  // Some kills and at least two waves are required first; otherwise two battles in which nothing
  // happened would pass as equal.
  EXPECT_GT(a->kills, 0);
  EXPECT_GE(a->waves, 2);
  EXPECT_EQ(a->kills, b->kills);
  EXPECT_EQ(a->waves, b->waves);
  EXPECT_EQ(a->brains, b->brains);
  EXPECT_EQ(a->gold, b->gold);
  EXPECT_EQ(a->peakEnemies, b->peakEnemies);
  EXPECT_DOUBLE_EQ(a->gameSeconds, b->gameSeconds);
  EXPECT_EQ(a->rows.size(), b->rows.size());
}

TEST(Simulator, LevelsFromAJsonProfileMakeTheFortressStrongerAndTheDataFolderIsLeftBehind) {
  test::TempFolder folder;
  const auto profile = folder.Path() / "levels.json";
  std::ofstream(profile) << R"({"stats": {"Attack": 40, "Health": 40, "Attack_Speed": 20}, "lab": {"Game_Speed": 0}})";
  SimOptions strong = Short(9);
  strong.profile = profile.string();
  // The test never creates this folder itself, so finding prefs.db in it later shows that the run
  // did.
  strong.dataDir = (folder.Path() / "kept").string();
  std::string error;
  auto weak = RunSimulation(Short(9), error);
  auto upgraded = RunSimulation(strong, error);
  ASSERT_TRUE(weak && upgraded) << error;
  // Both runs use seed 9. Equal kills also pass: a short battle may offer the stronger fortress no
  // more enemies to kill.
  EXPECT_GE(upgraded->kills, weak->kills);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "kept" / "prefs.db"));
}

// The words of the command line are checked in tests/app; here, options that reach the run.
TEST(Simulator, BadRunsAreRefusedWithAMessage) {
  SimOptions farZone = Short(1);
  farZone.zone = 12;
  SimOptions noProfile = Short(1);
  noProfile.profile = "/nonexistent/levels.json";
  const struct {
    SimOptions options;
    const char* message;
  } cases[] = {{farZone, "zone number"}, {noProfile, "does not exist"}};
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(SimMain(c.options, out, err), 1);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
}

}  // namespace
}  // namespace idlefort
