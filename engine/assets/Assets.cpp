/*
 * Turns logical names into paths below one process-wide root and reads the files there. Find and
 * ReadText both go through Join, which runs the name rules before a path is built, so a refused
 * name never reaches the file system. Both give an empty result on failure, but only ReadText logs
 * a missing file.
 */
#include "engine/assets/Assets.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace Assets {
namespace {

std::filesystem::path DefaultRoot() {
  if (const char* env = std::getenv("IDLEFORT_ASSETS"); env && *env) return env;
#ifdef IDLEFORT_ASSET_DIR
  return IDLEFORT_ASSET_DIR;
#else
  return "assets";
#endif
}

std::filesystem::path& RootSlot() {
  // Built on first use, so the environment variable is read once and a later change to it has no
  // effect.
  static std::filesystem::path root = DefaultRoot();
  return root;
}

// A refusal reason, or nullptr when the name is fine.
const char* Refusal(std::string_view name, std::string_view extension) {
  if (name.empty()) return "empty name";
  for (char c : name) {
    if (c == '\\') return "backslash";
    if (c == ':') return "drive or stream separator";
    if (c == '\0') return "NUL character";
  }
  if (name.front() == '/') return "absolute path";
  if (!extension.empty()) {
    if (extension.front() != '.') return "extension without a leading dot";
    // The extension is joined to the name as plain text, so a slash in it would add a path part
    // that the loop below never sees.
    if (extension.find_first_of("/\\:") != std::string_view::npos || extension == "." || extension == "..")
      return "bad extension";
  }
  // Every part between slashes must be a real name: no "..", no ".", no empty part.
  size_t start = 0;
  // The bound includes the end of the name so that a trailing slash is caught: for "a/" the second
  // pass starts at 2, finds an empty part and refuses it.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty()) return "empty path part";
    if (part == "..") return "parent reference";
    if (part == ".") return "dot path part";
    start = end + 1;
  }
  return nullptr;
}

}  // namespace

void SetRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

const std::filesystem::path& Root() { return RootSlot(); }

bool IsSafeName(std::string_view logicalName, std::string_view extension) {
  return Refusal(logicalName, extension) == nullptr;
}

namespace {

// The joined path for a safe name, or empty (logged) for a refused one.
std::filesystem::path Join(std::string_view logicalName, std::string_view extension) {
  if (const char* why = Refusal(logicalName, extension)) {
    LogError("Assets: refused name \"" + std::string(logicalName) + std::string(extension) + "\": " + why);
    return {};
  }
  std::string relative(logicalName);
  relative += extension;
  return Root() / std::filesystem::path(relative);
}

}  // namespace

std::filesystem::path Find(std::string_view logicalName, std::string_view extension) {
  std::filesystem::path path = Join(logicalName, extension);
  if (path.empty()) return {};
  std::error_code ec;
  // With the error code passed in, a file system failure reads as not found instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  return path;
}

std::optional<std::string> ReadText(std::string_view logicalName, std::string_view extension) {
  std::filesystem::path path = Join(logicalName, extension);
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    LogError("Assets: missing " + path.string());
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogError("Assets: cannot open " + path.string());
    return std::nullopt;
  }
  std::string text;
  // The last read usually falls short and fails, yet its bytes still count: a 10,000-byte file
  // arrives as 8192 and then 1808.
  char buffer[8192];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, static_cast<size_t>(in.gcount()));
  // Reaching the end of the file does not set the bad state, so this catches real read errors
  // only.
  if (in.bad()) {
    LogError("Assets: cannot read " + path.string());
    return std::nullopt;
  }
  return text;
}

}  // namespace Assets
}  // namespace engine
