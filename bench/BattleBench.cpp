// A late-wave battle frame: N live enemies around the fortress, shots in flight, every passive weapon
// on. BM_BattleFrame/N times a whole frame (behaviours, routines, tweens, triggers, targeting);
// BM_BattleTriggerWorld/N times the same scene's trigger world step alone.
//
// The scene is stationary, as a battle is: enemies have a finite health, die of the weapons and are
// replaced by new ones walking in from the edge of the field, so the field always holds N of them and
// the routines a hit starts (poison, stuns) end with their enemy. Each run warms up for kWarmFrames
// and then times a fixed window of kTimedFrames frames, whatever the benchmark library would pick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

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

constexpr int kWarmFrames = 600;    // 10 s of game time: the first enemies have died and been replaced
constexpr int kTimedFrames = 1800;  // 30 s
constexpr float kEnemyHealth = 60;  // a few seconds under the weapons' fire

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
    kind_.health = kEnemyHealth;
    kind_.speed = 0.6f;
    kind_.attack = 0.001f;
    kind_.nameSpine = "Enemy_Normal_1";
    gp->sumEnemyWave = INT_MAX / 2;  // the kills never end the wave: the field is refilled instead
    for (int i = 0; i < enemies; ++i) {
      const float a = rng.Range(0.0f, 6.2831853f);
      gp->listEnemy.emplace_back(Send(rng.Range(0.7f, 4.5f), a));
    }
    for (int i = 0; i < kWarmFrames; ++i) Frame();
  }
  // One frame, then the dead replaced (outside any timing). Returns the frame's time in ms.
  double Frame() {
    const auto t0 = std::chrono::steady_clock::now();
    rt_->Step(1.0 / 60);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    Refill();
    return ms;
  }
  long replaced() const { return replaced_; }
  ~LateWave() {
    rt_.reset();
    engine::PrefStore::SetCurrent(nullptr);
    store_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  engine::Runtime& rt() { return *rt_; }

private:
  // A new enemy `r` units out at angle `a`, walking at the fortress.
  idlefort::EnemyBase* Send(float r, float a) {
    auto* gp = idlefort::GamePlay::Instance();
    idlefort::EnemyBase* e = idlefort::GameManager::Instance()->Pooler().Spawn(*gp->prefabEnemy[idlefort::PrefabGame::Enemy]);
    e->SetupStats(kind_, false, 1);
    e->gameObject().SetParent(gp->parent.Get(), false);
    e->transform().SetPosition({r * std::cos(a), r * std::sin(a), 0});
    e->MoveEnemy(gp->fortress.Get());
    return e;
  }
  void Refill() {
    auto* gp = idlefort::GamePlay::Instance();
    engine::Random& rng = rt_->random();
    for (auto& ref : gp->listEnemy) {
      idlefort::EnemyBase* e = ref.Get();
      if (e && e->gameObject().activeInHierarchy()) continue;
      const float r = rng.Range(4.0f, 4.5f);
      ref = engine::Ref<idlefort::EnemyBase>(Send(r, rng.Range(0.0f, 6.2831853f)));
      ++replaced_;
    }
  }

  idlefort::DataEnemyElement kind_;
  long replaced_ = 0;
  fs::path folder_;
  std::unique_ptr<engine::PrefStore> store_;
  std::unique_ptr<engine::Runtime> rt_;
};

void BM_BattleFrame(benchmark::State& state) {
  LateWave scene(static_cast<int>(state.range(0)));
  std::vector<double> ms;
  const long replacedBefore = scene.replaced();
  for (auto _ : state) {
    const double t = scene.Frame();
    state.SetIterationTime(t / 1000);
    ms.push_back(t);
  }
  auto* world = scene.rt().GetModule<engine::PhysicsWorld>();
  const auto mean = [&](size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += ms[i];
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
  };
  const size_t n = ms.size();
  state.counters["first_quarter_ms"] = mean(0, n / 4);   // with the last quarter: flat over time?
  state.counters["last_quarter_ms"] = mean(n - n / 4, n);
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[n / 2];
  state.counters["p90_ms"] = ms[n * 9 / 10];
  state.counters["enemies"] = static_cast<double>(idlefort::GamePlay::Instance()->liveEnemies());
  state.counters["replaced_per_s"] = static_cast<double>(scene.replaced() - replacedBefore) / (static_cast<double>(n) / 60);
  state.counters["routines"] = static_cast<double>(scene.rt().routines().RunningCount());
  state.counters["objects"] = static_cast<double>(scene.rt().ObjectCount());
  state.counters["colliders"] = static_cast<double>(world->colliderCount());
  state.counters["contacts"] = static_cast<double>(world->touchingCount());
}
BENCHMARK(BM_BattleFrame)->Arg(200)->Arg(1000)->Arg(5000)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BattleTriggerWorld(benchmark::State& state) {
  LateWave scene(static_cast<int>(state.range(0)));
  auto* world = scene.rt().GetModule<engine::PhysicsWorld>();
  for (auto _ : state) world->Simulate(1.0 / 60);
}
BENCHMARK(BM_BattleTriggerWorld)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
