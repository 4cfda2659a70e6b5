#include "app/Services.h"

#include <filesystem>

#include "app/CommandLine.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefStore.h"
#include "engine/services/OutsideServices.h"
#include "engine/services/standin/StandIns.h"
#include "game/GameManager.h"
#include "services/SDKKSManager.h"

namespace idlefort::app {
namespace {

// The root's switches chosen on the command line (per run).
struct RootSwitches {
  ServiceRootSettings settings;
};

}  // namespace

bool InstallServices(engine::Runtime& rt, const Options& o, std::string& error) {
  engine::services::Scenario scenario = engine::services::Scenario::Quiet();
  if (!o.servicesFile.empty()) {
    auto loaded = engine::services::Scenario::Load(o.servicesFile, error);
    // Nothing has been installed yet at this point, and Load has been given the caller's error
    // text to fill.
    if (!loaded) return false;
    scenario = std::move(*loaded);
  }
  const std::filesystem::path dir =
      o.dataDir.empty() ? engine::PrefStore::DefaultDataDir() : std::filesystem::path(o.dataDir);
  engine::services::StandInOptions options;
  options.eventLog = dir / "analytics.jsonl";
  engine::services::OutsideServices::Install(rt, engine::services::StandIns::Create(rt, scenario, options));
  rt.Service<RootSwitches>().settings.isTestNoAds = o.noAdsTest;
  return true;
}

void StartServiceRoot(engine::Runtime& rt) {
  if (SDKKSManager::Instance()) return;
  SDKKSManager& root = SDKKSManager::Create(rt, rt.Service<RootSwitches>().settings);
  // The manager is looked up on each call rather than captured, so the root reports LOADING until
  // there is one.
  root.currentScene = [] {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->EScene : EScene::LOADING;
  };
}

}  // namespace idlefort::app
