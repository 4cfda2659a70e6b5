// Designer tables: any JSON in any table's file is read into the table with its problems listed, never
// a crash, a hang or an exception; and with the shipped tables beside it, the checks that tie tables
// together run on it too, as they do before the game starts.
//
// Input: one byte choosing the table (its low bits) and whether the checks across tables run (its top
// bit), then the file's text.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "FuzzSupport.h"
#include "data/DataSystem.h"
#include "data/TableParsers.h"

namespace {

using namespace idlefort;
namespace fs = std::filesystem;

// A copy of the shipped tables in a folder of its own, removed when the run ends; each input
// overwrites one of them and puts it back afterwards.
class Copy {
public:
  Copy() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("idlefort-fuzz-tables-" + std::to_string(rd()));
    fs::create_directories(root_ / "data");
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(IDLEFORT_ASSET_DIR) / "data"))
      fs::copy_file(e.path(), root_ / "data" / e.path().filename(), fs::copy_options::overwrite_existing);
  }
  ~Copy() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& Root() const { return root_; }

private:
  fs::path root_;
};

const fs::path& AssetRoot() {
  static const Copy copy;
  return copy.Root();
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

void ReadWithTheOthers(const tables::TableEntry& entry, std::string_view text) {
  const fs::path file = DataSystem::AssetFile(AssetRoot(), entry.path);
  const fs::path shipped = DataSystem::AssetFile(IDLEFORT_ASSET_DIR, entry.path);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
  {
    DataSystem data(AssetRoot());
    const std::vector<std::string> problems = data.ValidateAll();
    for (const std::string& p : problems) fuzz::Check(!p.empty(), "a problem says something");
  }
  fs::copy_file(shipped, file, fs::copy_options::overwrite_existing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  if (size == 0) return 0;
  const std::span<const tables::TableEntry> registry = tables::GameTables();
  const tables::TableEntry& entry = registry[(data[0] & 0x7f) % registry.size()];
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  if (data[0] & 0x80) ReadWithTheOthers(entry, text);
  else ReadAlone(entry, text);
  return 0;
}
