/*
 * Reads each designer table from its JSON file on first request and keeps it until the DataSystem
 * is destroyed. Load turns a type into a registry index; LoadAt returns the slot at that index,
 * filling it first if it is still null. Registry and slots match by index and keep their size
 * after construction. ValidateAll sends every entry through LoadAt before it runs the rules
 * between tables.
 */
#include "data/DataSystem.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "data/TableParsers.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace idlefort {

// The registry (copied) and one slot per entry: null until the table is first used.
struct DataSystem::Slots {
  std::vector<tables::TableEntry> registry;
  std::vector<std::shared_ptr<const void>> tables;
  std::vector<std::string> loadProblems;  // in load order
};

DataSystem::DataSystem() : DataSystem(engine::Assets::Root()) {}

DataSystem::DataSystem(std::filesystem::path assetRoot) : DataSystem(std::move(assetRoot), tables::GameTables()) {}

DataSystem::DataSystem(std::filesystem::path assetRoot, std::span<const tables::TableEntry> registry)
    : assetRoot_(std::move(assetRoot)), slots_(std::make_unique<Slots>()) {
  slots_->registry.assign(registry.begin(), registry.end());
  slots_->tables.resize(registry.size());
}

// Defined here because unique_ptr needs the complete Slots to delete it, and the header only
// declares that type.
DataSystem::~DataSystem() = default;

std::filesystem::path DataSystem::AssetFile(const std::filesystem::path& assetRoot, std::string_view logicalPath) {
  constexpr std::string_view prefix = "09 Data/";
  if (logicalPath.substr(0, prefix.size()) == prefix) logicalPath.remove_prefix(prefix.size());
  return assetRoot / "data" / (std::string(logicalPath) + ".json");
}

const void* DataSystem::Load(std::type_index type) {
  for (std::size_t i = 0; i < slots_->registry.size(); ++i)
    if (slots_->registry[i].type == type) return LoadAt(i);
  engine::LogError(std::string("Data error: no designer table of type ") + type.name() + " is registered");
  return nullptr;
}

const void* DataSystem::LoadAt(std::size_t entry) {
  std::shared_ptr<const void>& slot = slots_->tables[entry];
  if (slot) return slot.get();
  const tables::TableEntry& table = slots_->registry[entry];
  const std::string file = FileOf(table.path);
  jsonio::Problems problems;
  jsonio::Json root = jsonio::Json::object();  // an unreadable file reads as an empty table
  std::error_code ec;
  std::ifstream in;
  // With `ec` a failed lookup returns false instead of throwing; a missing file or a folder leaves
  // `in` closed and is reported below.
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
  if (!in.is_open() || !in) {
    problems.push_back(file + ": cannot open the table (" + std::string(table.path) + ")");
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!jsonio::ParseText(text.str(), root, error)) {
      problems.push_back(file + ": not JSON: " + error);
      root = jsonio::Json::object();
    } else if (!root.is_object()) {
      // Text such as [1, 2] parses well but has no members to look up, so the reader gets an empty
      // object instead.
      problems.push_back(file + ": expected a JSON object at the top");
      root = jsonio::Json::object();
    }
  }
  // An empty root still goes through the reader, which makes the empty table (and names what is missing
  // only when the file itself was readable).
  jsonio::Problems ignored;
  // The conditional yields a reference, chosen before `read` runs: after a file-level problem the
  // reader's lines go to `ignored`, otherwise they join `problems`.
  slot = table.read(root, file, problems.empty() ? problems : ignored);
  for (const std::string& p : problems) engine::LogError("Data error: " + p);
  slots_->loadProblems.insert(slots_->loadProblems.end(), problems.begin(), problems.end());
  return slot.get();
}

std::vector<std::string> DataSystem::ValidateAll() {
  for (std::size_t i = 0; i < slots_->registry.size(); ++i) LoadAt(i);
  // Copied after the loop so that problems of tables loaded earlier through Get count too. Rule
  // problems go only into the copy, so a second call does not pile them up.
  std::vector<std::string> problems = slots_->loadProblems;
  for (const tables::TableEntry& table : slots_->registry)
    if (table.across) table.across(*this, problems);
  return problems;
}

}  // namespace idlefort
