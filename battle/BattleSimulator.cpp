#include "battle/BattleSimulator.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <sstream>

#include "battle/BattleScene.h"
#include "battle/BulletBase.h"
#include "battle/EnemyBase.h"
#include "battle/GamePlay.h"
#include "battle/UIGamePlay.h"
#include "core/EnumNames.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "engine/core/Tween.h"
#include "data/DataEvent.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "data/TowerData.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefStore.h"

namespace fs = std::filesystem;

namespace idlefort {
namespace {

// A temporary folder removed on scope exit (unless kept).
class Folder {
public:
  explicit Folder(const std::string& named) {
    if (!named.empty()) {
      path_ = named;
      keep_ = true;
    } else {
      std::random_device rd;
      path_ = fs::temp_directory_path() / ("idlefort-sim-" + std::to_string(rd()) + std::to_string(rd()));
    }
    std::error_code ec;
    fs::create_directories(path_, ec);
  }
  ~Folder() {
    if (keep_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

private:
  fs::path path_;
  bool keep_ = false;
};

bool IsSqliteFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  return in.gcount() == 16 && std::string(head, 15) == "SQLite format 3";
}

template <class E>
bool ReadLevels(const nlohmann::json& j, const char* member, EnumMap<E, int>& out, std::string& error) {
  if (!j.contains(member)) return true;
  if (!j[member].is_object()) {
    error = std::string("profile: \"") + member + "\" must be an object";
    return false;
  }
  for (auto it = j[member].begin(); it != j[member].end(); ++it) {
    auto key = FromName<E>(it.key());
    if (!key || !it.value().is_number_integer() || it.value().get<int>() < 0) {
      error = std::string("profile: \"") + member + "\": bad entry \"" + it.key() + "\"";
      return false;
    }
    out[*key] = it.value().get<int>();
  }
  return true;
}

struct ProfileJson {
  EnumMap<GameStats, int> stats{};
  EnumMap<StatsLab, int> lab{};
  EnumMap<GameStats, float> equipment{};
  int panels[4] = {0, 0, 0, 0};
  int tower = 0, star = 0, towerLevel = 0;
};

// {"stats": {"Attack": 10, ...}, "lab": {"Game_Speed": 2, ...}, "equipment": {"Attack": 25.0, ...},
//  "panels": {"attack": 1, "hp": 0, "gold": 0, "sp": 0}, "tower": 0, "star": 0, "towerLevel": 0}
bool ReadProfileJson(const fs::path& file, ProfileJson& p, std::string& error) {
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "profile " + file.string() + ": not a store file nor a JSON object";
    return false;
  }
  if (!ReadLevels<GameStats>(j, "stats", p.stats, error) || !ReadLevels<StatsLab>(j, "lab", p.lab, error)) return false;
  if (j.contains("equipment")) {
    for (auto it = j["equipment"].begin(); it != j["equipment"].end(); ++it) {
      auto key = FromName<GameStats>(it.key());
      if (!key || !it.value().is_number()) {
        error = "profile: \"equipment\": bad entry \"" + it.key() + "\"";
        return false;
      }
      p.equipment[*key] = it.value().get<float>();
    }
  }
  if (j.contains("panels")) {
    const char* names[4] = {"attack", "hp", "gold", "sp"};
    for (int i = 0; i < 4; ++i) p.panels[i] = j["panels"].value(names[i], 0);
  }
  p.tower = j.value("tower", 0);
  p.star = j.value("star", 0);
  p.towerLevel = j.value("towerLevel", 0);
  return true;
}

int CountShots(const engine::GameObject* container) {
  int n = 0;
  if (!container) return 0;
  for (const engine::GameObject* c : container->children()) {
    if (c->activeSelf() && c->GetComponent<BulletBase>()) ++n;
  }
  return n;
}

}  // namespace

std::string SimResult::ToJson() const {
  nlohmann::ordered_json j;
  j["zone"] = zone;
  j["seed"] = seed;
  j["waves"] = waves;
  j["kills"] = kills;
  j["bosses"] = bosses;
  j["brains"] = brains;
  j["gold"] = gold;
  j["game_seconds"] = std::round(gameSeconds * 1000) / 1000;
  j["wall_seconds"] = std::round(wallSeconds * 1000) / 1000;
  j["peak_enemies"] = peakEnemies;
  j["peak_shots"] = peakShots;
  j["fell"] = fell;
  return j.dump();
}

std::optional<SimResult> RunSimulation(const SimOptions& o, std::string& error) {
  if (o.zone < 1 || o.zone > 9) {
    error = "--zone must be a zone number from 1 to 9";
    return std::nullopt;
  }
  Folder folder(o.dataDir);
  const fs::path storeFile = folder.path() / "prefs.db";
  ProfileJson levels;
  bool haveLevels = false;
  if (!o.profile.empty()) {
    if (!fs::exists(o.profile)) {
      error = "profile " + o.profile + " does not exist";
      return std::nullopt;
    }
    if (IsSqliteFile(o.profile)) {
      std::error_code ec;
      fs::copy_file(o.profile, storeFile, fs::copy_options::overwrite_existing, ec);  // the original stays untouched
      if (ec) {
        error = "cannot copy profile: " + ec.message();
        return std::nullopt;
      }
    } else {
      if (!ReadProfileJson(o.profile, levels, error)) return std::nullopt;
      haveLevels = true;
    }
  }
  auto store = engine::PrefStore::Open(storeFile);
  if (!store) {
    error = "cannot open a store in " + folder.path().string();
    return std::nullopt;
  }
  engine::PrefStore::SetCurrent(store.get());

  SimResult result;
  result.zone = o.zone;
  result.seed = o.seed;
  {
    engine::Runtime rt(o.seed);
    rt.scenes().Register(BattleScene::kBuildIndex, "Battle", [](engine::Runtime& r) { BattleScene::Build(r); });
    // The manager first, so the levels can be written before the battle starts.
    GameManager& gm = GameManager::Create(rt);
    gm.Zone = o.zone - 1;
    GameProfile& profile = gm.Profile();
    if (haveLevels) {
      gm.Player().playerInfo.player = levels.stats;
      gm.Player().SavePlayer();
      gm.Player().PlayerLab.player = levels.lab;
      gm.Player().SavePlayerLab();
      for (int i = 0; i < levels.panels[0]; ++i) profile.SetIndexAttack();
      for (int i = 0; i < levels.panels[1]; ++i) profile.SetIndexHp();
      for (int i = 0; i < levels.panels[2]; ++i) profile.SetIndexGold();
      for (int i = 0; i < levels.panels[3]; ++i) profile.SetIndexSp();
      profile.SetSelectTower(levels.tower);
      if (levels.tower >= 0 && levels.tower < EnumCount<ETower>) {
        TowerModel model;
        model.star = levels.star;
        model.indexLevelTower = levels.towerLevel;
        gm.Event().TowerData().SaveModel(model, static_cast<ETower>(levels.tower));
      }
    }
    // The tutorial would pause the first battle; a simulated player has seen it.
    profile.SetTutInGame(1);
    if (o.speed) profile.SetTimeScale(*o.speed);
    else profile.SetTimeScale(GameProfile::kMaxTimeScale);  // lowered to the lab's highest step by the HUD

    rt.scenes().LoadNow(BattleScene::kBuildIndex);
    GamePlay* gp = GamePlay::Instance();
    UIGamePlay* hud = UIGamePlay::Instance();
    if (!gp || !hud) {
      error = "the battle scene did not build";
      engine::PrefStore::SetCurrent(nullptr);
      return std::nullopt;
    }
    if (haveLevels) gp->dataGacha = levels.equipment;
    const int goldAtStart = profile.GetGold();
    engine::GameObject* container = gp->parent.Get();

    const auto wallStart = std::chrono::steady_clock::now();
    rt.Step(engine::Clock::kFrameSeconds);
    if (o.speed) {
      hud->timeScaleX = *o.speed;  // a designer's run may go past the lab's limit
      hud->SetTimeScaleGame();
    }
    const int brainsAtStart = hud->sliver;
    int lastWave = gp->indexWave;
    while (rt.clock().time() < o.seconds && !hud->isGameOver) {
      rt.Step(engine::Clock::kFrameSeconds);
      const int live = static_cast<int>(gp->liveEnemies());
      result.peakEnemies = std::max(result.peakEnemies, live);
      result.peakShots = std::max(result.peakShots, CountShots(container));
      if (gp->indexWave != lastWave && !hud->isGameOver) {
        lastWave = gp->indexWave;
        result.rows.push_back({gp->indexWave, rt.clock().time(), gp->enemyKill, gp->hpFortress, live});
      }
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    result.gameSeconds = rt.clock().time();
    result.fell = hud->isGameOver;
    result.waves = gp->bestIndex + 1;
    result.kills = gp->enemyKill;
    result.bosses = gp->bossKill;
    result.brains = hud->sliver - brainsAtStart;
    result.gold = profile.GetGold() - goldAtStart;
    rt.tweens().KillAll();
  }
  engine::PrefStore::SetCurrent(nullptr);
  store.reset();
  if (!o.csv.empty()) {
    std::ofstream csv(o.csv);
    if (!csv) {
      error = "cannot write " + o.csv;
      return std::nullopt;
    }
    csv << "wave,time,kills,health,live_enemies\n";
    for (const SimWaveRow& r : result.rows) {
      csv << r.wave << ',' << r.time << ',' << r.kills << ',' << r.health << ',' << r.liveEnemies << '\n';
    }
  }
  return result;
}

bool ParseSimArguments(const std::vector<std::string>& args, SimOptions& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    try {
      if (a == "--zone") {
        const std::string* v = value();
        if (!v) return false;
        size_t used = 0;
        out.zone = std::stoi(*v, &used);
        if (used != v->size()) throw std::invalid_argument(*v);
      } else if (a == "--seconds") {
        const std::string* v = value();
        if (!v) return false;
        out.seconds = std::stod(*v);
        if (out.seconds <= 0) throw std::invalid_argument(*v);
      } else if (a == "--speed") {
        const std::string* v = value();
        if (!v) return false;
        out.speed = std::stof(*v);
        if (*out.speed <= 0) throw std::invalid_argument(*v);
      } else if (a == "--seed") {
        const std::string* v = value();
        if (!v) return false;
        out.seed = std::stoull(*v);
      } else if (a == "--profile") {
        const std::string* v = value();
        if (!v) return false;
        out.profile = *v;
      } else if (a == "--csv") {
        const std::string* v = value();
        if (!v) return false;
        out.csv = *v;
      } else if (a == "--data-dir") {
        const std::string* v = value();
        if (!v) return false;
        out.dataDir = *v;
      } else {
        error = "sim: unknown option '" + a + "'";
        return false;
      }
    } catch (const std::exception&) {
      error = "sim: bad value for " + a;
      return false;
    }
  }
  return true;
}

int SimMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  SimOptions options;
  std::string error;
  if (!ParseSimArguments(args, options, error)) {
    err << "idlefort: " << error << "\nusage: idlefort sim --zone Z [--seconds T] [--speed X] [--seed S] "
                                    "[--profile FILE] [--csv FILE] [--data-dir DIR]\n";
    return 2;
  }
  auto result = RunSimulation(options, error);
  if (!result) {
    err << "idlefort: " << error << '\n';
    return 1;
  }
  out << result->ToJson() << '\n';
  return 0;
}

}  // namespace idlefort
