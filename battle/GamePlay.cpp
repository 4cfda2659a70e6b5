/*
 * Drives one battle: it turns saved levels, lab values and equipment into combat numbers, spawns
 * enemies wave by wave and fires at them from the fortress. Start loads the zone's tables first,
 * because GetStatsPlayer and SetUpWave both read them, and Update stays idle until then. SetUpWave
 * chooses a row and starts the GetEnemy routine; UpdatePercent counts kills and, when the wave is
 * used up, begins the next one, by way of DoneRewardBoss after a boss. Update converts game time
 * into volleys, for which Fire picks targets and GetBullet builds shots. Passive weapons are
 * topped up a moment after each stat refresh.
 */
#include "battle/GamePlay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/BattleConst.h"
#include "battle/BattleTags.h"
#include "battle/Bomb.h"
#include "battle/BulletBase.h"
#include "battle/EnemyBase.h"
#include "battle/FortressController.h"
#include "battle/FrozenBomb.h"
#include "battle/SateLlite.h"
#include "battle/SetSpineEnemy.h"
#include "battle/Trap.h"
#include "battle/UIGamePlay.h"
#include "battle/BattleView.h"
#include "game/GameManager.h"
#include "core/KSConst.h"
#include "core/PoolerController.h"
#include "data/DataEvent.h"
#include "data/DataSystem.h"
#include "data/GachaRules.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "data/TowerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeRingCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace idlefort {

using GS = GameStats;

// Null when no runtime is current, a case FieldWidth covers with its default width.
GamePlay* GamePlay::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->GetInstance<GamePlay>() : nullptr;
}

float GamePlay::FieldWidth() {
  GamePlay* gp = Instance();
  return gp ? gp->screenSize : BattleConst::kDefaultFieldWidth;
}

void GamePlay::OnCreate() {
  runtime().SetInstance(this);
  InitDataGacha();
}

// Read when the scene is built, before the first frame's Start: a caller that sets the totals itself
// in between (the simulator, from its profile) keeps its own.
void GamePlay::InitDataGacha() {
  // Without a GameManager the totals keep the value they already have.
  if (GameManager* gm = GameManager::Instance()) dataGacha = gacha::EquipmentTotals(gm->PlayerGacha());
}

// The registration is cleared only while it still points here, so a controller that registered
// later is not unregistered by the death of an older one.
void GamePlay::OnDestroyed() {
  if (runtime().GetInstance<GamePlay>() == this) runtime().SetInstance<GamePlay>(nullptr);
}

void GamePlay::OnCloned(const engine::CloneMap& map) {
  fortress = map.Map(fortress);
  parent = map.Map(parent);
  shield = map.Map(shield);
  rangeImage = map.Map(rangeImage);
  maxShield = map.Map(maxShield);
  _fortressController = map.Map(_fortressController);
  _TrapController = map.Map(_TrapController);
  for (auto& t : listTrap) t = map.Map(t);
}

// Nothing is cached: each call builds the view from the fields as they stand. Both brace lists go
// by position (attack, health, gold, sp counts; then attack, speed, health bonuses), so swapping
// two entries would still compile.
BattleStats GamePlay::Stats() const {
  return BattleStats(_data, statsGame, StatsLabGame, dataGacha, {_indexAttack, _indexHp, _indexGold, _indexSp},
                     {attackTowerBonus, speedTowerBonus, healthTowerBonus});
}

// --- start of a battle ------------------------------------------------------------------------------------

void GamePlay::Start() {
  // A GameManager must exist by now, since every step below reads from it.
  GameManager& gm = *GameManager::Instance();
  GameProfile& profile = gm.Profile();
  DataSystem& tables = gm.Data();

  // 1. Tower, its star suffix and its level bonuses. Stars above the last are clamped (an empty suffix
  // would name no shot template), and the level is clamped to the tower's table.
  indexTower = std::clamp(profile.GetSelectTower(), 0, EnumCount<ETower> - 1);
  const auto tower = static_cast<ETower>(indexTower);
  const TowerModel model = gm.Event().TowerData().GetModel(tower);
  const int star = std::clamp(model.star, 0, BattleConst::kMaxStar);
  // The suffix completes the prefabBullet key that GetBullet looks up, such as "Skin_Tower_1"
  // followed by "_lv1". All stars strictly between 0 and kMaxStar share "_lv2".
  stringLevelTower = star == 0 ? "_lv1" : (star == BattleConst::kMaxStar ? "_lv3" : "_lv2");
  // A tower without a level table, or whose row does not parse, keeps its bonuses at their
  // previous values, zero by default.
  if (const auto* levels = tables.DataTower().DataStatsTower.Find(tower); levels && !levels->empty()) {
    const size_t level = static_cast<size_t>(std::clamp(model.indexLevelTower, 0, static_cast<int>(levels->size()) - 1));
    if (auto bonus = DataTower::ParseStats((*levels)[level])) {
      attackTowerBonus = static_cast<float>(bonus->attack);
      speedTowerBonus = static_cast<float>(bonus->speed);
      healthTowerBonus = static_cast<float>(bonus->health);
    }
  }

  // 2. Saved levels.
  gm.Player().GetPlayer();
  _player = gm.Player().playerInfo;
  numberTarget = 1;

  // 3. Tables of this zone and the visible width.
  _data = &tables.Data();
  // Needed before GetStatsPlayer, which derives the detection range from it, and before the first
  // spawn, whose distance is half of it plus a margin.
  screenSize = BattleView::VisibleWidth(camera.Get());
  // The tables count zones from 1 while gm.Zone counts from 0, so Zone 0 reads key 1. A zone
  // without wave rows leaves `data` empty, and SetUpWave then logs an error and starts no spawner.
  const int zoneNumber = gm.Zone + 1;
  if (const auto* rows = tables.DataWave().Data.Find(zoneNumber)) data = *rows;
  if (const auto* kinds = tables.DataEnemy().Data.Find(zoneNumber)) _dataEnemy = *kinds;

  // 4. Panel unlock counts.
  _indexAttack = profile.GetIndexAttack();
  _indexHp = profile.GetIndexHp();
  _indexGold = profile.GetIndexGold();
  _indexSp = profile.GetIndexSp();

  // 5. Lab values (the equipment totals were read when the scene was built, InitDataGacha).
  gm.Player().GetPlayerLab();
  StatsLabGame = BattleStats::LabValues(tables.DataLab(), gm.Player().PlayerLab.player);
  // Comes after the tables, panel counts, tower bonuses and lab values, because Stats() combines
  // them all.
  GetStatsPlayer(true);

  // 6.
  isRegenerationFortress = true;
  immortal = false;
  // Opens the gate in Update. By now the fire rate and range are known; before this they hold only
  // their defaults.
  started_ = true;
  SetUpWave();
  UpdateCenter();
}

// --- stat model -------------------------------------------------------------------------------------------

void GamePlay::GetStatsPlayer(bool isFirst) {
  // Refreshes all that hangs on the stats, and the order matters: statsGame comes first because
  // Stats() reads it, then range, fire rate and fortress follow. Without tables all the stats are
  // zero.
  if (_data) statsGame = BattleStats::Values(*_data, _player.player);
  else statsGame = {};
  const BattleStats stats = Stats();
  BattleView::SetText(attackStats.Get(), BattleView::Fixed(stats.Attack(), 2));
  BattleView::SetText(speedStats.Get(), BattleView::Fixed(stats.AttackSpeed(), 2));
  BattleView::SetText(hpStats.Get(), BattleView::Fixed(stats.Health(), 2));

  detectionRange = stats.Range(screenSize);
  if (auto* ring = maxShield.Get()) {
    // The ring lies kShieldRingInset inside the detection range but never gets smaller than
    // kMinShieldRing, so a very short range cannot give a zero or negative radius.
    ring->SetCircle(std::max(BattleConst::kMinShieldRing, detectionRange - BattleConst::kShieldRingInset),
                    BattleConst::kShieldRingSegments);
  }
  // detectionRange is a radius and the scale a diameter: a range of 3 gives a scale of 6, which
  // fits an image one unit wide.
  if (auto* image = rangeImage.Get()) image->transform().SetLocalScale(2 * detectionRange);
  SetupAttackSpeed();
  SetupFortress(isFirst);
  // Runs at each refresh, so several of these routines may overlap. The satellite and bomb set-ups
  // compare with their live counts, so a second pass adds nothing that the first already supplied.
  StartRoutine(ArmWeapons());
}

void GamePlay::SetupAttackSpeed() { fireRate = Stats().FireRate(); }

engine::Routine GamePlay::ArmWeapons() {
  co_await engine::WaitSeconds(BattleConst::kArmSeconds);
  SetupShield();
  SetupSatellite(false);
  SetupBomb(false);
  SetupPoisonBomb(false);
  SetupTrap();
  SetupFrozenBomb(false);
  // A fall inside the half second before arming may have found the fall handler disarmed: the
  // fortress is down but nothing followed. Run the fall's follow-up now.
  UIGamePlay* hud = UIGamePlay::Instance();
  // The HUD's own flag tells whether the fall was already handled; when it is set, the popup is
  // not opened a second time.
  if ((isGameOver || hpFortress <= 0) && hud && !hud->isGameOver) {
    hpFortress = 0;
    isGameOver = true;
    hud->isShowPopup = true;
    hud->ShowPopup();
    RefreshHealthView();
  }
}

void GamePlay::UpdateCenter() {
  if (auto* f = fortress.Get()) _center = f->transform().position().xy();
}

// Compares with world x = 0 and not with _center, which is right as long as the layout keeps the
// fortress at the world origin.
void GamePlay::RotateFocusFortress(EnemyBase& e) { e.RotateFocusFortress(e.transform().position().x < 0); }

// --- firing -----------------------------------------------------------------------------------------------

void GamePlay::Update() {
  if (!started_) return;
  // Regeneration starts whenever the fortress is hurt and no routine runs.
  if (hpFortress < hpFortressMax && !isGameOver && isRegenerationFortress) StartRoutine(Regeneration());
  if (isGameOver) return;
  // Every volley that fell due in this frame's game time is fired, the remainder carried to the next
  // frame. A timer already past due when the frame began was waiting for a target: its one volley
  // restarts the period at the shot.
  const bool waiting = fireTimer > fireRate;
  fireTimer += static_cast<float>(engine::Time::deltaTime());
  // With a fireRate of 0.5 and a timer that goes from 0.4 to 1.1 in a long frame, two volleys are
  // fired (1.1, 0.6) and 0.1 is carried over. A timer that began the frame at 3 fires once and
  // restarts at 0.
  for (int volleys = 0; fireTimer > fireRate; ++volleys) {
    if (volleys == BattleConst::kMaxVolleysPerFrame) {
      // Bounds the work of a single frame: whole periods still owed after the last permitted
      // volley are dropped and just the fraction of a period is kept.
      fireTimer = std::fmod(fireTimer, fireRate);
      break;
    }
    // With nobody in range the timer stays past due, which is how the next frame recognises that
    // it was waiting.
    if (!Fire()) break;
    fireTimer = waiting ? 0 : fireTimer - fireRate;
  }
}

bool GamePlay::Fire() {
  // Rolled once per volley and before the search, because the result sets how many enemies the
  // search keeps. The reset to 1 makes a multi-shot last for one volley.
  if (Available(GS::Multi_Shot_Chance)) {
    numberTarget = 1;
    if (runtime().random().Range(0.0f, 100.0f) < Stats().Scaled(GS::Multi_Shot_Chance)) {
      numberTarget = Stats().MultiShotTargets();
    }
  }
  auto* world = runtime().GetModule<engine::PhysicsWorld>();
  if (!world) return false;
  // The nearest `wanted` distinct enemies in range, nearest first, picked in one pass without sorting
  // the field (equal distances keep the order the query met them in).
  const size_t wanted = static_cast<size_t>(std::max(numberTarget, 1));
  nearest_.clear();
  world->OverlapCircle(_center, detectionRange, inRange_, TagText(BattleTag::Enemy));
  for (engine::Collider2D* c : inRange_) {
    engine::GameObject& o = c->gameObject();
    if (!o.CompareTag(TagText(BattleTag::Enemy))) continue;
    auto* e = o.GetComponent<EnemyBase>();
    // Stealthed enemies are passed over and do not use up one of the wanted places.
    if (!e || e->isStealth) continue;
    const engine::Vec2 d = o.transform().position().xy() - _center;
    const float d2 = d.SqrLength();
    // Once the list is full, an enemy no nearer than the farthest one kept is dropped before any
    // insertion work.
    if (nearest_.size() == wanted && !(d2 < nearest_.back().first)) continue;
    // An object with more than one collider can turn up several times in the query; keeping it
    // once leaves the volley's targets distinct.
    if (std::any_of(nearest_.begin(), nearest_.end(), [e](const auto& t) { return t.second == e; })) continue;
    // upper_bound places an equal distance after those already there. With two wanted and squared
    // distances 9, 4, 6 met in that order, the list goes [9], [4, 9], [4, 6, 9] and is cut to [4,
    // 6].
    const auto at = std::upper_bound(nearest_.begin(), nearest_.end(), d2,
                                     [](float v, const auto& t) { return v < t.first; });
    nearest_.insert(at, {d2, e});
    if (nearest_.size() > wanted) nearest_.pop_back();
  }
  if (nearest_.empty()) return false;
  const auto& targets = nearest_;
  const size_t n = targets.size();
  for (size_t i = 0; i < n; ++i) {
    EnemyBase& e = *targets[i].second;
    // Rolled separately for each target. The integer range excludes its upper end, so a chance of
    // 25 is met by the draws 0 to 24, which are 25 of 100 values.
    if (Available(GS::Double_Shot_Chance) &&
        Stats().Scaled(GS::Double_Shot_Chance) > static_cast<float>(runtime().random().Range(0, 100))) {
      StartRoutine(DoubleShot(engine::Ref<EnemyBase>(&e)));
    } else {
      // The squared distance served for ordering; the root is taken just to test whether the
      // target is far enough out for the range bonus. Double shots pass false and so never get
      // that bonus.
      const float dist = std::sqrt(targets[i].first);
      GetBullet(e, dist > detectionRange * BattleConst::kFarTargetShare, false);
    }
  }
  return true;
}

// Holds a Ref and looks the enemy up again after the wait, because it may be gone by then. The
// activity check covers a pooled enemy that still exists but has left the field.
engine::Routine GamePlay::DoubleShot(engine::Ref<EnemyBase> enemy) {
  if (EnemyBase* e = enemy.Get()) GetBullet(*e, false, true);
  co_await engine::WaitSeconds(BattleConst::kDoubleShotSeconds);
  if (EnemyBase* e = enemy.Get(); e && e->gameObject().activeInHierarchy()) GetBullet(*e, false, true);
}

float GamePlay::SetDamageAttack(bool isRangeDamageBonus, bool isDoubleShot, bool& isCritical) {
  const BattleStats stats = Stats();
  float d = stats.Attack();
  isCritical = false;
  if (stats.Available(GS::Critical_Shot_Chance) &&
      runtime().random().Range(0.0f, 100.0f) < stats.Scaled(GS::Critical_Shot_Chance)) {
    d *= stats.CriticalFactor();
    isCritical = true;
  }
  if (isRangeDamageBonus && stats.Available(GS::Range_Damage_Bonus)) d *= stats.RangeBonusFactor();
  if (stats.Available(GS::Life_steal)) LifeSteal(d * stats.Scaled(GS::Life_steal));
  if (isDoubleShot && stats.Available(GS::Double_Shot_Damage_Percent)) d *= stats.DoubleShotFactor();
  return d;
}

void GamePlay::GetBullet(EnemyBase& enemy, bool isRangeDamageBonus, bool isDoubleShot) {
  if (!Slashes.empty()) {
    // The effect is drawn from the presentation generator, so a purely visual choice does not
    // shift the sequence of the battle's own rolls.
    const int i = runtime().presentationRandom().Range(0, static_cast<int>(Slashes.size()));
    if (auto* fx = Slashes[static_cast<size_t>(i)].Get()) BattleView::PlayEffect(*fx);
  }
  const std::string key = std::string(KSConst::LIST_NAMESKIN_TOWER[static_cast<size_t>(indexTower)]) + stringLevelTower;
  auto it = prefabBullet.find(key);
  BulletBase* prefab = it != prefabBullet.end() ? it->second.Get() : nullptr;
  // A missing template costs this shot but not the volley: Fire still reports success and the
  // timer moves on.
  if (!prefab) {
    engine::LogError("GamePlay: no shot template '" + key + "'");
    return;
  }
  BulletBase* shot = GameManager::Instance()->Pooler().Spawn(*prefab);
  BattleView::PlaySound(ESound::BULLET);
  bool critical = false;
  shot->damage = SetDamageAttack(isRangeDamageBonus, isDoubleShot, critical);
  shot->isCritical = critical;
  // The copy comes from a pool, so its parent, scale and position are set anew before it is sent
  // off.
  shot->gameObject().SetParent(parent.Get(), false);
  shot->transform().SetLocalScale(1);
  if (auto* f = fortress.Get()) shot->transform().SetPosition(f->transform().position());
  // The shot receives the enemy's position at this moment, not the enemy itself.
  shot->MoveBullet(enemy.transform().position());

  engine::Random& rng = runtime().random();
  const BattleStats stats = Stats();
  // The effects below are rolled independently, so one shot can carry several. An unavailable stat
  // skips its roll, so unlocking one changes how many random numbers a shot consumes.
  if (stats.Available(GS::Stun_Chance) && rng.Range(0.0f, 100.0f) < stats.Scaled(GS::Stun_Chance)) {
    shot->isStun = true;
    shot->timeStun = stats.Scaled(GS::Stun_Time);
  }
  if (stats.Available(GS::Knock_back_Chance) && rng.Range(0.0f, 100.0f) < stats.Scaled(GS::Knock_back_Chance)) {
    shot->isKnockback = true;
  }
  if (stats.Available(GS::Deadhit) && rng.Range(0.0f, 100.0f) < stats.Scaled(GS::Deadhit)) shot->isDeadhit = true;
  if (stats.Available(GS::Bounce_shot_chance) && rng.Range(0.0f, 100.0f) < stats.Scaled(GS::Bounce_shot_chance)) {
    shot->bounceShot = stats.BounceTargets();
    // Applied after SetDamageAttack has returned, so the bounce factor lowers or raises the shot's
    // damage without touching the life steal already granted.
    shot->damage *= stats.BounceFactor();
  }
  if (auto* f = _fortressController.Get()) f->SetAnim("Attack");
}

// --- waves ------------------------------------------------------------------------------------------------

void GamePlay::RowForWave(int wave, int& row, int& increase) {
  if (wave < BattleConst::kWaveRows) {
    row = wave;
    increase = 0;
    return;
  }
  // Rows below kRepeatFromRow are the zone's opening; the cycle shifts them into the repeated part.
  row = wave % BattleConst::kWaveRows;
  // If kWaveRows were 50, kRepeatFromRow 10 and kLastRow 49, wave 53 would give 53 % 50 = 3,
  // shifted to row 13, with an increase of 4. Wave 75 would keep row 25, with an increase of 26.
  if (row < BattleConst::kRepeatFromRow) row += BattleConst::kRepeatFromRow;
  increase = wave - BattleConst::kLastRow;
}

float GamePlay::WaveMultiplier(int row, int increase) const {
  // In the endless part the base is the last row's WaveIncrease whatever row supplies the enemies,
  // so difficulty climbs steadily and does not fall back when the rows repeat. With a base of 20
  // and a kCycleIncrease of 2, an increase of 4 gives 28. A missing row counts as 1.
  const size_t index = static_cast<size_t>(increase > 0 ? BattleConst::kLastRow : row);
  const float base = index < data.size() ? data[index].WaveIncrease : 1;
  return BattleConst::kCycleIncrease * static_cast<float>(increase) + base;
}

void GamePlay::SetUpWave() {
  // A wave set up while the previous spawner still runs (a revival, a debug jump) replaces it.
  _ieEnemy.Stop();
  // Starts at -1, so the first wave of a battle makes it 0, in step with indexWave.
  bestIndex += 1;
  UIGamePlay* hud = UIGamePlay::Instance();
  if (hud) hud->ResetValueWave();

  int r = 0, increase = 0;
  RowForWave(indexWave, r, increase);
  if (static_cast<size_t>(r) >= data.size()) {
    engine::LogError("GamePlay: zone has no wave row " + std::to_string(r));
    return;
  }
  const DataWaveElement& row = data[static_cast<size_t>(r)];
  stage = 1 + (row.middleEnemy.empty() ? 0 : 1) + (row.lastEnemy.empty() ? 0 : 1);
  isBoss = row.boss != PrefabGame::None;
  // Enemies per stage, kept fractional on purpose. With 10 enemies and both later lists filled it
  // is 3.33, so GetEnemy takes indices 0 to 3 from the first list, 4 to 6 from the middle one and
  // 7 to 9 from the last.
  detalEnemy = static_cast<float>(row.enemyNub) / static_cast<float>(stage);
  delayEnemy.clear();
  sumDelayEnemy = 0;
  enemyDie = 0;
  BattleView::SetText(textWave.Get(), BattleView::Translate("Wave") + " " + std::to_string(indexWave + 1));

  GameManager* gm = GameManager::Instance();
  ZoneReward zone = gm->Player().GetZoneReward(gm->Zone);
  // Saving and logging happen just for a new record, so replaying earlier waves writes nothing,
  // and the notice appears when the record first reaches that exact wave.
  if (zone.bestPlayer < bestIndex) {
    zone.bestPlayer = bestIndex;
    gm->Player().SaveZoneReward(gm->Zone, zone);
    BattleView::LogEvent("lv_td_" + std::to_string(gm->Zone + 1) + "_" + std::to_string(bestIndex));
    if (bestIndex == BattleConst::kNoticeBestWave && gm->Zone == BattleConst::kNoticeZone && hud) hud->SetNotiWave();
  }

  const int n = row.enemyNub;
  float t = 0;
  // Without a curve for the row's difficulty all the weights are 1, which spaces the spawns
  // evenly.
  const engine::Curve* curve = nullptr;
  if (auto it = curves.find(row.curve); it != curves.end()) curve = &it->second;
  for (int i = 0; i < n; ++i) {
    const float w = curve ? curve->Evaluate(std::min(t, 1.0f)) : 1.0f;
    delayEnemy.push_back(w);
    sumDelayEnemy += w;
    t += 1.0f / static_cast<float>(n);
  }
  // The weights and their sum must be complete here, since the routine reads them from the
  // members. Nothing is spawned once the HUD has declared the game over.
  if (!(hud && hud->isGameOver)) _ieEnemy = StartRoutine(GetEnemy(isBoss, r, increase));
}

// When the time has passed the routine carries on without suspending, so several overdue spawns
// can happen in one frame.
bool GamePlay::WaitUntilGameTime::await_ready() const { return due <= engine::Time::time(); }

void GamePlay::WaitUntilGameTime::await_suspend(engine::Routine::Handle h) const {
  engine::WaitSeconds(due - engine::Time::time()).await_suspend(h);
}

engine::Routine GamePlay::GetEnemy(bool boss, int r, int increase) {
  // Spawns are scheduled from the wave's start, so a late frame delays one spawn, never the rest.
  const double wait = (r == 0 && increase == 0) ? 0.0 : BattleConst::kWaveStartSeconds;
  // Computed before the wait, so waking up late does not push the whole schedule back.
  double due = engine::Time::time() + wait;
  co_await engine::WaitSeconds(wait);
  // A copy held by the routine: the list pointers taken below stay valid across the waits,
  // whatever happens to `data`.
  const DataWaveElement row = data[static_cast<size_t>(r)];
  sumEnemyWave = row.enemyNub;
  // The row's total includes the boss: 10 enemies in a boss wave mean 9 ordinary ones and the
  // boss.
  const int ordinary = boss ? row.enemyNub - 1 : row.enemyNub;
  const float waveTime = static_cast<float>(row.waveTime);
  for (int i = 0; i < ordinary; ++i) {
    const std::vector<int>* list = &row.lastEnemy;
    if (static_cast<float>(i) < detalEnemy || row.middleEnemy.empty()) list = &row.firstEnemy;
    else if (static_cast<float>(i) < 2 * detalEnemy || row.lastEnemy.empty()) list = &row.middleEnemy;
    if (list->empty()) list = &row.firstEnemy;
    const int pick = (*list)[static_cast<size_t>(runtime().random().Range(0, static_cast<int>(list->size())))];
    if (pick >= 0 && static_cast<size_t>(pick) < _dataEnemy.size()) {
      const DataEnemyElement& kind = _dataEnemy[static_cast<size_t>(pick)];
      if (auto it = prefabEnemy.find(kind.type); it != prefabEnemy.end() && it->second) {
        InstantiteEnemy(*it->second, kind, r, increase, false);
      }
    }
    const float w = static_cast<size_t>(i) < delayEnemy.size() ? delayEnemy[static_cast<size_t>(i)] : 0;
    // Each weight becomes its share of waveTime. Weights 1, 1, 2 with a waveTime of 20 give gaps
    // of 5, 5 and 10 seconds.
    due += sumDelayEnemy > 0 ? w * waveTime / sumDelayEnemy : 0;
    co_await WaitUntilGameTime{due};
  }
  // The boss arrives after the gap that follows the last ordinary enemy. Its kind is drawn from
  // kBossKinds; the row's boss field only decides whether there is one.
  if (boss) {
    const auto& kinds = BattleConst::kBossKinds;
    const size_t kindIndex = kinds[static_cast<size_t>(runtime().random().Range(0, static_cast<int>(kinds.size())))];
    if (kindIndex < _dataEnemy.size()) {
      const DataEnemyElement& kind = _dataEnemy[kindIndex];
      if (auto it = prefabEnemy.find(kind.type); it != prefabEnemy.end() && it->second) {
        InstantiteEnemy(*it->second, kind, r, increase, true);
      }
    }
  }
}

void GamePlay::InstantiteEnemy(EnemyBase& prefab, const DataEnemyElement& kind, int r, int increase, bool boss) {
  PoolerController& pools = GameManager::Instance()->Pooler();
  EnemyBase* e = pools.Spawn(prefab);
  if (!e) e = pools.Spawn(prefab);
  if (!e) return;
  TrackEnemy(*e);
  if (SetSpineEnemy* look = e->look()) look->SetSpine(kind);
  e->SetupStats(kind, boss, WaveMultiplier(r, increase));
  if (prefab.poolingKey == PoolKeys::EnemyMerge) e->merge = 1;
  // Has to follow SetupStats, because it scales the speed found there. A Slow_Power of 30 leaves
  // 70% of the speed, and values above 100 stop the enemy instead of reversing it. Availability is
  // tested on the power, while the roll uses the chance.
  if (Available(GS::Slow_Power) && runtime().random().Range(0.0f, 100.0f) < Stats().Scaled(GS::Slow_Chance)) {
    e->speed *= std::max(0.0f, (100 - Stats().Scaled(GS::Slow_Power)) / 100);
  }
  float dx = 0, dy = 0;
  runtime().random().InsideUnitCircle(dx, dy);
  engine::Vec2 dir = engine::Vec2(dx, dy);
  // Normalising a random point of the disc leaves just its direction; the length test avoids
  // dividing by almost zero.
  dir = dir.Length() < BattleConst::kMinDirection ? engine::Vec2{} : dir.Normalized();
  const engine::Vec3 centre = fortress ? fortress->transform().position() : engine::Vec3{};
  // Half the visible width plus a margin, so an enemy coming straight from the left or right
  // starts just out of view.
  const float distance = screenSize / 2 + BattleConst::kSpawnMargin;
  e->gameObject().SetParent(parent.Get(), false);
  e->transform().SetLocalScale(1);
  e->transform().SetPosition({centre.x + dir.x * distance, centre.y + dir.y * distance, centre.z});
  e->MoveEnemy(fortress.Get());
  // Must come after the position is set, because the facing is taken from the enemy's x.
  RotateFocusFortress(*e);
}

// --- kills and the end of a wave ---------------------------------------------------------------------------

void GamePlay::UpdatePercent() {
  // Each call counts as exactly one kill. enemyKill runs on through the whole battle for the
  // periodic bonuses, while enemyDie covers the current wave.
  GameManager* gm = GameManager::Instance();
  UIGamePlay* hud = UIGamePlay::Instance();
  enemyKill += 1;
  BattleView::CountKill(gm->Profile(), gm->Zone);
  const BattleStats stats = Stats();
  if (enemyKill % BattleConst::kGoldKills == 0 && stats.Available(GS::Gold_Bonus_each_100_kills) && hud) {
    hud->Gold_Bonus_each_100_kills(stats.GoldEach100Kills());
  }
  if (enemyKill % BattleConst::kBrainKills == 0 && hud) hud->Coin_Bonus_each_50_Kills();
  if (sumEnemyWave > 0) {
    // enemyDie has not been raised yet, hence the extra 1: at the third kill of 10 it is still 2,
    // and the bar shows 7/10.
    BattleView::SetFill(percentWave.Get(),
                        static_cast<float>(sumEnemyWave - enemyDie - 1) / static_cast<float>(sumEnemyWave));
  }
  enemyDie += 1;
  if (enemyDie < sumEnemyWave) return;

  // isBoss still describes the finished wave here; SetUpWave overwrites it, so everything that
  // depends on it is settled first.
  if (isBoss && stats.Available(GS::Gold_Bonus_after_Boss_Killed) && hud) {
    hud->Gold_Bonus_after_Boss_Killed(stats.GoldAfterBoss());
  }
  enemyDie = 0;
  indexWave += 1;
  BattleView::CountWavePassed(gm->Profile(), gm->Zone);
  if (hud) {
    hud->EndWave();
    hud->Coin_per_Wave_Bonus();
  }
  if (isBoss) {
    bossKill += 1;
    BattleView::CountBossKilled(gm->Profile(), gm->Zone);
    // Raised before the HUD is called, because DoneRewardBoss ignores any call made while it is
    // false.
    waitingBossReward = true;
    if (hud) hud->SetRewardBoss();
    else DoneRewardBoss();
  } else {
    SetUpWave();
  }
  if (const int bonus = stats.GoldEachWave(); bonus > 0 && hud) hud->BonusEachWave(bonus);
  BattleView::SetFill(percentWave.Get(), 1);
}

void GamePlay::DoneRewardBoss() {
  // Once per boss wave: the countdown and the video path may both end the pause.
  if (!waitingBossReward) return;
  // Lowered before the wave is set up, so the second of two callers finds nothing left to do.
  waitingBossReward = false;
  SetUpWave();
}

void GamePlay::CleanEnemy(bool isRevival) {
  SetupShield();
  StartRoutine(ShieldRespawn());
  // The spawner is stopped before the field is cleared, so it adds no more enemies of the old
  // wave.
  _ieEnemy.Stop();
  // Cancels a pending boss pause; a countdown that ends later then cannot start another wave on
  // top.
  waitingBossReward = false;
  for (auto& ref : listEnemy) {
    if (EnemyBase* e = ref.Get(); e && e->gameObject().activeInHierarchy()) e->Die();
  }
  listEnemy.clear();
  // The interrupted wave is not repeated: a revival goes on with the following one.
  indexWave += 1;
  BattleView::SetFill(percentWave.Get(), 1);
  isGameOver = false;
  hpFortress = hpFortressMax;
  if (isRevival) {
    isRegenerationFortress = true;
    // The spawner starts only if the HUD's own isGameOver has been cleared by now; resetting the
    // flag of this class is not enough. Without a revival the field is cleared and health
    // refilled, but no wave begins.
    SetUpWave();
    RefreshHealthView();
  }
}

void GamePlay::TrackEnemy(EnemyBase& e) {
  // Pruning at each addition keeps the list close to the number of living enemies. Entries can
  // still go stale between spawns, which is why liveEnemies filters again.
  std::erase_if(listEnemy, [&e](const engine::Ref<EnemyBase>& ref) {
    const EnemyBase* o = ref.Get();
    return !o || o == &e || !o->gameObject().activeInHierarchy();
  });
  listEnemy.emplace_back(&e);
}

size_t GamePlay::liveEnemies() const {
  size_t n = 0;
  for (const auto& ref : listEnemy) {
    if (EnemyBase* e = ref.Get(); e && e->gameObject().activeInHierarchy()) ++n;
  }
  return n;
}

// --- passive weapons ----------------------------------------------------------------------------------------

template <class T>
T* GamePlay::SpawnAtFortress(T& prefab) {
  T* copy = GameManager::Instance()->Pooler().Spawn(prefab);
  copy->gameObject().SetParent(parent.Get(), false);
  if (auto* f = fortress.Get()) copy->transform().SetPosition(f->transform().position());
  copy->centerPoint = fortress;
  return copy;
}

namespace {
// Copies to add so that `live` reaches `target` (a fractional target rounds up).
int Missing(float target, int live) { return std::max(0, static_cast<int>(std::ceil(target - static_cast<float>(live)))); }
}  // namespace

void GamePlay::SetupSatellite(bool isUpdate) {
  (void)isUpdate;
  SateLlite* prefab = satellite.Get();
  if (!prefab) return;
  const BattleStats stats = Stats();
  const float target = stats.SatelliteCount();
  const float damage = stats.Scaled(GS::Satellite_DMG);
  const float stun = stats.SatelliteStun();
  // A target of 2.3 with one satellite present gives ceil(1.3) = 2 more, three in all. When the
  // target falls below the count, nothing is added and nothing removed.
  const int add = Missing(target, countSatellite);
  for (int i = 0; i < add; ++i) {
    SateLlite* s = SpawnAtFortress(*prefab);
    s->SetupDrone(damage, stun);
    _listStateLite.emplace_back(s);
    countSatellite += 1;
  }
  // Existing satellites get the current damage and stun as well, so an upgrade reaches them
  // without a respawn.
  for (auto& ref : _listStateLite) {
    if (SateLlite* s = ref.Get()) s->SetupDrone(damage, stun);
  }
}

void GamePlay::SetupBomb(bool isExplosive) {
  // True reports that one bomb is gone: with 3 wanted and 3 counted, the count drops to 2 and the
  // loop supplies one replacement. Bombs already out keep the damage and area they were given.
  if (isExplosive) countBomb -= 1;
  Bomb* prefab = bomb.Get();
  if (!prefab) return;
  const int add = Missing(Stat(GS::Number_of_Bomb), countBomb);
  for (int i = 0; i < add; ++i) {
    Bomb* b = SpawnAtFortress(*prefab);
    b->damage = Stats().Scaled(GS::Bomb_Damage);
    b->area = Stats().Scaled(GS::Bomb_Area);
    b->MoveBomb(Stat(GS::Attack_Range), false);
    countBomb += 1;
  }
}

void GamePlay::SetupPoisonBomb(bool isExplosive) {
  // Works as in SetupBomb but with its own counter, and damage and area are taken from the stats
  // without the scaling applied there.
  if (isExplosive) countPoisonBomb -= 1;
  Bomb* prefab = poisionBomb.Get();
  if (!prefab) return;
  const int add = Missing(Stat(GS::Number_Posion_Bomb), countPoisonBomb);
  for (int i = 0; i < add; ++i) {
    Bomb* b = SpawnAtFortress(*prefab);
    b->damage = Stat(GS::DMG_per_second);
    b->area = Stat(GS::Posion_Area);
    b->MoveBomb(Stat(GS::Attack_Range), true);
    countPoisonBomb += 1;
  }
}

void GamePlay::SetupFrozenBomb(bool isExplosive) {
  // The count is lowered before the prefab check, so it stays in step even when there is nothing
  // to spawn from.
  if (isExplosive) countFrozen -= 1;
  FrozenBomb* prefab = frozenBomb.Get();
  if (!prefab) return;
  const int add = Missing(Stat(GS::Number_Frozen_Bomb), countFrozen);
  for (int i = 0; i < add; ++i) {
    FrozenBomb* b = SpawnAtFortress(*prefab);
    b->damage = Stat(GS::DMG_Frozen_Bomb);
    b->slow = Stat(GS::Slow_Power_Frozen_Bomb);
    b->time = Stat(GS::Time_Frozen_Bomb);
    b->MoveBomb(Stat(GS::Attack_Range));
    countFrozen += 1;
  }
}

void GamePlay::SetupTrap() {
  if (auto* tc = _TrapController.Get()) tc->SetupTrap(Stat(GS::Attack_Range));
  // More traps than trap objects: the objects there are all show.
  const int count = std::min(static_cast<int>(std::ceil(Stat(GS::Number_Trap))), static_cast<int>(listTrap.size()));
  // Traps are scene objects that get switched on, not spawned. A Number_Trap of 1.2 rounds up to
  // 2, and a repeated call passes the current stats to Init again. A lower count does not hide
  // those already shown.
  for (int i = 0; i < count; ++i) {
    if (Trap* t = listTrap[static_cast<size_t>(i)].Get()) {
      t->gameObject().SetActive(true);
      t->Init(Stat(GS::Interval), Stat(GS::DMG_Trap), Stat(GS::Stun_Time_Trap));
    }
  }
}

// --- debug wave jump ----------------------------------------------------------------------------------------

namespace {
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

// The result points into the caller's text, so that text must outlive it.
std::string_view TrimSpaces(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

void GamePlay::Load() {
  engine::InputField* field = editWave.Get();
  if (!field) return;
  const std::string text = BattleView::FieldText(field);
  const std::string_view trimmed = TrimSpaces(text);
  int n = 0;
  // The empty field holds only the zero-width space: that means wave 0.
  if (!trimmed.empty() && trimmed != kZeroWidthSpace) {
    std::string digits;
    for (size_t i = 0; i < trimmed.size();) {
      // The zero-width space takes three bytes in UTF-8, so it is matched and skipped as a whole,
      // wherever it stands in the text.
      if (trimmed.substr(i, kZeroWidthSpace.size()) == kZeroWidthSpace) {
        i += kZeroWidthSpace.size();
        continue;
      }
      digits += trimmed[i++];
    }
    // Trimmed again, because removing zero-width spaces can leave ordinary spaces at the ends, and
    // from_chars does not skip leading ones.
    const std::string_view d = TrimSpaces(digits);
    auto [p, ec] = std::from_chars(d.data(), d.data() + d.size(), n);
    // The whole text must be a non-negative number that fits an int: "12a", "-3" or an overflowing
    // value leaves the wave and the field untouched.
    if (d.empty() || ec != std::errc() || p != d.data() + d.size() || n < 0) return;
  }
  // Set one short because the end of the current wave adds 1 to both. Entering 20 stores 19, the
  // running wave plays on, and the next is index 20, shown as wave 21. An empty field stores -1
  // and leads to index 0.
  indexWave = n - 1;
  bestIndex = n - 1;
  BattleView::ClearField(field);
}

}  // namespace idlefort
