#pragma once
// Asset lookup by logical name. A logical name is a path below the asset root written with forward
// slashes and without its extension ("art/tower/Skin_Tower_1_lv1", "sounds/GETCOIN_1"); the caller adds
// the extension it wants. Names may come from designer data, so a name that could reach outside the root
// (a ".." part, an absolute path, a backslash, a drive letter) is refused: it is logged and reads as
// missing.
//
// Main thread only: the root is process-wide configuration.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
namespace Assets {

// The default root is the IDLEFORT_ASSETS environment variable when set and not empty, else the
// source tree's assets folder that the build compiled in (IDLEFORT_ASSET_DIR).
void SetRoot(std::filesystem::path root);
const std::filesystem::path& Root();

// True when the logical name (and the extension, which is empty or starts with '.') is safe to join to
// the root. Does not touch the file system.
bool IsSafeName(std::string_view logicalName, std::string_view extension = {});

// <root>/<logicalName><extension> when that is an existing regular file; an empty path when it is missing
// (silently: callers probe) or when the name is refused (logged).
std::filesystem::path Find(std::string_view logicalName, std::string_view extension);

// The whole file as bytes; nullopt (logged with the file and the reason) when it is missing, refused or
// unreadable.
std::optional<std::string> ReadText(std::string_view logicalName, std::string_view extension);

}  // namespace Assets
}  // namespace engine
