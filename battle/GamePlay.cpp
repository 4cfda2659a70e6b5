#include "battle/GamePlay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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
#include "core/KSHelper.h"
#include "core/PoolerController.h"
#include "data/DataEvent.h"
#include "data/DataSystem.h"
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
using SL = StatsLab;

GamePlay* GamePlay::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->GetInstance<GamePlay>() : nullptr;
}

float GamePlay::FieldWidth() {
  GamePlay* gp = Instance();
  return gp ? gp->screenSize : 10.0f;
}

void GamePlay::OnCreate() { runtime().SetInstance(this); }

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

bool GamePlay::Available(GameStats s) const {
  if (!_data) return false;
  const DataElement* row = _data->Data.Find(s);
  if (!row) return false;
  int count = 0;
  switch (row->table) {
    case ETable::Attack_Panel: count = _indexAttack; break;
    case ETable::Hp_Panel: count = _indexHp; break;
    case ETable::Gold_Panel: count = _indexGold; break;
    case ETable::Sp_Panel: count = _indexSp; break;
  }
  return row->openLimit <= count;
}

// --- start of a battle ------------------------------------------------------------------------------------

void GamePlay::Start() {
  GameManager& gm = *GameManager::Instance();
  GameProfile& profile = gm.Profile();
  DataSystem& tables = gm.Data();

  // 1. Tower, its star suffix and its level bonuses. Stars above 3 are clamped (an empty suffix would
  // name no shot template), and the level is clamped to the tower's table.
  indexTower = std::clamp(profile.GetSelectTower(), 0, EnumCount<ETower> - 1);
  const auto tower = static_cast<ETower>(indexTower);
  const TowerModel model = gm.Event().TowerData().GetModel(tower);
  const int star = std::clamp(model.star, 0, 3);
  stringLevelTower = star == 0 ? "_lv1" : (star == 3 ? "_lv3" : "_lv2");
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
  screenSize = BattleView::VisibleWidth(camera.Get());
  const int zoneNumber = gm.Zone + 1;
  if (const auto* rows = tables.DataWave().Data.Find(zoneNumber)) data = *rows;
  if (const auto* kinds = tables.DataEnemy().Data.Find(zoneNumber)) _dataEnemy = *kinds;

  // 4. Panel unlock counts.
  _indexAttack = profile.GetIndexAttack();
  _indexHp = profile.GetIndexHp();
  _indexGold = profile.GetIndexGold();
  _indexSp = profile.GetIndexSp();

  // 5. Lab values (equipment totals stay as set on this object: none until the gacha feeds them).
  gm.Player().GetPlayerLab();
  const DataLab& lab = tables.DataLab();
  for (int i = 0; i < EnumCount<StatsLab>; ++i) {
    const auto s = static_cast<StatsLab>(i);
    if (const DataElementLab* row = lab.Data.Find(s)) {
      StatsLabGame[s] = KSHelper::AlgorithmGetStats(gm.Player().PlayerLab.player[s], row->startOutput,
                                                    row->initialOutput, row->levelOutput);
    }
  }
  GetStatsPlayer(true);

  // 6.
  isRegenerationFortress = true;
  immortal = false;
  started_ = true;
  SetUpWave();
  UpdateCenter();
}

// --- stat model -------------------------------------------------------------------------------------------

void GamePlay::GetStatsPlayer(bool isFirst) {
  for (int i = 0; i < EnumCount<GameStats>; ++i) {
    const auto s = static_cast<GameStats>(i);
    const DataElement* row = _data ? _data->Data.Find(s) : nullptr;
    statsGame[s] = row ? KSHelper::AlgorithmGetStats(_player.player[s], row->startOutput, row->initialOutput,
                                                     row->levelOutput)
                       : 0;
  }
  const float attack = G(GS::Attack) * Stat(GS::Attack) * (1 + Lab(SL::ATK_DMG) / 100) * (1 + attackTowerBonus / 100);
  const float speed = G(GS::Attack_Speed) * Stat(GS::Attack_Speed) * (1 + Lab(SL::ATK_Speed_Added) / 100) *
                      (1 + speedTowerBonus / 100);
  const float hp = G(GS::Health) * Stat(GS::Health) * (1 + Lab(SL::Health) / 100) * (1 + healthTowerBonus / 100);
  BattleView::SetText(attackStats.Get(), BattleView::Fixed(attack, 2));
  BattleView::SetText(speedStats.Get(), BattleView::Fixed(speed, 2));
  BattleView::SetText(hpStats.Get(), BattleView::Fixed(hp, 2));

  detectionRange = G(GS::Attack_Range) * (Stat(GS::Attack_Range) + Lab(SL::ATK_Range_Added)) * screenSize / 100;
  if (auto* ring = maxShield.Get()) ring->SetCircle(std::max(0.05f, detectionRange - 0.1f), 48);
  if (auto* image = rangeImage.Get()) image->transform().SetLocalScale(2 * detectionRange);
  SetupAttackSpeed();
  SetupFortress(isFirst);
  StartRoutine(ArmWeapons());
}

void GamePlay::SetupAttackSpeed() {
  const float rate = G(GS::Attack_Speed) * Stat(GS::Attack_Speed) * (1 + Lab(SL::ATK_Speed_Added) / 100) *
                     (1 + speedTowerBonus / 100);
  fireRate = rate > 0 ? 1 / rate : 1e9f;
}

engine::Routine GamePlay::ArmWeapons() {
  co_await engine::WaitSeconds(0.5);
  SetupShield();
  SetupSatellite(false);
  SetupBomb(false);
  SetupPoisonBomb(false);
  SetupTrap();
  SetupFrozenBomb(false);
  // A fall inside the half second before arming may have found the fall handler disarmed: the
  // fortress is down but nothing followed. Run the fall's follow-up now.
  UIGamePlay* hud = UIGamePlay::Instance();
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

void GamePlay::RotateFocusFortress(EnemyBase& e) { e.RotateFocusFortress(e.transform().position().x < 0); }

// --- firing -----------------------------------------------------------------------------------------------

void GamePlay::Update() {
  if (!started_) return;
  // Regeneration starts whenever the fortress is hurt and no routine runs.
  if (hpFortress < hpFortressMax && !isGameOver && isRegenerationFortress) StartRoutine(Regeneration());
  if (isGameOver) return;
  fireTimer += static_cast<float>(engine::Time::deltaTime());
  if (fireTimer > fireRate) Fire();
}

void GamePlay::Fire() {
  if (Available(GS::Multi_Shot_Chance)) {
    numberTarget = 1;
    if (runtime().random().Range(0.0f, 100.0f) < Stat(GS::Multi_Shot_Chance) * G(GS::Multi_Shot_Chance)) {
      numberTarget = static_cast<int>(Stat(GS::Multi_Shot_Target_Number) + Raw(GS::Multi_Shot_Target_Number));
    }
  }
  auto* world = runtime().GetModule<engine::PhysicsWorld>();
  if (!world) return;
  std::vector<std::pair<float, EnemyBase*>> targets;
  for (engine::Collider2D* c : world->OverlapCircleAll(_center, detectionRange, "Enemy")) {
    engine::GameObject& o = c->gameObject();
    if (!o.CompareTag("Enemy")) continue;
    auto* e = o.GetComponent<EnemyBase>();
    if (!e || e->isStealth) continue;
    const engine::Vec2 d = o.transform().position().xy() - _center;
    targets.emplace_back(d.SqrLength(), e);
  }
  if (targets.empty()) return;
  std::sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  targets.erase(std::unique(targets.begin(), targets.end(),
                            [](const auto& a, const auto& b) { return a.second == b.second; }),
                targets.end());
  const size_t n = std::min(static_cast<size_t>(std::max(numberTarget, 1)), targets.size());
  for (size_t i = 0; i < n; ++i) {
    EnemyBase& e = *targets[i].second;
    if (Available(GS::Double_Shot_Chance) &&
        Stat(GS::Double_Shot_Chance) * G(GS::Double_Shot_Chance) > static_cast<float>(runtime().random().Range(0, 100))) {
      StartRoutine(DoubleShot(engine::Ref<EnemyBase>(&e)));
    } else {
      const float dist = std::sqrt(targets[i].first);
      GetBullet(e, dist > detectionRange / 2, false);
    }
    fireTimer = 0;
  }
}

engine::Routine GamePlay::DoubleShot(engine::Ref<EnemyBase> enemy) {
  if (EnemyBase* e = enemy.Get()) GetBullet(*e, false, true);
  co_await engine::WaitSeconds(0.1);
  if (EnemyBase* e = enemy.Get(); e && e->gameObject().activeInHierarchy()) GetBullet(*e, false, true);
}

float GamePlay::SetDamageAttack(bool isRangeDamageBonus, bool isDoubleShot, bool& isCritical) {
  float d = G(GS::Attack) * Stat(GS::Attack) * (1 + Lab(SL::ATK_DMG) / 100) * (1 + attackTowerBonus / 100);
  isCritical = false;
  if (Available(GS::Critical_Shot_Chance) &&
      runtime().random().Range(0.0f, 100.0f) < Stat(GS::Critical_Shot_Chance) * G(GS::Critical_Shot_Chance)) {
    d = d * G(GS::Critical_Shot_Damage) * Stat(GS::Critical_Shot_Damage) * (1 + Lab(SL::Critical_DMG) / 100) / 100;
    isCritical = true;
  }
  if (isRangeDamageBonus && Available(GS::Range_Damage_Bonus)) {
    d = d * G(GS::Range_Damage_Bonus) * (Stat(GS::Range_Damage_Bonus) + 100) / 100;
  }
  if (Available(GS::Life_steal)) LifeSteal(d * Stat(GS::Life_steal) * G(GS::Life_steal));
  if (isDoubleShot && Available(GS::Double_Shot_Damage_Percent)) {
    d = d * G(GS::Double_Shot_Damage_Percent) * (Stat(GS::Double_Shot_Damage_Percent) + 100) / 100;
  }
  return d;
}

void GamePlay::GetBullet(EnemyBase& enemy, bool isRangeDamageBonus, bool isDoubleShot) {
  if (!Slashes.empty()) {
    const int i = runtime().presentationRandom().Range(0, static_cast<int>(Slashes.size()));
    if (auto* fx = Slashes[static_cast<size_t>(i)].Get()) BattleView::PlayEffect(*fx);
  }
  const std::string key = std::string(KSConst::LIST_NAMESKIN_TOWER[static_cast<size_t>(indexTower)]) + stringLevelTower;
  auto it = prefabBullet.find(key);
  BulletBase* prefab = it != prefabBullet.end() ? it->second.Get() : nullptr;
  if (!prefab) {
    engine::LogError("GamePlay: no shot template '" + key + "'");
    return;
  }
  BulletBase* shot = GameManager::Instance()->Pooler().Spawn(*prefab);
  BattleView::PlaySound(ESound::BULLET);
  bool critical = false;
  shot->damage = SetDamageAttack(isRangeDamageBonus, isDoubleShot, critical);
  shot->isCritical = critical;
  shot->gameObject().SetParent(parent.Get(), false);
  shot->transform().SetLocalScale(1);
  if (auto* f = fortress.Get()) shot->transform().SetPosition(f->transform().position());
  shot->MoveBullet(enemy.transform().position());

  engine::Random& rng = runtime().random();
  if (Available(GS::Stun_Chance) && rng.Range(0.0f, 100.0f) < Stat(GS::Stun_Chance) * G(GS::Stun_Chance)) {
    shot->isStun = true;
    shot->timeStun = Stat(GS::Stun_Time) * G(GS::Stun_Time);
  }
  if (Available(GS::Knock_back_Chance) && rng.Range(0.0f, 100.0f) < Stat(GS::Knock_back_Chance) * G(GS::Knock_back_Chance)) {
    shot->isKnockback = true;
  }
  if (Available(GS::Deadhit) && rng.Range(0.0f, 100.0f) < Stat(GS::Deadhit) * G(GS::Deadhit)) shot->isDeadhit = true;
  if (Available(GS::Bounce_shot_chance) && rng.Range(0.0f, 100.0f) < Stat(GS::Bounce_shot_chance) * G(GS::Bounce_shot_chance)) {
    shot->bounceShot = static_cast<int>(Stat(GS::Bounce_shot_target_number) + Raw(GS::Bounce_shot_target_number));
    shot->damage *= G(GS::Bounce_shot_DMG) * (Stat(GS::Bounce_shot_DMG) + 100) / 100;
  }
  if (auto* f = _fortressController.Get()) f->SetAnim("Attack");
}

// --- waves ------------------------------------------------------------------------------------------------

void GamePlay::RowForWave(int wave, int& row, int& increase) {
  if (wave < 50) {
    row = wave;
    increase = 0;
    return;
  }
  row = wave % 50;
  if (row < 20) row += 20;
  increase = wave - 49;
}

float GamePlay::WaveMultiplier(int row, int increase) const {
  const size_t index = static_cast<size_t>(increase > 0 ? 49 : row);
  const float base = index < data.size() ? data[index].WaveIncrease : 1;
  return 2.0f * static_cast<float>(increase) + base;
}

void GamePlay::SetUpWave() {
  // A wave set up while the previous spawner still runs (a revival, a debug jump) replaces it.
  _ieEnemy.Stop();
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
  detalEnemy = static_cast<float>(row.enemyNub) / static_cast<float>(stage);
  delayEnemy.clear();
  sumDelayEnemy = 0;
  enemyDie = 0;
  BattleView::SetText(textWave.Get(), BattleView::Translate("Wave") + " " + std::to_string(indexWave + 1));

  GameManager* gm = GameManager::Instance();
  ZoneReward zone = gm->Player().GetZoneReward(gm->Zone);
  if (zone.bestPlayer < bestIndex) {
    zone.bestPlayer = bestIndex;
    gm->Player().SaveZoneReward(gm->Zone, zone);
    BattleView::LogEvent("lv_td_" + std::to_string(gm->Zone + 1) + "_" + std::to_string(bestIndex));
    if (bestIndex == 4 && gm->Zone == 0 && hud) hud->SetNotiWave();
  }

  const int n = row.enemyNub;
  float t = 0;
  const engine::Curve* curve = nullptr;
  if (auto it = curves.find(row.curve); it != curves.end()) curve = &it->second;
  for (int i = 0; i < n; ++i) {
    const float w = curve ? curve->Evaluate(std::min(t, 1.0f)) : 1.0f;
    delayEnemy.push_back(w);
    sumDelayEnemy += w;
    t += 1.0f / static_cast<float>(n);
  }
  if (!(hud && hud->isGameOver)) _ieEnemy = StartRoutine(GetEnemy(isBoss, r, increase));
}

engine::Routine GamePlay::GetEnemy(bool boss, int r, int increase) {
  co_await engine::WaitSeconds((r == 0 && increase == 0) ? 0.0 : 5.0);
  listEnemy.clear();
  const DataWaveElement row = data[static_cast<size_t>(r)];
  sumEnemyWave = row.enemyNub;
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
    co_await engine::WaitSeconds(sumDelayEnemy > 0 ? w * waveTime / sumDelayEnemy : 0);
  }
  if (boss) {
    const size_t kindIndex = runtime().random().Range(0, 2) == 0 ? 4 : 5;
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
  listEnemy.emplace_back(e);
  if (SetSpineEnemy* look = e->look()) look->SetSpine(kind);
  e->SetupStats(kind, boss, WaveMultiplier(r, increase));
  if (prefab.poolingKey == "Enemy_Merge") e->merge = 1;
  if (Available(GS::Slow_Power) &&
      runtime().random().Range(0.0f, 100.0f) < Stat(GS::Slow_Chance) * G(GS::Slow_Chance)) {
    e->speed *= std::max(0.0f, (100 - Stat(GS::Slow_Power) * G(GS::Slow_Power)) / 100);
  }
  float dx = 0, dy = 0;
  runtime().random().InsideUnitCircle(dx, dy);
  engine::Vec2 dir = engine::Vec2(dx, dy);
  dir = dir.Length() < 0.00001f ? engine::Vec2{} : dir.Normalized();
  const engine::Vec3 centre = fortress ? fortress->transform().position() : engine::Vec3{};
  const float distance = screenSize / 2 + 0.5f;
  e->gameObject().SetParent(parent.Get(), false);
  e->transform().SetLocalScale(1);
  e->transform().SetPosition({centre.x + dir.x * distance, centre.y + dir.y * distance, centre.z});
  e->MoveEnemy(fortress.Get());
  RotateFocusFortress(*e);
}

// --- kills and the end of a wave ---------------------------------------------------------------------------

void GamePlay::UpdatePercent() {
  GameManager* gm = GameManager::Instance();
  UIGamePlay* hud = UIGamePlay::Instance();
  enemyKill += 1;
  BattleView::CountKill(gm->Profile());
  if (enemyKill % 100 == 0 && Available(GS::Gold_Bonus_each_100_kills) && hud) {
    const float bonus = std::ceil(Stat(GS::Gold_Bonus_each_100_kills) * G(GS::Gold_Bonus_each_100_kills) *
                                  (1 + Lab(SL::Coin_Bonus_per_100_coins) / 100));
    hud->Gold_Bonus_each_100_kills(static_cast<int>(bonus));
  }
  if (enemyKill % 50 == 0 && hud) hud->Coin_Bonus_each_50_Kills();
  if (sumEnemyWave > 0) {
    BattleView::SetFill(percentWave.Get(),
                        static_cast<float>(sumEnemyWave - enemyDie - 1) / static_cast<float>(sumEnemyWave));
  }
  enemyDie += 1;
  if (enemyDie < sumEnemyWave) return;

  if (isBoss && Available(GS::Gold_Bonus_after_Boss_Killed) && hud) {
    hud->Gold_Bonus_after_Boss_Killed(
        static_cast<int>(Stat(GS::Gold_Bonus_after_Boss_Killed) * G(GS::Gold_Bonus_after_Boss_Killed)));
  }
  enemyDie = 0;
  indexWave += 1;
  BattleView::CountWavePassed(gm->Profile());
  if (hud) {
    hud->EndWave();
    hud->Coin_per_Wave_Bonus();
  }
  if (isBoss) {
    bossKill += 1;
    BattleView::CountBossKilled(gm->Profile());
    waitingBossReward = true;
    if (hud) hud->SetRewardBoss();
    else DoneRewardBoss();
  } else {
    SetUpWave();
  }
  if (Available(GS::Gold_Bonus_each_wave) && hud) {
    const int bonus = static_cast<int>(Stat(GS::Gold_Bonus_each_wave) * G(GS::Gold_Bonus_each_wave));
    if (bonus > 0) hud->BonusEachWave(bonus);
  }
  BattleView::SetFill(percentWave.Get(), 1);
}

void GamePlay::DoneRewardBoss() {
  // Once per boss wave: the countdown and the video path may both end the pause.
  if (!waitingBossReward) return;
  waitingBossReward = false;
  SetUpWave();
}

void GamePlay::CleanEnemy(bool isRevival) {
  SetupShield();
  StartRoutine(ShieldRespawn());
  _ieEnemy.Stop();
  waitingBossReward = false;
  for (auto& ref : listEnemy) {
    if (EnemyBase* e = ref.Get(); e && e->gameObject().activeInHierarchy()) e->Die();
  }
  listEnemy.clear();
  indexWave += 1;
  BattleView::SetFill(percentWave.Get(), 1);
  isGameOver = false;
  hpFortress = hpFortressMax;
  if (isRevival) {
    isRegenerationFortress = true;
    SetUpWave();
    RefreshHealthView();
  }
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
  const float target = Stat(GS::Number_of_satellites) + std::floor(Raw(GS::Number_of_satellites));
  const float damage = Stat(GS::Satellite_DMG) * G(GS::Satellite_DMG);
  const float stun = Stat(GS::Time_stun_due_to_satellite) + std::floor(Raw(GS::Time_stun_due_to_satellite));
  const int add = Missing(target, countSatellite);
  for (int i = 0; i < add; ++i) {
    SateLlite* s = SpawnAtFortress(*prefab);
    s->SetupDrone(damage, stun);
    _listStateLite.emplace_back(s);
    countSatellite += 1;
  }
  for (auto& ref : _listStateLite) {
    if (SateLlite* s = ref.Get()) s->SetupDrone(damage, stun);
  }
}

void GamePlay::SetupBomb(bool isExplosive) {
  if (isExplosive) countBomb -= 1;
  Bomb* prefab = bomb.Get();
  if (!prefab) return;
  const int add = Missing(Stat(GS::Number_of_Bomb), countBomb);
  for (int i = 0; i < add; ++i) {
    Bomb* b = SpawnAtFortress(*prefab);
    b->damage = Stat(GS::Bomb_Damage) * G(GS::Bomb_Damage);
    b->area = Stat(GS::Bomb_Area) * G(GS::Bomb_Area);
    b->MoveBomb(Stat(GS::Attack_Range), false);
    countBomb += 1;
  }
}

void GamePlay::SetupPoisonBomb(bool isExplosive) {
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
      if (trimmed.substr(i, kZeroWidthSpace.size()) == kZeroWidthSpace) {
        i += kZeroWidthSpace.size();
        continue;
      }
      digits += trimmed[i++];
    }
    const std::string_view d = TrimSpaces(digits);
    auto [p, ec] = std::from_chars(d.data(), d.data() + d.size(), n);
    if (d.empty() || ec != std::errc() || p != d.data() + d.size() || n < 0) return;
  }
  indexWave = n - 1;
  bestIndex = n - 1;
  BattleView::ClearField(field);
}

}  // namespace idlefort
