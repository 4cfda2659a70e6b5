#pragma once
// The executable's command line: the game's options and those of `idlefort sim`. Every numeric option
// is read the same way (the whole word must be the number, within the option's range; real numbers
// must be finite), and a bad line is refused with one message naming the option and the word.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSimulator.h"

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
  // A JSON object of preference keys written into the save before the start (a prepared profile for
  // play-testing and play scripts: tests/fixtures/).
  std::string prefsFile;
};

// Ranges of the numeric options. The ceilings are far beyond any use and keep a typo from asking for
// days of work.
struct OptionLimits {
  static constexpr int kMaxFrames = 100'000'000;       // about 19 days of frames at 60 per second
  static constexpr int kMaxScene = 1000;
  static constexpr int kMaxUntilWave = 100'000;
  static constexpr double kMinSimSeconds = 0.01, kMaxSimSeconds = 10'000'000;  // game seconds; 116 days
  static constexpr float kMinSimSpeed = 0.01f, kMaxSimSpeed = 1000;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the line was understood
};

struct SimParseResult {
  SimOptions options;
  std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The words after "sim".
SimParseResult ParseSimCommandLine(const std::vector<std::string>& args);
std::string UsageText();
std::string SimUsageText();

}  // namespace idlefort::app
