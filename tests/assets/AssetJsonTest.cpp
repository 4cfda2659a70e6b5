// No asset file can abort the game: every JSON read of a skeleton or a translation table reports the
// file, the member and the problem, and the asset falls back (an entry skipped, the placeholder look, the
// key shown for a missing text).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/TestPrefStore.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

namespace fs = std::filesystem;

// Puts a broken JSON file under a temporary asset root, makes the engine load it, and compares
// both the log and what the caller gets back. The fixture swaps the process-wide root for its own
// folder and restores it afterwards. Each case writes its file first, then creates a new Runtime
// and a log capture, and only then touches the asset, so that the load happens inside the capture
// and no message of an earlier case is counted.
class AssetJsonTest : public ::testing::Test {
protected:
  // The old root is saved in the initialiser list, before the body replaces it. folder_ is
  // declared ahead of previous_ and is already built by then.
  AssetJsonTest() : previous_(engine::Assets::Root()) { engine::Assets::SetRoot(folder_.Path()); }
  // The destructor body runs before the members are destroyed, so the root has left folder_ by the
  // time the folder object goes.
  ~AssetJsonTest() override { engine::Assets::SetRoot(previous_); }
  // The logical name includes the extension here, as in "i18n/vi.json"; missing parent folders are
  // created because an ofstream would not do it.
  void Write(const std::string& logical, const std::string& text) {
    const fs::path file = folder_.Path() / logical;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  idlefort::test::TempFolder folder_;
  fs::path previous_;
};

TEST_F(AssetJsonTest, BadSkeletonAssetsAreReportedAndFallBack) {
  struct Case {
    const char* what;
    const char* json;
    const char* expected;  // in the log, after "skeleton/bad.json: "
    bool refused;          // the whole asset: the placeholder look; otherwise the entry is skipped
  };
  // 1e300 is a valid double but far beyond the largest float, about 3.4e38, so the range has to be
  // checked before the value is narrowed. Rows marked false keep the document and lose one entry;
  // rows marked true have no usable document at all.
  const Case cases[] = {
      {"motion is a number", R"({"skins": {"A": "enemy/A"}, "animations": {"Move": {"motion": 3, "duration": 1}}})",
       "animation \"Move\": motion: expected the name of a motion, found 3", false},
      {"duration is text", R"({"skins": {"A": "enemy/A"}, "animations": {"Move": {"duration": "1"}}})",
       "animation \"Move\": duration: needs a number of seconds, found \"1\"", false},
      {"duration of ages", R"({"skins": {"A": "enemy/A"}, "animations": {"Move": {"duration": 1e300}}})",
       "animation \"Move\": duration: must be from", false},
      {"amplitude beyond a float", R"({"skins": {"A": "enemy/A"}, "animations": {"Move": {"duration": 1, "amplitude": 1e300}}})",
       "animation \"Move\": amplitude: must be a number from", false},
      {"amplitude is text", R"({"skins": {"A": "enemy/A"}, "animations": {"Move": {"duration": 1, "amplitude": "big"}}})",
       "animation \"Move\": amplitude: must be a number from", false},
      {"animation is a list", R"({"skins": {"A": "enemy/A"}, "animations": {"Move": [1]}})",
       "animation \"Move\": must be an object, found [1]", false},
      {"skin sprite is a number", R"({"skins": {"A": 5}, "animations": {}})",
       "skin \"A\": sprite name must be a non-empty string, found 5", false},
      {"default skin is a number", R"({"defaultSkin": 7, "skins": {}, "animations": {}})",
       "defaultSkin: does not name one of the skins, found 7", false},
      {"skins is a list", R"({"skins": ["A"], "animations": {}})", "expected an object with \"skins\"", true},
      {"document is a list", R"([{"skins": {}}])", "expected an object with \"skins\"", true},
      {"not JSON", R"({"skins": {)", "not valid JSON", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("skeleton/bad.json", c.json);
    engine::Runtime rt(1);  // a fresh skeleton library
    engine::LogCapture log;
    auto& look = rt.CreateObject("Enemy").AddComponent<engine::SkeletonAnimation>();
    // Has to be set before SetAnimation, which looks for "Move" in the skeleton of this name.
    look.skeletonName = "bad";
    // No row leaves a usable "Move": its entry is bad, the animations are empty, or the whole file
    // is refused.
    EXPECT_EQ(look.SetAnimation(0, "Move", true), nullptr);  // never read: skipped or refused
    EXPECT_TRUE(log.Contains(std::string("skeleton/bad.json: ") + c.expected)) << log.Text();
    // The two outcomes differ in what remains: a refused file shows a placeholder named after the
    // skeleton, while a skipped entry still leaves skeleton data to work with.
    if (c.refused) EXPECT_EQ(look.CurrentSpriteName(), "missing-skeleton/bad");
    else EXPECT_NE(look.skeletonData(), nullptr);
  }
}

TEST_F(AssetJsonTest, BadTranslationTablesAreReportedAndShowTheKey) {
  struct Case {
    const char* what;
    const char* json;
    const char* expected;  // in the log
  };
  // In the list row "Wave" is present, but as an element and not as a key, so it must not count as
  // a translation.
  const Case cases[] = {
      {"text is a number", R"({"Wave": 3})", "i18n/vi.json: key \"Wave\": text is not a string"},
      {"text is an object", R"({"Wave": {"one": "Sóng"}})", "i18n/vi.json: key \"Wave\": text is not a string"},
      {"table is a list", R"(["Wave", "Sóng"])", "i18n/vi.json: not a JSON object of key -> text"},
      {"not JSON", R"({"Wave": "Sóng)", "i18n/vi.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("i18n/vi.json", c.json);
    engine::Runtime rt(1);
    engine::LogCapture log;
    engine::Localization& texts = engine::Localization::Get();
    // The language code picks the table, so "vi" goes with the i18n/vi.json written above.
    texts.SetLanguage("vi");
    // The key doubles as the fallback text, which is why the expected result equals the argument.
    EXPECT_EQ(texts.Translate("Wave"), "Wave");
    EXPECT_TRUE(log.Contains(c.expected)) << log.Text();
  }
}

}  // namespace
