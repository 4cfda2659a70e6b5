// idlefort: the executable. Parses the command line, builds the runtime and runs the frame loop: in a
// window, offscreen for a screenshot, or headless (no SDL at all).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/PrefsFile.h"
#include "app/Scenes.h"
#include "app/StartCheck.h"
#include "app/Services.h"
#include "battle/BattleSimulator.h"
#include "battle/GamePlay.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/App.h"
#include "engine/platform/PlayScript.h"
#include "game/ScreenDirectory.h"

namespace {

uint64_t SeedOf(const idlefort::app::Options& o) {
  return o.seed ? *o.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The player's save: the store in --data-dir, or in the player's data folder. It stays current for
// the whole run.
std::unique_ptr<engine::PrefStore> OpenSave(const idlefort::app::Options& o) {
  const std::filesystem::path dir = o.dataDir.empty() ? engine::PrefStore::DefaultDataDir() : std::filesystem::path(o.dataDir);
  auto store = engine::PrefStore::Open(dir / "prefs.db");
  if (!store) {
    std::fprintf(stderr, "idlefort: cannot open the save in %s\n", dir.string().c_str());
    return store;
  }
  if (std::string error; !o.prefsFile.empty() && !idlefort::app::ApplyPrefsFile(*store, o.prefsFile, error)) {
    std::fprintf(stderr, "idlefort: --prefs %s\n", error.c_str());
    return nullptr;
  }
  engine::PrefStore::SetCurrent(store.get());
  return store;
}

// Copies the save's write-ahead log into the store at every scene change, off the battle's frames (the
// manager does the same when the app is paused).
class SaveCheckpoints : public engine::RuntimeModule {
public:
  void OnSceneLoaded(engine::Runtime&, int) override {
    if (engine::PrefStore* store = engine::PrefStore::Current()) store->Checkpoint();
  }
};

// The runtime with every scene registered and the chosen one loaded; false when there is no such scene.
bool Prepare(engine::Runtime& rt, const idlefort::app::Options& o) {
  if (std::string error; !idlefort::app::InstallServices(rt, o, error)) {
    std::fprintf(stderr, "idlefort: --services %s\n", error.c_str());
    return false;
  }
  if (!o.language.empty() && !engine::Localization::Get().SetLanguage(o.language)) {
    std::fprintf(stderr, "idlefort: --lang %s: no texts in that language\n", o.language.c_str());
    return false;
  }
  idlefort::app::RegisterScenes(rt.scenes());
  rt.AddModule(std::make_unique<SaveCheckpoints>());
  // Taps on world objects land on what the trigger world finds under the pointer.
  engine::Input::SetWorldPicker([&rt](engine::Vec2 world) -> engine::GameObject* {
    auto* physics = rt.GetModule<engine::PhysicsWorld>();
    return physics ? physics->PickAt(world) : nullptr;
  });
  if (!rt.scenes().Has(o.scene)) {
    std::fprintf(stderr, "idlefort: no scene with build index %d\n", o.scene);
    return false;
  }
  rt.scenes().LoadNow(o.scene);
  idlefort::app::RegisterScreens();
  if (!o.open.empty()) {
    rt.Step(engine::Clock::kFrameSeconds);  // the scene starts before a dialog opens over it
    std::string error;
    if (!idlefort::ScreenDirectory::Open(rt, o.open, error)) {
      std::fprintf(stderr, "idlefort: --open %s: %s\n", o.open.c_str(), error.c_str());
      return false;
    }
  }
  return true;
}

int RunHeadless(const idlefort::app::Options& o) {
  auto save = OpenSave(o);
  if (!save) return 1;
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
  auto save = OpenSave(o);
  if (!save) return 1;
  engine::Runtime rt(SeedOf(o));
  if (!Prepare(rt, o)) return 2;
  if (o.untilWave > 0) {
    // Fast-forward without drawing: the battle plays on its own until the wave comes (or 1 hour).
    idlefort::GamePlay* gp = idlefort::GamePlay::Instance();
    if (!gp) {
      std::fprintf(stderr, "idlefort: --until-wave needs the battle scene\n");
      return 2;
    }
    rt.Step(engine::Clock::kFrameSeconds);
    // Bounded by frames, not game time: a fall holds the battle still behind the revival offer.
    constexpr int kMaxFrames = 3600 * 60;
    for (int f = 0; f < kMaxFrames && gp->bestIndex + 1 < o.untilWave; ++f) rt.Step(engine::Clock::kFrameSeconds);
    // and on into the wave, until its enemies are on the field.
    for (int f = 0; f < 30 * 60 && gp->liveEnemies() < 4; ++f) rt.Step(engine::Clock::kFrameSeconds);
  }
  const int frames = o.frames < 0 ? 1 : o.frames;
  if (!engine::App::Screenshot(rt, frames, o.screenshot)) {
    std::fprintf(stderr, "idlefort: could not write the screenshot %s\n", o.screenshot.c_str());
    return 1;
  }
  std::printf("idlefort: wrote %s (frame %d of scene %d, %s)\n", o.screenshot.c_str(), frames,
              rt.scenes().activeIndex(), rt.scenes().NameOf(rt.scenes().activeIndex()).c_str());
  return 0;
}

// Plays a scripted session: offscreen with --headless or --screenshot-dir, else in the window. Exit 0
// when the script ends or quits, 1 (and the failed line) otherwise.
int RunPlayScript(const idlefort::app::Options& o) {
  std::string error;
  auto script = engine::PlayScript::Load(o.playScript, error);
  if (!script) {
    std::fprintf(stderr, "idlefort: %s\n", error.c_str());
    return 2;
  }
  auto save = OpenSave(o);
  if (!save) return 1;
  engine::Runtime rt(SeedOf(o));
  const bool windowed = !o.headless && o.screenshotDir.empty();
  if (windowed) engine::Audio::Get().SetDevice(engine::OpenAudioDevice());
  if (!Prepare(rt, o)) return 2;
  engine::PlayScriptRunner runner(*script, o.screenshotDir);
  runner.SetOpenHook([](engine::Runtime& r, const std::string& name, std::string& why) {
    return idlefort::ScreenDirectory::Open(r, name, why);
  });
  if (engine::App::Play(rt, runner, windowed) == static_cast<int>(engine::PlayScriptRunner::Status::Failed)) {
    std::fprintf(stderr, "idlefort: %s\n", runner.failure().empty() ? "no screen could be opened" : runner.failure().c_str());
    return 1;
  }
  std::printf("idlefort: played %s (%d frames)\n", o.playScript.c_str(), runner.framesPlayed());
  return 0;
}

// The designer tables cannot be used: the error screen instead of the game, in the window or in the
// screenshot asked for. The save is never opened. Returns kExitUnusableTables once the window closes
// (or the screenshot is written).
int RunStartError(const idlefort::app::Options& o, const std::vector<std::string>& problems) {
  using idlefort::app::kStartErrorSceneIndex;
  engine::Runtime rt(SeedOf(o));
  rt.scenes().Register(kStartErrorSceneIndex, "Start error",
                       [&problems](engine::Runtime& r) { idlefort::app::BuildStartErrorScene(r, problems); });
  rt.scenes().LoadNow(kStartErrorSceneIndex);
  if (!o.screenshot.empty()) {
    if (!engine::App::Screenshot(rt, o.frames < 0 ? 1 : o.frames, o.screenshot))
      std::fprintf(stderr, "idlefort: could not write the screenshot %s\n", o.screenshot.c_str());
    return idlefort::app::kExitUnusableTables;
  }
  engine::AppConfig config;
  config.maxFrames = o.frames;
  engine::App::Run(rt, config);
  return idlefort::app::kExitUnusableTables;
}

int RunWindowed(const idlefort::app::Options& o) {
  auto save = OpenSave(o);
  if (!save) return 1;
  engine::Runtime rt(SeedOf(o));
  engine::Audio::Get().SetDevice(engine::OpenAudioDevice());
  if (!Prepare(rt, o)) return 2;
  engine::AppConfig config;
  config.maxFrames = o.frames;
  return engine::App::Run(rt, config);
}

// Every designer table under the asset root, checked before anything else runs; empty when the game can
// start. The problems are printed on stderr.
std::vector<std::string> CheckTables() {
  std::vector<std::string> problems = idlefort::app::CheckDesignerTables();
  if (!problems.empty())
    std::fprintf(stderr, "idlefort: %s", idlefort::app::UnusableTablesMessage(problems).c_str());
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "sim") {
    const auto sim = idlefort::app::ParseSimCommandLine(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!sim.error.empty()) {
      std::cerr << "idlefort: " << sim.error << '\n' << idlefort::app::SimUsageText();
      return 2;
    }
    if (!CheckTables().empty()) return idlefort::app::kExitUnusableTables;
    return idlefort::SimMain(sim.options, std::cout, std::cerr);
  }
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
  // Every asset (tables, texts, skeletons, art, sounds) comes from this one root.
  if (!o.assetsDir.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(o.assetsDir, ec)) {
      std::fprintf(stderr, "idlefort: --assets: '%s' is not a folder\n(try --help)\n", o.assetsDir.c_str());
      return 2;
    }
    engine::Assets::SetRoot(o.assetsDir);
  }
  if (const std::vector<std::string> problems = CheckTables(); !problems.empty()) {
    const bool offscreen = o.headless || (!o.playScript.empty() && !o.screenshotDir.empty());
    return offscreen ? idlefort::app::kExitUnusableTables : RunStartError(o, problems);
  }
  if (!o.playScript.empty()) return RunPlayScript(o);
  if (o.headless) return RunHeadless(o);
  if (!o.screenshot.empty()) return RunScreenshot(o);
  return RunWindowed(o);
}
