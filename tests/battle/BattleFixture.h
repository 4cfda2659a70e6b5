#pragma once
// A battle scene on small designer tables: a real store in a temporary folder, a seeded runtime, the
// battle scene built as the game builds it. Tests tune the tables before Start() and step frames.
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleScene.h"
#include "battle/EnemyBase.h"
#include "battle/GamePlay.h"
#include "battle/UIGamePlay.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "data/DataFixture.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefStore.h"
#include "core/TestPrefStore.h"

namespace idlefort::test {

class BattleTest : public ::testing::Test {
protected:
  BattleTest() {
    tables = ValidTables();
    // Every stat row open, every value 0 unless a test sets it: the fortress neither fires nor
    // regenerates by accident.
    for (auto& [name, row] : tables["Data Base"]["Data"].items()) {
      row["openLimit"] = 0;
      row["startOutput"] = 0;
      row["initialOutput"] = 0;
      row["levelOutput"] = 0;
    }
    SetStat(GameStats::Health, 100);
    SetStat(GameStats::Attack_Range, 40);
    SetStat(GameStats::Attack_Speed, 1);
    for (auto& [name, row] : tables["Data Lab"]["Data"].items()) row["initialOutput"] = 0;
    for (auto& [zone, kinds] : tables["Data Enemy"]["Data"].items())
      for (auto& kind : kinds) kind["nameSpine"] = "Enemy_Normal_1";  // a skin the art has
  }
  ~BattleTest() override {
    rt.reset();
    engine::PrefStore::SetCurrent(nullptr);
  }

  void SetStat(GameStats s, float value) { tables["Data Base"]["Data"][std::string(ToName(s))]["startOutput"] = value; }
  Json& WaveRow(int zone, int row) { return tables["Data Wave"]["Data"][std::to_string(zone)][static_cast<size_t>(row)]; }
  Json& EnemyKind(int zone, int kind) { return tables["Data Enemy"]["Data"][std::to_string(zone)][static_cast<size_t>(kind)]; }

  // Writes the tables, builds the battle scene (zone index `zone`) and runs its first frame.
  void Start(int zone = 0, uint64_t seed = 7) {
    WriteTables(assets.Path(), tables);
    store = engine::PrefStore::Open(assets.Path() / "prefs.db");
    ASSERT_NE(store, nullptr);
    engine::PrefStore::SetCurrent(store.get());
    rt = std::make_unique<engine::Runtime>(seed);
    gm = &GameManager::Create(*rt);
    gm->SetData(std::make_unique<DataSystem>(assets.Path()));
    gm->Zone = zone;
    gm->Profile().SetTutInGame(1);
    if (beforeStart) beforeStart(*gm);
    rt->scenes().Register(BattleScene::kBuildIndex, "Battle", [this](engine::Runtime& r) { objects = BattleScene::Build(r); });
    rt->scenes().LoadNow(BattleScene::kBuildIndex);
    gp = objects.gamePlay;
    hud = objects.hud;
    rt->Step();  // the battle starts; the first wave's spawner waits its 0 s
    rt->Step();  // and spawns the first enemy
  }

  void Seconds(double s) {
    const int frames = static_cast<int>(s * 60 + 0.5);
    for (int i = 0; i < frames; ++i) rt->Step(1.0 / 60);
  }
  int LiveEnemies() const { return static_cast<int>(gp->liveEnemies()); }

  // An enemy of the kind's template placed at a point, standing still.
  EnemyBase& PlaceEnemy(PrefabGame kind, engine::Vec2 at, float health = 10) {
    EnemyBase* e = gm->Pooler().Spawn(*gp->prefabEnemy[kind]);
    DataEnemyElement k;
    k.type = kind;
    k.health = health;
    k.nameSpine = "Enemy_Normal_1";
    e->SetupStats(k, false, 1);
    e->gameObject().SetParent(gp->parent.Get(), false);
    e->transform().SetPosition({at.x, at.y, 0});
    gp->listEnemy.emplace_back(e);
    return *e;
  }

  TempFolder assets;
  TableSet tables;
  std::unique_ptr<engine::PrefStore> store;
  std::unique_ptr<engine::Runtime> rt;
  GameManager* gm = nullptr;
  GamePlay* gp = nullptr;
  UIGamePlay* hud = nullptr;
  BattleObjects objects;
  std::function<void(GameManager&)> beforeStart;
};

}  // namespace idlefort::test
