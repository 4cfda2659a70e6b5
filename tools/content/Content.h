#pragma once
// The designer-content generator: every designer table of the game (the fifteen assets that DataSystem
// reads) built from the readable parameters in Parameters.inc. The committed assets/data/*.json files
// are this generator's output, byte for byte; docs/balance.md explains what the parameters aim at.
//
// Output is deterministic: the builders use only integer arithmetic and IEEE double + - * / (growth
// curves are repeated multiplications, never pow or exp), every value is rounded to two decimals, and
// the JSON writer keeps insertion order, so the same parameters always give the same bytes.
//
// The implementation lives in Content.inc, which exactly one translation unit per executable includes
// (the tool's main file, or the test that checks the committed files).
#include <filesystem>
#include <string>
#include <vector>

namespace idlefort::content {

// One generated asset: the file name under data/ ("Data Base.json") and its complete text.
struct ContentFile {
  std::string name;
  std::string text;
};

// Every table, in the order of DataSystem's accessors.
std::vector<ContentFile> GenerateAll();

// Writes every table into <outDir>/data/ (created if missing). Returns the file names written, or an
// empty list with *error set when a file cannot be written.
std::vector<std::string> WriteAll(const std::filesystem::path& outDir, std::string* error = nullptr);

}  // namespace idlefort::content
