// idlefort: the executable. Parses the command line, builds the runtime and runs the frame loop: in a
// window, offscreen for a screenshot, or headless (no SDL at all).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/App.h"

namespace {

uint64_t SeedOf(const idlefort::app::Options& o) {
  return o.seed ? *o.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The runtime with every scene registered and the chosen one loaded; false when there is no such scene.
bool Prepare(engine::Runtime& rt, const idlefort::app::Options& o) {
  idlefort::app::RegisterScenes(rt.scenes());
  if (!rt.scenes().Has(o.scene)) {
    std::fprintf(stderr, "idlefort: no scene with build index %d\n", o.scene);
    return false;
  }
  rt.scenes().LoadNow(o.scene);
  return true;
}

int RunHeadless(const idlefort::app::Options& o) {
  engine::Runtime rt(SeedOf(o));
  if (!Prepare(rt, o)) return 2;
  const auto wallStart = std::chrono::steady_clock::now();
  int frames = 0;
  for (; frames < o.frames && !rt.quitRequested(); ++frames) rt.Step(engine::Clock::kFrameSeconds);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("idlefort: %d frames, scene %d (%s), %zu objects, game time %.3f s, wall %.3f s\n", frames,
              rt.scenes().activeIndex(), rt.scenes().NameOf(rt.scenes().activeIndex()).c_str(),
              rt.ObjectCount(), rt.clock().time(), wall);
  return 0;
}

int RunScreenshot(const idlefort::app::Options& o) {
  engine::Runtime rt(SeedOf(o));
  if (!Prepare(rt, o)) return 2;
  const int frames = o.frames < 0 ? 1 : o.frames;
  if (!engine::App::Screenshot(rt, frames, o.screenshot)) {
    std::fprintf(stderr, "idlefort: could not write the screenshot %s\n", o.screenshot.c_str());
    return 1;
  }
  std::printf("idlefort: wrote %s (frame %d of scene %d, %s)\n", o.screenshot.c_str(), frames,
              rt.scenes().activeIndex(), rt.scenes().NameOf(rt.scenes().activeIndex()).c_str());
  return 0;
}

int RunWindowed(const idlefort::app::Options& o) {
  engine::Runtime rt(SeedOf(o));
  if (!Prepare(rt, o)) return 2;
  engine::AppConfig config;
  config.maxFrames = o.frames;
  return engine::App::Run(rt, config);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = idlefort::app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "idlefort: %s\n(try --help)\n", parsed.error.c_str());
    return 2;
  }
  const auto& o = parsed.options;
  if (o.help) {
    std::fputs(idlefort::app::UsageText().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("idlefort %s\n", IDLEFORT_VERSION);
    return 0;
  }
  if (!o.assetsDir.empty()) engine::Assets::SetRoot(o.assetsDir);
  if (o.headless) return RunHeadless(o);
  if (!o.screenshot.empty()) return RunScreenshot(o);
  return RunWindowed(o);
}
