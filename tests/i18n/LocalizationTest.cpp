// Translation tables, the current language, the language-changed notification and the content check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"

namespace {

using engine::Localization;

// Checks the shared Localization instance through its public calls: lookup, table loading,
// switching, listeners and the search for missing texts. Each test gets a new Runtime, and SetUp
// points the asset root at the source tree, so the shipped tables are there to be read. Tests that
// need exact content load a small JSON table under a language code. Refusals are checked by the
// return value, by the state left behind and, through LogCapture, by what was logged.
class LocalizationTest : public ::testing::Test {
protected:
  // Runs after the members below are built, so the root is in place for a test's first lookup but
  // not yet while the Runtime is constructed.
  void SetUp() override { engine::Assets::SetRoot(std::string(IDLEFORT_SOURCE_DIR) + "/assets"); }
  engine::Runtime rt{1};
  Localization& loc = Localization::Get();
};

TEST_F(LocalizationTest, ShippedTablesAnswerInTheCurrentLanguage) {
  EXPECT_EQ(loc.language(), "en");
  EXPECT_EQ(loc.Translate("Wave"), "Wave");
  ASSERT_TRUE(loc.SetLanguage("vi"));
  EXPECT_EQ(loc.Translate("Wave"), "Sóng");
  EXPECT_EQ(loc.Translate("NotGold"), "Không đủ vàng");
}

TEST_F(LocalizationTest, MissingOrEmptyTextShowsTheKey) {
  // "Blank" has a key but an empty text, and Translate treats it like an absent key. Find tells a
  // caller the difference from a real text by giving null.
  ASSERT_TRUE(loc.LoadTable("en", R"({"Play": "Play", "Blank": ""})"));
  EXPECT_EQ(loc.Translate("Play"), "Play");
  EXPECT_EQ(loc.Translate("Blank"), "Blank");
  EXPECT_EQ(loc.Translate("NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(loc.Find("en", "Blank"), nullptr);
}

TEST_F(LocalizationTest, UnknownLanguageIsLoggedAndChangesNothing) {
  int calls = 0;
  // Added before both attempts, so a count of zero shows that a failed switch notifies nobody.
  loc.AddLanguageChangedListener([&] { ++calls; });
  engine::LogCapture log;
  EXPECT_FALSE(loc.SetLanguage("fr"));
  EXPECT_FALSE(loc.SetLanguage("../en"));
  EXPECT_EQ(loc.language(), "en");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Contains("\"fr\"")) << log.Text();
  EXPECT_TRUE(log.Contains("refused")) << log.Text();
}

TEST_F(LocalizationTest, BadTablesAreRefusedOrTrimmedLoudly) {
  engine::LogCapture log;
  // Valid JSON that is no object and text that is no JSON both fail as a whole and leave no table
  // behind.
  EXPECT_FALSE(loc.LoadTable("xx", "[\"not\", \"an object\"]", "xx.json"));
  EXPECT_FALSE(loc.LoadTable("xx", "{ broken", "xx.json"));
  EXPECT_FALSE(loc.HasTable("xx"));
  // An object loads even when some values are unusable: the string stays, while the number and the
  // nested object are dropped, each logged with the source name given as third argument.
  ASSERT_TRUE(loc.LoadTable("xx", R"({"Good": "ok", "Number": 5, "Nested": {"a": "b"}})", "xx.json"));
  EXPECT_EQ(*loc.Find("xx", "Good"), "ok");
  EXPECT_EQ(loc.Find("xx", "Number"), nullptr);
  EXPECT_TRUE(log.Contains("xx.json: key \"Number\"")) << log.Text();
  EXPECT_TRUE(log.Contains("xx.json: key \"Nested\"")) << log.Text();
}

TEST_F(LocalizationTest, LanguageChangeNotifiesOnlyLiveListeners) {
  auto& kept = rt.CreateObject("kept");
  auto& gone = rt.CreateObject("gone");
  std::vector<std::string> calls;
  loc.AddLanguageChangedListener([&] { calls.push_back("kept:" + loc.language()); }, &kept);
  loc.AddLanguageChangedListener([&] { calls.push_back("gone"); }, &gone);
  auto removed = loc.AddLanguageChangedListener([&] { calls.push_back("removed"); });
  loc.AddLanguageChangedListener([&] { calls.push_back("free"); });
  loc.RemoveLanguageChangedListener(removed);
  rt.Destroy(gone);
  rt.Step();

  ASSERT_TRUE(loc.SetLanguage("vi"));
  EXPECT_EQ(calls, (std::vector<std::string>{"kept:vi", "free"}));
  // Four were added, one was removed by its id and one lost its owner: 4 - 1 - 1 = 2.
  EXPECT_EQ(loc.ListenerCount(), 2u) << "the destroyed owner's listener is dropped";

  calls.clear();
  ASSERT_TRUE(loc.SetLanguage("vi"));
  EXPECT_TRUE(calls.empty()) << "setting the same language is no change";
}

TEST_F(LocalizationTest, ListenersMayRemoveOthersAndAddNewOnesWhileNotified) {
  std::vector<int> calls;
  // Declared first so that the lambda below can capture it by reference; it holds the real id by
  // the time the lambda runs.
  Localization::ListenerId second = 0;
  loc.AddLanguageChangedListener([&] {
    calls.push_back(1);
    loc.RemoveLanguageChangedListener(second);
    loc.AddLanguageChangedListener([&] { calls.push_back(3); });
  });
  second = loc.AddLanguageChangedListener([&] { calls.push_back(2); });
  ASSERT_TRUE(loc.SetLanguage("vi"));
  // Listener 1 removes listener 2 before its turn, and the listener it adds is not called in the
  // round that added it.
  EXPECT_EQ(calls, (std::vector<int>{1}));
  ASSERT_TRUE(loc.SetLanguage("en"));
  // In the second round 1 runs again, then the 3 added in round one; the 3 added now waits for the
  // next change. Removing the same id a second time does no harm.
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST_F(LocalizationTest, CheckerReportsKeysWithoutTextInEitherLanguage) {
  ASSERT_TRUE(loc.LoadTable("en", R"({"A": "a", "B": "b"})"));
  ASSERT_TRUE(loc.LoadTable("vi", R"({"A": "á", "B": ""})"));
  const std::vector<std::string> keys = {"A", "B", "C"};
  using M = Localization::MissingText;
  // Results are grouped by language and follow the order of the keys asked for. The empty
  // Vietnamese "B" counts as missing, just like the absent "C".
  EXPECT_EQ(loc.FindMissing(keys), (std::vector<M>{{"en", "C"}, {"vi", "B"}, {"vi", "C"}}));
}

// The keys the engine's own tests and screens rely on must have a text in every shipped language.
TEST_F(LocalizationTest, ShippedTablesHaveEveryKeyUsedInCode) {
  const std::vector<std::string> keys = {"Wave", "NotGold", "NotPoison", "NotCrystal", "NotChest"};
  engine::LogCapture log;
  EXPECT_TRUE(loc.FindMissing(keys).empty());
  EXPECT_TRUE(log.Text().empty()) << log.Text();
}

}  // namespace
