#pragma once
// The lobby scene as the game builds it, on the small designer tables of tests/data, with a real store
// in a temporary folder, a seeded runtime, the outside services' local stand-ins (on a scenario the test
// may choose) and a wall clock the test sets. Tests arrange the store through the profile before
// Start() (progress, balances, packs) and step frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "battle/BattleScene.h"
#include "core/TestPrefStore.h"
#include "data/DataFixture.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/input/InputModule.h"
#include "engine/platform/PlayScript.h"
#include "engine/prefs/PrefStore.h"
#include "engine/services/OutsideServices.h"
#include "engine/services/standin/StandIns.h"
#include "game/GameManager.h"
#include "game/LoadingController.h"
#include "game/ScreenDirectory.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyScreens.h"
#include "lobby/SetupNoti.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"
#include "services/SDKKSManager.h"

namespace idlefort::test {

// One lobby world: a test makes one per case when it walks a table.
class LobbyWorld {
public:
  LobbyWorld() {
    tables = ValidTables();
    for (auto& [zone, kinds] : tables["Data Enemy"]["Data"].items())
      for (auto& kind : kinds) kind["nameSpine"] = "Enemy_Normal_1";  // a skin the art has, for battles
  }
  ~LobbyWorld() {
    rt.reset();
    engine::PrefStore::SetCurrent(nullptr);
  }
  LobbyWorld(const LobbyWorld&) = delete;
  LobbyWorld& operator=(const LobbyWorld&) = delete;

  // The store, the runtime and the manager, before the lobby is built: tests arrange the profile here.
  void Prepare(uint64_t seed = 3) {
    if (rt) return;
    WriteTables(assets.Path(), tables);
    store = engine::PrefStore::Open(assets.Path() / "prefs.db");
    if (!store) {
      ADD_FAILURE() << "no store in " << assets.Path();
      return;
    }
    engine::PrefStore::SetCurrent(store.get());
    rt = std::make_unique<engine::Runtime>(seed);
    rt->AddModule(std::make_unique<engine::InputModule>());
    WallClock::Set([this] { return now; });
    engine::services::StandInOptions options;
    options.eventLog = assets.Path() / "analytics.jsonl";
    auto set = engine::services::StandIns::Create(*rt, scenario, options);
    standIns = set.standIns;
    engine::services::OutsideServices::Install(*rt, std::move(set));
    SDKKSManager::Create(*rt);
    gm = &GameManager::Create(*rt);
    gm->SetData(std::make_unique<DataSystem>(assets.Path()));
    // The first-battle tutorial dims the lobby of a new player: tests of the lobby's own screens start
    // with it done unless they ask for it.
    if (!firstBattleTutorial) gm->Profile().SetTutPlay();
    rt->scenes().Register(LobbyScene::kBuildIndex, "Lobby", [this](engine::Runtime& r) { o = LobbyScene::Build(r); });
    rt->scenes().Register(BattleScene::kBuildIndex, "Battle", [](engine::Runtime& r) { BattleScene::Build(r); });
    RegisterLobbyScreens();
  }

  // Builds the lobby and runs until its loading overlay has gone (every start step has run).
  void Start() {
    Prepare();
    rt->scenes().LoadNow(LobbyScene::kBuildIndex);
    rt->Step();
    WaitForOverlay();
  }
  void WaitForOverlay() {
    for (int i = 0; i < 20 * 60 && o.loading && o.loading->gameObject().activeSelf(); ++i) rt->Step(1.0 / 60);
    ASSERT_FALSE(o.loading && o.loading->gameObject().activeSelf()) << "the loading overlay stays";
  }

  void Frames(int n) {
    // Drawing changes nothing; frames between screenshots skip it (a screenshot draws its own).
    for (int i = 0; i < n; ++i) rt->Step(1.0 / 60, engine::DrawPass::Skip);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Moves the wall clock on and steps past the next once-a-second tick.
  void Pass(int64_t seconds) {
    now += seconds;
    Seconds(1.1);
  }

  GameProfile& Profile() { return gm->Profile(); }
  PlayerController& Player() { return gm->Player(); }
  // The feature tutorials marked as run and the one-time start-up pop-ups as shown, for tests of a lobby
  // past best wave 24 that nothing should cover.
  void NothingAtStart() {
    Prepare();
    for (const char* key : {"TutFactory", "Tut1Gach", "TutGacha", "TutLab", "TUT_TOWER", "ShowPopupFortresspack",
                            "ShowPopuppack1", "ShowPopupRate"})
      Profile().SetIntToName(key, 1);
  }
  void SetZone(int zone, int best, int played = 0) {
    Prepare();
    ZoneReward z;
    z.bestPlayer = best;
    z.timesPlayer = played;
    Player().SaveZoneReward(zone, z);
  }

  // Plays a script to its end through the real input path; its failure message, or "".
  std::string Play(const std::string& text) {
    std::string error;
    auto script = engine::PlayScript::Parse(text, "s.txt", error);
    if (!script) return error;
    engine::PlayScriptRunner runner(*script, {}, nullptr);
    runner.SetOpenHook([](engine::Runtime& r, const std::string& name, std::string& why) {
      return ScreenDirectory::Open(r, name, why);
    });
    for (int i = 0; i < 6000 && runner.BeforeFrame(*rt) == engine::PlayScriptRunner::Status::Running; ++i)
      rt->Step(engine::PlayScriptRunner::kFrameSeconds);
    return runner.failure();
  }

  TempFolder assets;
  TableSet tables;
  std::unique_ptr<engine::PrefStore> store;
  std::unique_ptr<engine::Runtime> rt;
  engine::services::Scenario scenario = engine::services::Scenario::Quiet();
  bool firstBattleTutorial = false;  // set before Prepare: the profile is a new player's
  engine::services::StandIns* standIns = nullptr;
  GameManager* gm = nullptr;
  LobbyScene::Objects o;
  int64_t now = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
};

class LobbyTest : public ::testing::Test, public LobbyWorld {};

}  // namespace idlefort::test
