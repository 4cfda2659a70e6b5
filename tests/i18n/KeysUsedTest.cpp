// Every translation key the game uses has a text in each shipped language: the keys written in the
// code (Translate("..."), GetTranslation("..."), GetTextAnim("...")) and the name keys of the stat and lab tables. The list
// grows with every screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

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

namespace {

// Counts the keys of the top-level object as the parser meets them (a JSON object keeps only the last
// of two equal keys, so a second text for a key would silently replace the first).
struct KeyCounter : nlohmann::json_sax<nlohmann::json> {
  std::map<std::string, int> seen;
  int depth = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return ++depth, true; }
  bool key(string_t& k) override {
    if (depth == 1) ++seen[k];
    return true;
  }
  bool end_object() override { return --depth, true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

}  // namespace

TEST(TranslationKeys, EachShippedLanguageGivesEveryKeyOneText) {
  for (const char* language : {"en", "vi"}) {
    std::ifstream in(fs::path(IDLEFORT_SOURCE_DIR) / "assets" / "i18n" / (std::string(language) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    KeyCounter counter;
    ASSERT_TRUE(nlohmann::json::sax_parse(text.str(), &counter)) << language;
    std::string twice;
    for (const auto& [k, n] : counter.seen)
      if (n > 1) twice += " " + k;
    EXPECT_TRUE(twice.empty()) << language << ": keys given more than once:" << twice;
  }
}
