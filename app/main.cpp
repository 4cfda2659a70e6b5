// idlefort: the executable. Parses the command line, builds the runtime and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

int RunHeadless(const idlefort::app::Options& o) {
  engine::Runtime rt(o.seed ? *o.seed : static_cast<uint64_t>(
                                            std::chrono::steady_clock::now().time_since_epoch().count()));
  idlefort::app::RegisterScenes(rt.scenes());
  if (!rt.scenes().Has(o.scene)) {
    std::fprintf(stderr, "idlefort: no scene with build index %d\n", o.scene);
    return 2;
  }
  rt.scenes().LoadNow(o.scene);
  const auto wallStart = std::chrono::steady_clock::now();
  int frames = 0;
  for (; frames < o.frames && !rt.quitRequested(); ++frames) rt.Step(engine::Clock::kFrameSeconds);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("idlefort: %d frames, scene %d (%s), %zu objects, game time %.3f s, wall %.3f s\n", frames,
              rt.scenes().activeIndex(), rt.scenes().NameOf(rt.scenes().activeIndex()).c_str(),
              rt.ObjectCount(), rt.clock().time(), wall);
  return 0;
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
  if (o.headless) return RunHeadless(o);
  std::fprintf(stderr, "idlefort: this build has no window yet; run with --headless --frames N\n");
  return 2;
}
