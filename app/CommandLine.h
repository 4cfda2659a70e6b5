#pragma once
// The executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace idlefort::app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  int frames = -1;  // -1: run until the window closes (headless needs a count)
  // The start scene: the lobby (build index 0).
  int scene = 0;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string screenshot;  // write the last frame as a PNG
  int untilWave = 0;       // before a screenshot, play the battle headless until this wave (1-based)
  std::string assetsDir;
  std::string playScript;     // play this script (a player's session) and exit with its outcome
  std::string screenshotDir;  // where the script's screenshots go (default: the current folder)
  std::string open;           // after the start scene loads, open the screen of this name
  // Outside services: the stand-ins' scenario file (empty: every service answers at once), and the
  // test switch that waives every ad.
  std::string servicesFile;
  bool noAdsTest = false;
  std::string language;  // the texts' language ("en", "vi"); default: the localisation's own
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace idlefort::app
