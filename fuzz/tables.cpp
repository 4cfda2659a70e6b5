// Designer tables: any JSON in any table's file is read into the table with its problems listed, never
// a crash, a hang or an exception; and with small tables beside it, the checks that tie tables together
// run on it too, as they do before the game starts.
//
// Input: one byte choosing the table (its low bits) and whether the checks across tables run (its top
// bit), then the file's text.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/DataSystem.h"
#include "data/TableParsers.h"

namespace {

using namespace idlefort;
namespace fs = std::filesystem;

// The other tables beside an input: the small tables of the seed corpus ("NN-name", NN the table's
// place in the registry, its first byte the selector), written to a folder of their own that is removed
// when the run ends. Small, so that loading them all for each input stays quick.
class Beside {
public:
  Beside() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("idlefort-fuzz-tables-" + std::to_string(rd()));
    fs::create_directories(root_ / "data");
    const std::span<const tables::TableEntry> registry = tables::GameTables();
    texts_.resize(registry.size());
    for (const fs::directory_entry& e : fs::directory_iterator(IDLEFORT_FUZZ_CORPUS "/tables")) {
      const std::string name = e.path().filename().string();
      const size_t i = static_cast<size_t>(std::atoi(name.c_str()));
      if (name.size() < 3 || name[2] != '-' || i >= texts_.size()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (!text.empty()) texts_[i] = text.substr(1);
    }
    for (size_t i = 0; i < registry.size(); ++i) Write(registry[i], texts_[i]);
  }
  ~Beside() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& Root() const { return root_; }
  void Write(const tables::TableEntry& entry, std::string_view text) const {
    std::ofstream(DataSystem::AssetFile(root_, entry.path), std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  void Restore(const tables::TableEntry& entry, size_t i) const { Write(entry, texts_[i]); }

private:
  fs::path root_;
  std::vector<std::string> texts_;
};

const Beside& Others() {
  static const Beside beside;
  return beside;
}

void ReadAlone(const tables::TableEntry& entry, std::string_view text) {
  jsonio::Json root;
  std::string error;
  if (!jsonio::ParseText(text, root, error) || !root.is_object()) return;
  jsonio::Problems problems;
  const std::string asset = "data/" + std::string(entry.path) + ".json";
  const std::shared_ptr<const void> table = entry.read(root, asset, problems);
  fuzz::Check(table != nullptr, "a table is made");
  for (const std::string& p : problems) fuzz::Check(p.starts_with(asset), "a problem names its file");
}

void ReadWithTheOthers(const tables::TableEntry& entry, size_t index, std::string_view text) {
  const Beside& others = Others();
  others.Write(entry, text);
  {
    DataSystem data(others.Root());
    const std::vector<std::string> problems = data.ValidateAll();
    for (const std::string& p : problems) fuzz::Check(!p.empty(), "a problem says something");
  }
  others.Restore(entry, index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  if (size == 0) return 0;
  const std::span<const tables::TableEntry> registry = tables::GameTables();
  const size_t index = (data[0] & 0x7f) % registry.size();
  const tables::TableEntry& entry = registry[index];
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  if (data[0] & 0x80) ReadWithTheOthers(entry, index, text);
  else ReadAlone(entry, text);
  return 0;
}
