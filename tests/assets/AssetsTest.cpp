// Asset lookup by logical name: joins to the root, and refuses names that could leave it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Assets::Find;
using engine::Assets::ReadText;

namespace {

// Runs first in the file (and alone under ctest): nothing has called SetRoot yet.
TEST(AssetsDefaultRoot, IsTheSourceTreeAssetsFolderUnlessTheEnvironmentSaysOtherwise) {
  // A variable that is set but empty counts as not set, hence the test of the first character.
  if (const char* env = std::getenv("IDLEFORT_ASSETS"); env && *env) {
    EXPECT_EQ(engine::Assets::Root(), fs::path(env));
  } else {
    // Both sides are normalised so that two spellings of one folder compare equal; the weak form
    // also works if part of the path does not exist.
    EXPECT_EQ(fs::weakly_canonical(engine::Assets::Root()),
              fs::weakly_canonical(fs::path(IDLEFORT_SOURCE_DIR) / "assets"));
  }
}

// Gives each test a small asset tree of its own and swaps the process-wide root, which TearDown
// puts back before it deletes the tree.
class AssetsTest : public ::testing::Test {
protected:
  // <tmp>/outside/secret.txt sits beside the root <tmp>/outside/root, so a name that climbs out would
  // find it.
  void SetUp() override {
    previous = engine::Assets::Root();
    // The process id keeps test programs that run at the same time out of each other's folders.
    base = fs::temp_directory_path() / ("idlefort-assets-" + std::to_string(::getpid()));
    // Process ids are reused, so a run that ended before TearDown may have left a folder of this
    // name.
    fs::remove_all(base);
    fs::create_directories(base / "root/art/tower");
    Write(base / "root/art/tower/Skin_Tower_1_lv1.svg", "<svg/>");
    Write(base / "root/data/empty.txt", "");
    // From base/root, "../secret" plus ".txt" leads exactly here, so a lookup that let the name
    // through would return real text and not just a missing file.
    Write(base / "secret.txt", "do not read");
    engine::Assets::SetRoot(base / "root");
  }
  void TearDown() override {
    engine::Assets::SetRoot(previous);
    fs::remove_all(base);
  }
  static void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  fs::path previous, base;
};

TEST_F(AssetsTest, FindsExistingFilesAndAnswersEmptyForMissingOnesWithoutLogging) {
  engine::LogCapture log;
  EXPECT_EQ(Find("art/tower/Skin_Tower_1_lv1", ".svg"), base / "root/art/tower/Skin_Tower_1_lv1.svg");
  EXPECT_TRUE(Find("art/tower/Skin_Tower_1_lv1", ".png").empty());
  EXPECT_TRUE(Find("art/tower", "").empty()) << "a folder is not an asset";
  EXPECT_TRUE(log.Text().empty()) << log.Text();
}

TEST_F(AssetsTest, ReadsWholeFilesAndLogsMissingOnes) {
  EXPECT_EQ(ReadText("art/tower/Skin_Tower_1_lv1", ".svg"), std::optional<std::string>("<svg/>"));
  // An empty file yields an optional that holds "", which callers can tell from the nullopt of a
  // missing file.
  EXPECT_EQ(ReadText("data/empty", ".txt"), std::optional<std::string>(""));
  engine::LogCapture log;
  EXPECT_EQ(ReadText("data/absent", ".txt"), std::nullopt);
  EXPECT_TRUE(log.Contains("data/absent.txt")) << log.Text();
}

TEST_F(AssetsTest, RefusesNamesThatCouldLeaveTheRoot) {
  struct Case {
    std::string name, extension;
  };
  // Several rows, such as "art//tower/Skin_Tower_1_lv1", would reach a file that exists inside the
  // root. They are refused for their form, so the result cannot be explained by a missing file.
  const Case cases[] = {
      {"../secret", ".txt"},        {"art/../../secret", ".txt"}, {"..", ""},
      {"/etc/passwd", ""},          {"..\\secret", ".txt"},       {"art\\tower\\Skin_Tower_1_lv1", ".svg"},
      {"C:/secret", ".txt"},        {"", ".txt"},                 {"art//tower/Skin_Tower_1_lv1", ".svg"},
      {"./art/tower/Skin_Tower_1_lv1", ".svg"},                   {"art/tower/Skin_Tower_1_lv1", "svg"},
      {"art/tower/Skin_Tower_1_lv1", "./../x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.name + "\" + \"" + c.extension + "\"");
    engine::LogCapture log;
    EXPECT_FALSE(engine::Assets::IsSafeName(c.name, c.extension));
    EXPECT_TRUE(Find(c.name, c.extension).empty());
    EXPECT_EQ(ReadText(c.name, c.extension), std::nullopt);
    // The three calls above must leave two refusals in the log between them, neither more nor
    // fewer.
    EXPECT_EQ(log.Count("refused"), 2) << log.Text();
  }
  // Names that only look odd are fine.
  EXPECT_TRUE(engine::Assets::IsSafeName("09 Data/Data Battle Pass", ".json"));
  // "..hidden" merely starts with two dots. The check therefore has to compare whole path
  // segments; searching the name for ".." would refuse this one.
  EXPECT_TRUE(engine::Assets::IsSafeName("art/..hidden/x.y", ".svg"));
}

}  // namespace
