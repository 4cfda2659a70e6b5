/*
 * Turns the words of a command line into option structs, with one parser for the game and one for
 * `sim`. Both run the same loop: a Words cursor steps to the next option, a chain of comparisons
 * picks the field, and the cursor consumes the value that follows. The cursor writes its message
 * straight into the result's `error`, so a failed read ends the loop with the result complete. The
 * game's parser checks combinations of options after the loop, so their order on the line does not
 * matter to those checks.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace idlefort::app {
namespace {

// The text of a number for messages: whole numbers without a fraction.
template <class T>
std::string NumberText(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    char buffer[64];
    // Fixed format without a precision gives the shortest digits that read back to the same value:
    // 0.01f becomes 0.01 and 1000 has no fraction, where to_string would print 0.010000. A value
    // too long for the buffer falls back to to_string.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(v);
  } else {
    return std::to_string(v);
  }
}

// Walks the words of one command line. Each Take* reads the value of the option just seen; on a bad or
// missing value it sets `error` (once) and answers false.
class Words {
public:
  Words(const std::vector<std::string>& args, std::string& error) : args_(args), error_(error) {}

  bool Next() {
    // The index starts one below zero in unsigned arithmetic, so the first step wraps to 0; an
    // empty line ends here at once.
    if (++at_ >= args_.size()) return false;
    option_ = args_[at_];
    return true;
  }
  const std::string& Option() const { return option_; }

  bool TakeText(std::string& out) {
    // The next word is taken as the value whatever it looks like, so `--lang --help` asks for a
    // language called --help.
    if (at_ + 1 >= args_.size()) return Fail(Option() + " needs a value");
    out = args_[++at_];
    return true;
  }

  // A number within [lo, hi]. `what` names the value in the message ("a wave number").
  template <class T>
  bool TakeNumber(T& out, T lo, T hi, std::string_view what) {
    std::string text;
    if (!TakeText(text)) return false;
    // from_chars takes no leading blank or plus sign, and no minus for an unsigned type. `12x`
    // leaves ptr at the x and 99999999999 overflows an int with an error code, so both fail. `out`
    // keeps its old value on failure.
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    bool ok = !text.empty() && ec == std::errc() && ptr == end;
    // from_chars accepts nan and inf for real types. A nan would pass the range test below, since
    // both comparisons are false for it.
    if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
    if (!ok || value < lo || value > hi)
      return Fail(Option() + " needs " + std::string(what) + " from " + NumberText(lo) + " to " + NumberText(hi) +
                  ", not '" + text + "'");
    out = value;
    return true;
  }

  // A folder that may not exist yet, but must not be a file.
  bool TakeFolder(std::string& out) {
    if (!TakeText(out)) return false;
    std::error_code ec;
    // The error_code form reports a missing path as a status instead of throwing, so a folder
    // still to be created passes.
    const std::filesystem::file_status status = std::filesystem::status(out, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
      return Fail(Option() + " " + out + " is a file, not a folder");
    return true;
  }

  bool Fail(std::string message) {
    // The first message stays and the answer is always false, so callers can return the call
    // itself.
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

private:
  const std::vector<std::string>& args_;
  std::string& error_;
  size_t at_ = static_cast<size_t>(-1);
  std::string option_;
};

// All bits set, 18446744073709551615: the range test then refuses no seed, and a larger number
// already fails in from_chars.
constexpr uint64_t kMaxSeed = ~uint64_t{0};

}  // namespace

// Kept by hand: an option added to ParseCommandLine needs its own line here, and the sim synopsis
// repeats the one in SimUsageText.
std::string UsageText() {
  return "usage: idlefort [options]\n"
         "       idlefort sim --zone Z [--seconds T] [--speed X] [--seed S] [--profile FILE] [--csv FILE]\n"
         "                    [--buy none|cheapest|attack-first|balanced] [--skills]\n"
         "                    [--data-dir DIR]   (a headless battle; prints one JSON line)\n"
         "\n"
         "Starts the game in a window (540 x 960, resizable; F11 toggles full screen). Options:\n"
         "  --headless           run the game loop without a window (needs --frames)\n"
         "  --frames N           stop after N frames (with --screenshot: the frame written, default 1)\n"
         "  --scene I            start in the scene with build index I (default 0, the lobby; 1 is the battle)\n"
         "  --seed S             seed the random source (default: from the clock)\n"
         "  --data-dir DIR       keep the player's save in DIR (default: the XDG data folder)\n"
         "  --screenshot FILE    render N frames of 1/60 s offscreen (720 x 1280) and write the last\n"
         "                       to FILE as a PNG\n"
         "  --until-wave N       with --screenshot of the battle: play headless up to wave N first\n"
         "  --assets DIR         read every asset from DIR: designer tables, texts, skeletons,\n"
         "                       art and sounds\n"
         "  --play-script FILE   play a scripted session (tests/scripts/); exits 1 naming the failed line.\n"
         "                       Offscreen with --headless or --screenshot-dir, else in the window\n"
         "  --screenshot-dir DIR where the script's screenshots go (default: the current folder)\n"
         "  --open NAME          open a screen or dialog by name once the start scene is loaded\n"
         "  --services FILE      play the outside services (ads, consent, analytics, remote values) from\n"
         "                       the scenario FILE (docs/services.md); default: all answer at once\n"
         "  --lang LANG          show the texts in LANG (en, vi)\n"
         "  --prefs FILE         write the preference keys of the JSON object in FILE into the save\n"
         "                       before the start (numbers as int or float, texts and records as text)\n"
         "  --no-ads-test        play-test without ads: no interstitial, banner or video; every reward\n"
         "                       is paid at once\n"
         "  (--scene 91 opens the ads test panel)\n"
         "  --help               show this text\n"
         "  --version            show the version\n";
}

std::string SimUsageText() {
  return "usage: idlefort sim --zone Z [--seconds T] [--speed X] [--seed S] [--profile FILE] [--csv FILE] "
         "[--data-dir DIR]\n"
         "                    [--buy none|cheapest|attack-first|balanced] [--skills]\n";
}

// Stops at the first bad word and leaves the options read so far in the result, so `error` has to
// be checked before they are used. A repeated option overwrites its earlier value, and --help does
// not end the parse: a bad word after it is still refused.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  Words w(args, r.error);
  while (w.Next()) {
    const std::string& a = w.Option();
    bool ok = true;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      // 0 is the lowest count that can be typed, which keeps the default -1 as the sign that none
      // was given; the checks after the loop rely on this.
      ok = w.TakeNumber(o.frames, 0, OptionLimits::kMaxFrames, "a whole number of frames");
    } else if (a == "--scene") {
      ok = w.TakeNumber(o.scene, 0, OptionLimits::kMaxScene, "a scene build index");
    } else if (a == "--seed") {
      // TakeNumber needs one type for the target and both limits, and the field is an optional, so
      // the number goes through a plain uint64_t.
      uint64_t seed = 0;
      ok = w.TakeNumber(seed, uint64_t{0}, kMaxSeed, "a whole number");
      o.seed = seed;
    } else if (a == "--data-dir") {
      ok = w.TakeFolder(o.dataDir);
    } else if (a == "--screenshot") {
      ok = w.TakeText(o.screenshot);
    } else if (a == "--until-wave") {
      ok = w.TakeNumber(o.untilWave, 1, OptionLimits::kMaxUntilWave, "a wave number");
    } else if (a == "--assets") {
      ok = w.TakeText(o.assetsDir);
    } else if (a == "--play-script") {
      ok = w.TakeText(o.playScript);
    } else if (a == "--screenshot-dir") {
      ok = w.TakeText(o.screenshotDir);
    } else if (a == "--open") {
      ok = w.TakeText(o.open);
    } else if (a == "--services") {
      ok = w.TakeText(o.servicesFile);
    } else if (a == "--no-ads-test") {
      o.noAdsTest = true;
    } else if (a == "--lang") {
      ok = w.TakeText(o.language);
    } else if (a == "--prefs") {
      ok = w.TakeText(o.prefsFile);
    } else {
      ok = w.Fail("unknown option '" + a + "'");
    }
    if (!ok) return r;
  }
  // The first broken rule gives the message. With `--headless --screenshot a.png` that is the
  // missing --frames; add `--frames 5` and the next check refuses the screenshot instead. For
  // --screenshot alone a typed count of 0 is refused, while the absent -1 passes.
  if (!o.playScript.empty() && !o.screenshot.empty()) r.error = "--play-script takes its screenshots itself: leave out --screenshot";
  else if (!o.screenshotDir.empty() && o.playScript.empty()) r.error = "--screenshot-dir goes with --play-script";
  else if (o.headless && o.frames < 0 && o.playScript.empty()) r.error = "--headless needs --frames N";
  else if (o.headless && !o.screenshot.empty()) r.error = "--headless draws nothing: leave out --screenshot";
  else if (!o.screenshot.empty() && o.frames == 0) r.error = "--screenshot needs at least one frame";
  return r;
}

SimParseResult ParseSimCommandLine(const std::vector<std::string>& args) {
  SimParseResult r;
  SimOptions& o = r.options;
  Words w(args, r.error);
  while (w.Next()) {
    const std::string& a = w.Option();
    bool ok = true;
    if (a == "--zone") {
      ok = w.TakeNumber(o.zone, 1, 9, "a zone number");
    } else if (a == "--seconds") {
      ok = w.TakeNumber(o.seconds, OptionLimits::kMinSimSeconds, OptionLimits::kMaxSimSeconds, "game seconds");
    } else if (a == "--speed") {
      float speed = 1;
      ok = w.TakeNumber(speed, OptionLimits::kMinSimSpeed, OptionLimits::kMaxSimSpeed, "a speed step");
      o.speed = speed;
    } else if (a == "--seed") {
      ok = w.TakeNumber(o.seed, uint64_t{0}, kMaxSeed, "a whole number");
    } else if (a == "--profile") {
      ok = w.TakeText(o.profile);
    } else if (a == "--csv") {
      ok = w.TakeText(o.csv);
    } else if (a == "--data-dir") {
      ok = w.TakeFolder(o.dataDir);
    } else if (a == "--skills") {
      o.skills = true;
    } else if (a == "--buy") {
      std::string policy;
      ok = w.TakeText(policy);
      bool known = false;
      // The spelling comes from BuyPolicyName, but this list and the message below are separate: a
      // new policy is refused until it is added here.
      for (BuyPolicy p : {BuyPolicy::None, BuyPolicy::Cheapest, BuyPolicy::AttackFirst, BuyPolicy::Balanced}) {
        if (policy == BuyPolicyName(p)) {
          o.buy = p;
          known = true;
        }
      }
      if (ok && !known) ok = w.Fail("sim: --buy takes none, cheapest, attack-first or balanced, not '" + policy + "'");
    } else {
      ok = w.Fail("sim: unknown option '" + a + "'");
    }
    if (!ok) return r;
  }
  return r;
}

}  // namespace idlefort::app
