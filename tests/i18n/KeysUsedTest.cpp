// Every translation key the game uses has a text in each shipped language: the keys written in the
// code (Translate("..."), GetTranslation("..."), GetTextAnim("...")) and the name keys of the stat and lab tables. The list
// grows with every screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "data/DataSystem.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> KeysInCode() {
  const std::regex call(R"re((?:Translate|GetTranslation|GetTextAnim)\(\s*"([^"]+)")re");
  std::set<std::string> keys;
  for (const char* dir : {"core", "data", "game", "battle", "lobby", "events", "candy", "services", "debug", "app", "engine/services"}) {
    const fs::path root = fs::path(IDLEFORT_SOURCE_DIR) / dir;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      for (std::sregex_iterator it(s.begin(), s.end(), call), end; it != end; ++it) keys.insert((*it)[1]);
    }
  }
  return keys;
}

TEST(TranslationKeys, EveryKeyInUseHasATextInEveryLanguage) {
  engine::Runtime rt;
  std::set<std::string> keys = KeysInCode();
  EXPECT_TRUE(keys.count("Wave")) << "the scan found the battle's keys";
  idlefort::DataSystem tables;
  for (const auto& [stat, row] : tables.Data().Data) keys.insert(row.name);
  for (const auto& [stat, row] : tables.DataLab().Data) keys.insert(row.name);
  const std::vector<std::string> list(keys.begin(), keys.end());
  std::string missing;
  for (const auto& m : engine::Localization::Get().FindMissing(list)) missing += m.language + ":" + m.key + " ";
  EXPECT_TRUE(missing.empty()) << "no text for: " << missing;
}

}  // namespace
