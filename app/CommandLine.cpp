#include "app/CommandLine.h"

#include <charconv>

namespace idlefort::app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string UsageText() {
  return "usage: idlefort [options]\n"
         "       idlefort sim --zone Z [--seconds T] [--speed X] [--seed S] [--profile FILE] [--csv FILE]\n"
         "                    [--buy none|cheapest|attack-first|balanced]\n"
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
         "  --no-ads-test        play-test without ads: no interstitial, banner or video; every reward\n"
         "                       is paid at once\n"
         "  (--scene 91 opens the ads test panel)\n"
         "  --help               show this text\n"
         "  --version            show the version\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        r.error = "--frames needs a whole number of frames, not '" + v + "'";
        return r;
      }
    } else if (a == "--scene") {
      if (!value(v)) return r;
      if (!ParseNumber(v, o.scene) || o.scene < 0) {
        r.error = "--scene needs a scene build index, not '" + v + "'";
        return r;
      }
    } else if (a == "--seed") {
      if (!value(v)) return r;
      uint64_t seed = 0;
      if (!ParseNumber(v, seed)) {
        r.error = "--seed needs a whole number, not '" + v + "'";
        return r;
      }
      o.seed = seed;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--until-wave") {
      if (!value(v)) return r;
      if (!ParseNumber(v, o.untilWave) || o.untilWave < 1) {
        r.error = "--until-wave needs a wave number from 1, not '" + v + "'";
        return r;
      }
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return r;
    } else if (a == "--play-script") {
      if (!value(o.playScript)) return r;
    } else if (a == "--screenshot-dir") {
      if (!value(o.screenshotDir)) return r;
    } else if (a == "--open") {
      if (!value(o.open)) return r;
    } else if (a == "--services") {
      if (!value(o.servicesFile)) return r;
    } else if (a == "--no-ads-test") {
      o.noAdsTest = true;
    } else if (a == "--lang") {
      if (!value(o.language)) return r;
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  if (!o.playScript.empty() && !o.screenshot.empty()) r.error = "--play-script takes its screenshots itself: leave out --screenshot";
  else if (!o.screenshotDir.empty() && o.playScript.empty()) r.error = "--screenshot-dir goes with --play-script";
  else if (o.headless && o.frames < 0 && o.playScript.empty()) r.error = "--headless needs --frames N";
  else if (o.headless && !o.screenshot.empty()) r.error = "--headless draws nothing: leave out --screenshot";
  else if (!o.screenshot.empty() && o.frames == 0) r.error = "--screenshot needs at least one frame";
  return r;
}

}  // namespace idlefort::app
