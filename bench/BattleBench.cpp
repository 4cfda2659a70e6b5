// A late-wave battle frame: N live enemies piled around the fortress, shots in flight, every passive
// weapon on. BM_BattleFrame/N times a whole frame (behaviours, routines, tweens, triggers, targeting);
// BM_BattleTriggerWorld/N times the same scene's trigger world step alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "../tests/data/DataFixture.h"
#include "battle/BattleScene.h"
#include "battle/EnemyBase.h"
#include "battle/GamePlay.h"
#include "battle/UIGamePlay.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;
using idlefort::GameStats;

class LateWave {
public:
  explicit LateWave(int enemies) {
    engine::SetLogThreshold(engine::LogLevel::Error);
    folder_ = fs::temp_directory_path() / ("idlefort-bench-" + std::to_string(enemies) + "-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    auto tables = idlefort::test::ValidTables();
    auto stat = [&](GameStats s, float v) {
      tables["Data Base"]["Data"][std::string(idlefort::ToName(s))]["startOutput"] = v;
      tables["Data Base"]["Data"][std::string(idlefort::ToName(s))]["initialOutput"] = 0;
      tables["Data Base"]["Data"][std::string(idlefort::ToName(s))]["levelOutput"] = 0;
    };
    for (auto& [name, row] : tables["Data Base"]["Data"].items()) {
      row["openLimit"] = 0;
      row["startOutput"] = 0;
      row["initialOutput"] = 0;
      row["levelOutput"] = 0;
    }
    stat(GameStats::Health, 1e12f);
    stat(GameStats::Attack, 1);
    stat(GameStats::Attack_Range, 45);
    stat(GameStats::Attack_Speed, 12);
    stat(GameStats::Multi_Shot_Chance, 100);
    stat(GameStats::Multi_Shot_Target_Number, 4);
    stat(GameStats::Number_of_Bomb, 6);
    stat(GameStats::Bomb_Damage, 1);
    stat(GameStats::Bomb_Area, 10);
    stat(GameStats::Number_Posion_Bomb, 3);
    stat(GameStats::DMG_per_second, 1);
    stat(GameStats::Posion_Area, 10);
    stat(GameStats::Number_Frozen_Bomb, 3);
    stat(GameStats::Time_Frozen_Bomb, 1);
    stat(GameStats::Number_Trap, 8);
    stat(GameStats::Interval, 2);
    stat(GameStats::DMG_Trap, 1);
    stat(GameStats::Stun_Time_Trap, 0.2f);
    stat(GameStats::Number_of_satellites, 4);
    stat(GameStats::Satellite_DMG, 1);
    for (auto& [zone, rows] : tables["Data Wave"]["Data"].items())
      for (auto& row : rows) row["waveTime"] = 1000000;
    for (auto& [zone, kinds] : tables["Data Enemy"]["Data"].items())
      for (auto& k : kinds) k["nameSpine"] = "Enemy_Normal_1";
    idlefort::test::WriteTables(folder_, tables);
    store_ = engine::PrefStore::Open(folder_ / "prefs.db");
    engine::PrefStore::SetCurrent(store_.get());
    rt_ = std::make_unique<engine::Runtime>(11);
    auto& gm = idlefort::GameManager::Create(*rt_);
    gm.SetData(std::make_unique<idlefort::DataSystem>(folder_));
    gm.Profile().SetTutInGame(1);
    gm.Profile().SetEffect(false);
    gm.Profile().SetVibrate(false);
    rt_->scenes().Register(1, "Battle", [](engine::Runtime& r) { idlefort::BattleScene::Build(r); });
    rt_->scenes().LoadNow(1);
    for (int i = 0; i < 90; ++i) rt_->Step(1.0 / 60);  // the weapons are armed at 0.5 s
    auto* gp = idlefort::GamePlay::Instance();
    engine::Random& rng = rt_->random();
    idlefort::DataEnemyElement kind;
    kind.health = 1e9f;
    kind.speed = 0.6f;
    kind.attack = 0.001f;
    kind.nameSpine = "Enemy_Normal_1";
    for (int i = 0; i < enemies; ++i) {
      idlefort::EnemyBase* e = gm.Pooler().Spawn(*gp->prefabEnemy[idlefort::PrefabGame::Enemy]);
      e->SetupStats(kind, false, 1);
      e->gameObject().SetParent(gp->parent.Get(), false);
      const float a = rng.Range(0.0f, 6.2831853f);
      const float r = rng.Range(0.7f, 4.5f);
      e->transform().SetPosition({r * std::cos(a), r * std::sin(a), 0});
      e->MoveEnemy(gp->fortress.Get());
      gp->listEnemy.emplace_back(e);
    }
    for (int i = 0; i < 120; ++i) rt_->Step(1.0 / 60);  // piled up, shots in flight
  }
  ~LateWave() {
    rt_.reset();
    engine::PrefStore::SetCurrent(nullptr);
    store_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  engine::Runtime& rt() { return *rt_; }

private:
  fs::path folder_;
  std::unique_ptr<engine::PrefStore> store_;
  std::unique_ptr<engine::Runtime> rt_;
};

void BM_BattleFrame(benchmark::State& state) {
  LateWave scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.rt().Step(1.0 / 60);
  auto* world = scene.rt().GetModule<engine::PhysicsWorld>();
  state.counters["enemies"] = static_cast<double>(idlefort::GamePlay::Instance()->liveEnemies());
  state.counters["colliders"] = static_cast<double>(world->colliderCount());
  state.counters["touching"] = static_cast<double>(world->touchingCount());
}
BENCHMARK(BM_BattleFrame)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_BattleTriggerWorld(benchmark::State& state) {
  LateWave scene(static_cast<int>(state.range(0)));
  auto* world = scene.rt().GetModule<engine::PhysicsWorld>();
  for (auto _ : state) world->Simulate(1.0 / 60);
}
BENCHMARK(BM_BattleTriggerWorld)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
