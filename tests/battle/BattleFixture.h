#pragma once
// A battle scene on small designer tables: a real store in a temporary folder, a seeded runtime, the
// battle scene built as the game builds it. Tests tune the tables before Start() and step frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/BattleScene.h"
#include "battle/EnemyBase.h"
#include "battle/GamePlay.h"
#include "battle/TutorialInGame.h"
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

// Where the fixture's stat rows sit: the panel that pays for them and the unlock count that opens them.
// Every row that gates an effect needs a count of 1 or more, and the panels' rows open at different
// counts, so a rule that reads the wrong row or the wrong panel's count shows. Rows not listed gate
// nothing: they sit in the attack panel, open from the start.
struct RowPlace {
  GameStats stat;
  ETable panel;
  int openLimit;
};
inline constexpr RowPlace kRowPlaces[] = {
    {GameStats::Critical_Shot_Chance, ETable::Attack_Panel, 1},
    {GameStats::Critical_Shot_Damage, ETable::Attack_Panel, 1},
    {GameStats::Range_Damage_Bonus, ETable::Attack_Panel, 2},
    {GameStats::Multi_Shot_Chance, ETable::Attack_Panel, 3},
    {GameStats::Multi_Shot_Target_Number, ETable::Attack_Panel, 3},
    {GameStats::Double_Shot_Chance, ETable::Attack_Panel, 4},
    {GameStats::Double_Shot_Damage_Percent, ETable::Attack_Panel, 4},
    {GameStats::Bounce_shot_chance, ETable::Attack_Panel, 5},
    {GameStats::Bounce_shot_DMG, ETable::Attack_Panel, 5},
    {GameStats::Bounce_shot_target_number, ETable::Attack_Panel, 5},
    {GameStats::Slow_Chance, ETable::Attack_Panel, 6},
    {GameStats::Slow_Power, ETable::Attack_Panel, 6},
    {GameStats::Stun_Chance, ETable::Attack_Panel, 7},
    {GameStats::Stun_Time, ETable::Attack_Panel, 7},
    {GameStats::Knock_back_Chance, ETable::Attack_Panel, 8},
    {GameStats::Deadhit, ETable::Attack_Panel, 9},
    {GameStats::Damage_Resistance, ETable::Hp_Panel, 1},
    {GameStats::Shield_Hp, ETable::Hp_Panel, 2},
    {GameStats::Shield_Spawn_Time, ETable::Hp_Panel, 2},
    {GameStats::Dodge_Chance, ETable::Hp_Panel, 3},
    {GameStats::Life_steal, ETable::Hp_Panel, 4},
    {GameStats::Damage_Return_Chance, ETable::Hp_Panel, 5},
    {GameStats::Damage_Return, ETable::Hp_Panel, 5},
    {GameStats::Gold_Bonus_each_wave, ETable::Gold_Panel, 1},
    {GameStats::Gold_Bonus_each_100_kills, ETable::Gold_Panel, 2},
    {GameStats::Gold_Bonus_after_Boss_Killed, ETable::Gold_Panel, 3},
    {GameStats::Discount, ETable::Gold_Panel, 4},
};

// The fixture's player taps the wave-4 warning away in the frame it appears, as the simulator's
// player does, so a battle that passes wave 4 of zone 1 runs on at its speed.
class TapWarningAway : public engine::Cloneable<TapWarningAway> {
public:
  void LateUpdate() override {
    UIGamePlay* hud = UIGamePlay::Instance();
    TutorialInGame* tut = hud ? hud->tutorialInGame.Get() : nullptr;
    if (tut && tut->_isWarning && hud->IsPausedBy(PauseHolder::Tutorial)) tut->BtnHideNpc();
  }
};

class BattleTest : public ::testing::Test {
protected:
  BattleTest() {
    tables = ValidTables();
    // Every stat value 0 unless a test sets it: the fortress neither fires nor regenerates by accident.
    // Rows that gate an effect sit in their panel behind an unlock count of 1 or more, and every panel
    // starts with 0 unlocks, so an effect happens only once its row is opened (SetStat does).
    for (auto& [name, row] : tables["Data Base"]["Data"].items()) {
      row["openLimit"] = 0;
      row["table"] = "Attack_Panel";
      row["startOutput"] = 0;
      row["initialOutput"] = 0;
      row["levelOutput"] = 0;
    }
    for (const RowPlace& p : kRowPlaces) {
      Json& row = tables["Data Base"]["Data"][std::string(ToName(p.stat))];
      row["table"] = std::string(ToName(p.panel));
      row["openLimit"] = p.openLimit;
    }
    // One unlock offer per count, so that every openLimit can be reached.
    for (auto& [panel, offers] : tables["Data Unlock"]["Data"].items()) {
      const Json offer = offers[0];
      offers = Json::array();
      for (int i = 0; i < kMaxOpenLimit; ++i) offers.push_back(offer);
    }
    SetStat(GameStats::Health, 100);
    SetStat(GameStats::Attack_Range, 40);
    SetStat(GameStats::Attack_Speed, 1);
    for (auto& [name, row] : tables["Data Lab"]["Data"].items()) row["initialOutput"] = 0;
    for (auto& [zone, kinds] : tables["Data Enemy"]["Data"].items())
      for (auto& kind : kinds) {
        kind["nameSpine"] = "Enemy_Normal_1";  // a skin the art has
        kind["health"] = kSpawnHealth;
      }
  }
  ~BattleTest() override {
    rt.reset();
    engine::PrefStore::SetCurrent(nullptr);
  }

  // Sets a stat's value (its level-curve start) and opens its row: its panel's unlock count rises to
  // the row's openLimit, which opens the panel's earlier rows too.
  void SetStat(GameStats s, float value) {
    Json& row = tables["Data Base"]["Data"][std::string(ToName(s))];
    row["startOutput"] = value;
    int& count = unlocks[PanelOf(s)];
    count = std::max(count, OpenLimitOf(s));
  }
  // Closes a stat's row by one count: its panel's unlock count becomes the row's openLimit minus 1.
  void LockRow(GameStats s) {
    ASSERT_GT(OpenLimitOf(s), 0) << ToName(s) << " has no row to lock";
    unlocks[PanelOf(s)] = OpenLimitOf(s) - 1;
  }
  void SetLab(StatsLab s, float value) { tables["Data Lab"]["Data"][std::string(ToName(s))]["startOutput"] = value; }
  static ETable PanelOf(GameStats s) {
    for (const RowPlace& p : kRowPlaces)
      if (p.stat == s) return p.panel;
    return ETable::Attack_Panel;
  }
  static int OpenLimitOf(GameStats s) {
    for (const RowPlace& p : kRowPlaces)
      if (p.stat == s) return p.openLimit;
    return 0;
  }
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
    store->SetInt("indexAttack", unlocks[ETable::Attack_Panel]);
    store->SetInt("indexHp", unlocks[ETable::Hp_Panel]);
    store->SetInt("indexGold", unlocks[ETable::Gold_Panel]);
    store->SetInt("indexSp", unlocks[ETable::Sp_Panel]);
    if (beforeStart) beforeStart(*gm);
    rt->scenes().Register(BattleScene::kBuildIndex, "Battle", [this](engine::Runtime& r) { objects = BattleScene::Build(r); });
    rt->scenes().LoadNow(BattleScene::kBuildIndex);
    gp = objects.gamePlay;
    hud = objects.hud;
    if (tapWarningAway) rt->CreateObject("TapWarningAway").AddComponent<TapWarningAway>();
    rt->Step();  // the battle starts; the first wave's spawner waits its 0 s
    rt->Step();  // and spawns the first enemy
  }

  void Seconds(double s) {
    const int frames = static_cast<int>(s * 60 + 0.5);
    for (int i = 0; i < frames; ++i) rt->Step(1.0 / 60);
  }
  int LiveEnemies() const { return static_cast<int>(gp->liveEnemies()); }
  // Removes the wave's own enemies (no reward, no kill): the field is the test's.
  void ClearField() {
    for (auto& e : gp->listEnemy)
      if (EnemyBase* enemy = e.Get()) enemy->Die();
    gp->listEnemy.clear();
  }

  // An enemy of the kind's template placed at a point, standing still (it has no target until a test
  // sends it with MoveEnemy).
  EnemyBase& PlaceEnemy(PrefabGame kind, engine::Vec2 at, float health = kSpawnHealth) {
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

  // Health of the fixture's enemy kinds and of placed enemies: not the templates' own 10, so a rule that
  // reads the template's health where it should read the spawn health shows.
  static constexpr float kSpawnHealth = 24;
  static constexpr int kMaxOpenLimit = 9;

  TempFolder assets;
  TableSet tables;
  EnumMap<ETable, int> unlocks{};  // the profile's panel unlock counts at the start
  std::unique_ptr<engine::PrefStore> store;
  std::unique_ptr<engine::Runtime> rt;
  GameManager* gm = nullptr;
  GamePlay* gp = nullptr;
  UIGamePlay* hud = nullptr;
  BattleObjects objects;
  std::function<void(GameManager&)> beforeStart;
  bool tapWarningAway = true;  // tests of the warning clear it
};

}  // namespace idlefort::test
