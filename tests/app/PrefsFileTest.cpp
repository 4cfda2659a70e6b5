// A prepared profile written into the save before the start: kinds, records, and refusals that write
// nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/PrefsFile.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

// Runs ApplyPrefsFile on small JSON files and reads the outcome back from the preference store.
// The base fixture supplies the store and a temporary folder; Write puts the text into that folder
// and returns the path to apply. A good file must fill the store, and a bad one must return false
// with a reason and leave the store as it was.
class PrefsFileTest : public test::StoreTest {
protected:
  std::string Write(const std::string& text) {
    // The name is fixed, so each call replaces the text of the call before; apply a file before
    // writing the next.
    const std::string file = (folder_.Path() / "fixture.json").string();
    std::ofstream(file) << text;
    return file;
  }
};

TEST_F(PrefsFileTest, WritesEachValueAsItsKind) {
  std::string error;
  ASSERT_TRUE(app::ApplyPrefsFile(Store(), Write(R"({"Gold": 5000, "Rate": 1.5, "Language": "vi",
      "PlayerLab": {"level": [1, 2]}, "List": [3, 4]})"), error)) << error;
  EXPECT_EQ(Store().GetInt("Gold"), 5000);
  EXPECT_FLOAT_EQ(Store().GetFloat("Rate"), 1.5f);
  EXPECT_EQ(Store().GetString("Language"), "vi");
  // Objects and lists are kept as compact JSON text: the blanks of the fixture are gone, and [3,
  // 4] comes back as "[3,4]".
  EXPECT_EQ(Store().GetString("PlayerLab"), R"({"level":[1,2]})");
  EXPECT_EQ(Store().GetString("List"), "[3,4]");
}

TEST_F(PrefsFileTest, RefusesBadFilesAndWritesNothing) {
  struct Case {
    const char* text;
    const char* message;
  };
  // In the last two rows a good Gold stands beside a bad key, so storing entries before the whole
  // file is checked could leave Gold behind. 99999999999 is well over 2147483647, the largest
  // 32-bit int.
  const Case cases[] = {
      {"{\"Gold\": 5", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {R"({"Gold": 7, "Flag": true})", "key \"Flag\""},
      {R"({"Gold": 7, "Huge": 99999999999})", "key \"Huge\": whole number out of the int range"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(app::ApplyPrefsFile(Store(), Write(c.text), error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_FALSE(Store().HasKey("Gold")) << c.text;
  }
  std::string error;
  EXPECT_FALSE(app::ApplyPrefsFile(Store(), (folder_.Path() / "missing.json").string(), error));
  EXPECT_NE(error.find("missing.json: cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace idlefort
