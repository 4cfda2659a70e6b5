/*
 * Plays one battle in fixed frame steps with a simulated player and reports the outcome as a JSON
 * line and, if asked, a table of waves. RunSimulation prepares a folder with a preference store,
 * applies an optional profile, builds the scene and steps it until time runs out or the fortress
 * falls. After each step it dismisses the tutorial warning, uses the skill and lets Buyer press
 * the upgrade buttons, then samples the counters. The current store, the manager and the battle's
 * instances are global, so the order matters: store, manager, levels, scene. SimMain turns the
 * result or the error into output and an exit code.
 */
#include "battle/BattleSimulator.h"

#include <algorithm>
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
#include "battle/ItemStatsController.h"
#include "battle/TutorialInGame.h"
#include "battle/UIGamePlay.h"
#include "core/EnumNames.h"
#include "core/JsonFields.h"
#include "game/GameManager.h"
#include "core/PoolerController.h"
#include "engine/core/Tween.h"
#include "data/DataEvent.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "data/PlayerGacha.h"
#include "data/PlayerRecords.h"
#include "data/RecordFields.h"
#include "data/TowerData.h"
#include "battle/SkillTower.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"

namespace fs = std::filesystem;

namespace idlefort {
namespace {

// A temporary folder removed on scope exit (unless kept).
class Folder {
public:
  // A named folder is kept after the run; an empty name gives a random one under the system's
  // temporary folder, so that runs side by side do not share a store. A failed creation is not
  // reported here and shows up when the store cannot be opened.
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
    // The error-code form is used because an exception must not leave a destructor; a folder that
    // cannot be removed stays behind.
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

private:
  fs::path path_;
  bool keep_ = false;
};

// Compares the 15 visible characters of the SQLite header, although 16 bytes must be readable. A
// shorter or unreadable file gives false, and RunSimulation then reads it as JSON.
bool IsSqliteFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  return in.gcount() == 16 && std::string(head, 15) == "SQLite format 3";
}

// Enemies and shots share the container, so the component tells them apart. Inactive children are
// not counted, and only direct children are examined.
int CountShots(const engine::GameObject* container) {
  int n = 0;
  if (!container) return 0;
  for (const engine::GameObject* c : container->children()) {
    if (c->activeSelf() && c->GetComponent<BulletBase>()) ++n;
  }
  return n;
}

// The simulated player: every quarter second of game time it looks at the rows and buys what its policy
// picks, through the rows' own buttons (the panel's tab first, then the row's buy button), as a tap
// would.
class Buyer {
public:
  explicit Buyer(BuyPolicy policy) : policy_(policy) {}

  // Buys while the policy finds something to pay for now; returns the levels bought.
  int Buy(UIGamePlay& hud) {
    int bought = 0;
    // The bound matters for rows that cost nothing: they never exhaust the balance, so without it
    // the loop could run on.
    for (int guard = 0; guard < kMaxPerLook; ++guard) {
      ItemStatsController* row = Pick(hud);
      // Pick may return a row that is too dear. Buying then stops until a later look, so the
      // player saves up for that row instead of settling for another.
      if (!row || row->coin > static_cast<float>(hud.sliver)) break;
      engine::Button* button = row->btn.Get();
      if (!button) break;
      hud.BtnGetStats(static_cast<int>(row->_data.table));
      const int before = hud.sliver;
      button->Press();
      // An unchanged balance means the press bought nothing, and trying again would pick the same
      // row. A free row is exempt because its purchase leaves the balance unchanged as well.
      if (hud.sliver == before && row->coin > 0) break;  // the button refused
      ++bought;
      // Flipped after every purchase and kept between looks, but only the Balanced policy reads
      // it.
      turn_ = 1 - turn_;
    }
    return bought;
  }

  static constexpr double kLookSeconds = 0.25;

private:
  static constexpr int kMaxPerLook = 20;

  // Ignores the balance, so the result may be unaffordable. On equal prices the row earlier in
  // listButton wins, because only a strictly lower price replaces the best. Returns null when
  // every row of the given panels is capped.
  ItemStatsController* Cheapest(UIGamePlay& hud, std::initializer_list<ETable> panels) const {
    ItemStatsController* best = nullptr;
    for (auto& ref : hud.listButton) {
      ItemStatsController* row = ref.Get();
      if (!row || row->IsCapped()) continue;
      if (std::find(panels.begin(), panels.end(), row->_data.table) == panels.end()) continue;
      if (!best || row->coin < best->coin) best = row;
    }
    return best;
  }
  // A capped row counts as not found, which lets AttackFirst move on to its next choice.
  ItemStatsController* Find(UIGamePlay& hud, GameStats stat) const {
    for (auto& ref : hud.listButton) {
      if (ItemStatsController* row = ref.Get(); row && row->_data.type == stat && !row->IsCapped()) return row;
    }
    return nullptr;
  }

  ItemStatsController* Pick(UIGamePlay& hud) {
    switch (policy_) {
      case BuyPolicy::None: return nullptr;
      case BuyPolicy::Cheapest:
        return Cheapest(hud, {ETable::Attack_Panel, ETable::Hp_Panel, ETable::Gold_Panel, ETable::Sp_Panel});
      // Takes Attack, then Attack_Speed, then the cheapest attack row, each only if affordable
      // now. With 50 in hand and prices of 80, 60 and 40 for these, it buys the one at 40. If that
      // cost 55, it would turn to the cheapest row of the other panels, affordable or not.
      case BuyPolicy::AttackFirst: {
        for (GameStats s : {GameStats::Attack, GameStats::Attack_Speed}) {
          if (ItemStatsController* row = Find(hud, s); row && row->coin <= static_cast<float>(hud.sliver)) return row;
        }
        if (ItemStatsController* row = Cheapest(hud, {ETable::Attack_Panel}); row && row->coin <= static_cast<float>(hud.sliver)) return row;
        return Cheapest(hud, {ETable::Hp_Panel, ETable::Gold_Panel, ETable::Sp_Panel});
      }
      case BuyPolicy::Balanced: {
        // Only the attack and health panels take part; gold and special rows are never bought
        // under this policy.
        const ETable panel = turn_ == 0 ? ETable::Attack_Panel : ETable::Hp_Panel;
        if (ItemStatsController* row = Cheapest(hud, {panel})) return row;
        // Suppose attack is fully capped and turn_ is 0: it becomes 1, a health row is bought, and
        // Buy flips it back to 0. The next pick meets the capped panel and switches again, so
        // purchases continue on the open panel.
        turn_ = 1 - turn_;  // every row of that panel is at its cap
        return Cheapest(hud, {turn_ == 0 ? ETable::Attack_Panel : ETable::Hp_Panel});
      }
    }
    return nullptr;
  }

  BuyPolicy policy_;
  // 0 means the attack panel is next, 1 the health panel.
  int turn_ = 0;
};

}  // namespace

const char* BuyPolicyName(BuyPolicy p) {
  switch (p) {
    case BuyPolicy::None: return "none";
    case BuyPolicy::Cheapest: return "cheapest";
    case BuyPolicy::AttackFirst: return "attack-first";
    case BuyPolicy::Balanced: return "balanced";
  }
  return "?";
}

// Broken JSON or a root that is not an object returns at once. Other complaints are collected, so
// one call can report several mistakes. The fields are read straight into p before the verdict is
// known, so do not use p after a false return.
bool ReadSimProfile(std::string_view json, SimProfile& p, std::string& error) {
  jsonio::Json root;
  if (!jsonio::ParseText(json, root, error)) return false;
  if (!root.is_object()) {
    error = "expected a JSON object";
    return false;
  }
  jsonio::Problems problems;
  jsonio::FieldReader r(root, "profile", problems, /*required=*/false);
  static constexpr std::string_view kMembers[] = {"stats", "lab", "equipment", "panels", "tower", "star",
                                                  "towerLevel", "skills"};
  // Members are optional, so a misspelled name would otherwise pass for an absent one and its
  // levels would be silently missing.
  for (const auto& [name, value] : root.items()) {
    if (std::find(std::begin(kMembers), std::end(kMembers), name) == std::end(kMembers))
      r.Report(name, "unknown member");
  }
  records::EnumMapIn(r, "stats", p.stats, jsonio::AsInt, 0, kMaxStoredLevel);
  records::EnumMapIn(r, "lab", p.lab, jsonio::AsInt, 0, kMaxStoredLevel);
  records::EnumMapIn(r, "equipment", p.equipment, jsonio::AsFloat, 0.0f, kMaxEquipmentPercent);
  if (const jsonio::Json* panels = r.Member("panels")) {
    if (!panels->is_object()) {
      r.Report("panels", "expected an object keyed by \"attack\", \"hp\", \"gold\" and \"sp\"");
    } else {
      // The order is the index into p.panels, and RunSimulation relies on it when it raises the
      // four panels. Change both together.
      static constexpr std::string_view kPanels[4] = {"attack", "hp", "gold", "sp"};
      jsonio::FieldReader panelReader(*panels, "profile: panels", problems, /*required=*/false);
      for (const auto& [name, value] : panels->items()) {
        if (std::find(std::begin(kPanels), std::end(kPanels), name) == std::end(kPanels))
          panelReader.Report(name, "unknown panel");
      }
      for (int i = 0; i < 4; ++i) panelReader.Int(kPanels[i], p.panels[i], 0, SimProfile::kMaxPanelUnlocks);
    }
  }
  r.Int("tower", p.tower, 0, EnumCount<ETower> - 1);
  r.Int("star", p.star, 0, SimProfile::kMaxStars);
  r.Int("towerLevel", p.towerLevel, 0, kMaxStoredLevel);
  r.Bool("skills", p.skills);
  if (problems.empty()) return true;
  error.clear();
  // The separator goes in only once the text is non-empty, so two problems read "a; b".
  for (const std::string& problem : problems) error += (error.empty() ? "" : "; ") + problem;
  return false;
}

// The ordered JSON type keeps the members in the order they are assigned here.
std::string SimResult::ToJson() const {
  nlohmann::ordered_json j;
  j["zone"] = zone;
  j["seed"] = seed;
  j["waves"] = waves;
  j["kills"] = kills;
  j["bosses"] = bosses;
  j["brains"] = brains;
  j["buy"] = BuyPolicyName(buy);
  j["bought"] = bought;
  j["gold"] = gold;
  // Rounds to milliseconds: 12.34567 becomes 12346 after scaling and is written as 12.346.
  j["game_seconds"] = std::round(gameSeconds * 1000) / 1000;
  j["wall_seconds"] = std::round(wallSeconds * 1000) / 1000;
  j["peak_enemies"] = peakEnemies;
  j["peak_shots"] = peakShots;
  j["fell"] = fell;
  // Left out when negative; RunSimulation assigns casts only for runs that use skills.
  if (casts >= 0) j["casts"] = casts;
  return j.dump();
}

// On failure the result is empty and error holds the reason. Both kinds of profile end up in the
// run's own store or objects, so the given file is only read.
std::optional<SimResult> RunSimulation(const SimOptions& o, std::string& error) {
  if (o.zone < 1 || o.zone > 9) {
    error = "--zone must be a zone number from 1 to 9";
    return std::nullopt;
  }
  // Declared before the store so that it is destroyed after it: the database is closed by the time
  // a temporary folder is deleted, on early returns too.
  Folder folder(o.dataDir);
  const fs::path storeFile = folder.path() / "prefs.db";
  SimProfile levels;
  bool haveLevels = false;
  if (!o.profile.empty()) {
    std::error_code statusError;
    const fs::file_status status = fs::status(o.profile, statusError);
    if (!fs::exists(status)) {
      error = "profile " + o.profile + " does not exist";
      return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
      error = "profile " + o.profile + " is not a file";
      return std::nullopt;
    }
    // The content decides, not the file's extension. A store file is copied into place before the
    // store is opened, replacing a prefs.db that a named folder may still hold from an earlier
    // run.
    if (IsSqliteFile(o.profile)) {
      std::error_code ec;
      fs::copy_file(o.profile, storeFile, fs::copy_options::overwrite_existing, ec);  // the original stays untouched
      if (ec) {
        error = "cannot copy profile: " + ec.message();
        return std::nullopt;
      }
    } else {
      std::ifstream in(o.profile, std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (!ReadSimProfile(text, levels, error)) {
        error = "profile " + o.profile + " (neither a store file nor a profile of levels): " + error;
        return std::nullopt;
      }
      haveLevels = true;
    }
  }
  auto store = engine::PrefStore::Open(storeFile);
  if (!store) {
    error = "cannot open a store in " + folder.path().string();
    return std::nullopt;
  }
  // Must come before the manager is created, so that code which looks up the current store during
  // setup finds this one.
  engine::PrefStore::SetCurrent(store.get());

  SimResult result;
  result.zone = o.zone;
  result.seed = o.seed;
  {
    engine::Runtime rt(o.seed);
    rt.scenes().Register(BattleScene::kBuildIndex, "Battle", [](engine::Runtime& r) { BattleScene::Build(r); });
    // The manager first, so the levels can be written before the battle starts.
    GameManager& gm = GameManager::Create(rt);
    // The option counts from 1 and the manager from 0, so zone 9 is stored as 8.
    gm.Zone = o.zone - 1;
    GameProfile& profile = gm.Profile();
    if (haveLevels) {
      gm.Player().playerInfo.player = levels.stats;
      gm.Player().SavePlayer();
      gm.Player().PlayerLab.player = levels.lab;
      gm.Player().SavePlayerLab();
      // The setters take no count, so they are called once per unlock: a value of 3 makes three
      // calls.
      for (int i = 0; i < levels.panels[0]; ++i) profile.SetIndexAttack();
      for (int i = 0; i < levels.panels[1]; ++i) profile.SetIndexHp();
      for (int i = 0; i < levels.panels[2]; ++i) profile.SetIndexGold();
      for (int i = 0; i < levels.panels[3]; ++i) profile.SetIndexSp();
      profile.SetSelectTower(levels.tower);
      // Keeps the cast to ETower inside the enum; for a number outside it no tower model is saved.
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
    // These instances are available only after LoadNow has run the registered builder.
    if (!gp || !hud) {
      error = "the battle scene did not build";
      engine::PrefStore::SetCurrent(nullptr);
      return std::nullopt;
    }
    // Equipment is not written to the profile but put on the battle object itself, so it has to
    // wait for the scene, and it is in place before the first step.
    if (haveLevels) gp->dataGacha = levels.equipment;
    // The profile may already hold gold, so the result reports the difference from this point.
    const int goldAtStart = profile.GetGold();
    engine::GameObject* container = gp->parent.Get();

    const auto wallStart = std::chrono::steady_clock::now();
    rt.Step(engine::Clock::kFrameSeconds);
    if (o.speed) {
      hud->timeScaleX = *o.speed;  // a designer's run may go past the lab's limit
      hud->SetTimeScaleGame();
    }
    // Read after the first step, so that whatever the battle grants while starting up is not
    // counted as earned.
    const int brainsAtStart = hud->sliver;
    int spent = 0;
    Buyer buyer(o.buy);
    double nextLook = 0;
    result.buy = o.buy;
    int lastWave = gp->indexWave;
    // Skills only when asked, so that a run without them plays exactly as before.
    const bool useSkills = o.skills || (haveLevels && levels.skills);
    SkillTower* skill = useSkills ? SkillTower::Instance() : nullptr;
    // A simulated player watches no video: the first fall (the revival offer) ends the battle.
    auto fallen = [hud] { return hud->isGameOver || hud->numberRevival > 0; };
    // The limit is in game time and is tested before a step, so the final time can pass it by one
    // frame's advance. The fall is tested again inside the loop, because the step just made may
    // have ended the battle.
    while (rt.clock().time() < o.seconds && !fallen()) {
      rt.Step(engine::Clock::kFrameSeconds);
      // The wave-4 warning holds the battle until its character is tapped: a simulated player taps at
      // once, in the frame it appears, so the battle's frames are those of a run without it.
      if (hud->IsPausedBy(PauseHolder::Tutorial)) {
        if (TutorialInGame* tut = hud->tutorialInGame.Get()) tut->BtnHideNpc();
      }
      if (skill && skill->isActive && !fallen()) skill->BtnUseSkill();
      if (rt.clock().time() >= nextLook && !fallen()) {
        // Counted from the frame that looked, not on a fixed grid: a look at 1.01 allows the next
        // from 1.26. As nextLook starts at 0, the first look falls in the first pass of the loop.
        nextLook = rt.clock().time() + Buyer::kLookSeconds;
        const int before = hud->sliver;
        const int n = buyer.Buy(*hud);
        result.bought += n;
        spent += before - hud->sliver;
      }
      // Sampled once per frame after the player has acted, so a shot that appears and vanishes
      // within one step is not seen in the peak.
      const int live = static_cast<int>(gp->liveEnemies());
      result.peakEnemies = std::max(result.peakEnemies, live);
      result.peakShots = std::max(result.peakShots, CountShots(container));
      // A row is written when the wave number changes, so the wave already running after the first
      // step has none. A change in the frame of the fall is not recorded.
      if (gp->indexWave != lastWave && !fallen()) {
        lastWave = gp->indexWave;
        result.rows.push_back({gp->indexWave, rt.clock().time(), gp->enemyKill, gp->hpFortress, live});
      }
    }
    // Covers the stepping only; opening the store and building the scene came before the clock was
    // started.
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    result.gameSeconds = rt.clock().time();
    result.fell = fallen();
    // bestIndex counts from 0, so an index of 4 is reported as 5 waves.
    result.waves = gp->bestIndex + 1;
    result.kills = gp->enemyKill;
    result.bosses = gp->bossKill;
    // What was earned, whether spent or not: starting with 80, spending 120 and ending with 50
    // gives 50 + 120 - 80 = 90.
    result.brains = hud->sliver + spent - brainsAtStart;
    result.gold = profile.GetGold() - goldAtStart;
    // With skills requested but no skill object in the scene the count is 0, which keeps it
    // distinct from a run that did not ask for them.
    if (useSkills) result.casts = skill ? skill->casts : 0;
    // Done while the runtime and its objects still exist, so that no tween outlives what it
    // animates.
    rt.tweens().KillAll();
  }
  // The runtime's block has just closed, so its teardown still had a current store. The global
  // pointer is cleared before the store it refers to is destroyed.
  engine::PrefStore::SetCurrent(nullptr);
  store.reset();
  // Written after the battle is over. If the file cannot be opened the call fails as a whole and
  // the finished result is not returned.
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

// Results go to out and errors to err, so a script can read out as plain JSON. The return value
// serves as exit code: 0 for a finished run, even if the fortress fell, and 1 for an error.
int SimMain(const SimOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  auto result = RunSimulation(options, error);
  if (!result) {
    err << "idlefort: " << error << '\n';
    return 1;
  }
  out << result->ToJson() << '\n';
  return 0;
}

}  // namespace idlefort
