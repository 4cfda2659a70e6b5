#pragma once
// The battle controller: one per battle scene (GamePlay::Instance()). It builds the 50 battle stats from
// the designer tables, the saved levels, the lab and the equipment; runs the waves (composition, pacing,
// bosses, the endless cycle after wave 50); spawns enemies; aims and fires the fortress's shots; counts
// kills and pays the kill and wave bonuses through the HUD; arms the passive weapons. The fortress's
// defence (health, shield, regeneration, strikes, poison bites) is the other half of this class
// (GamePlayFortress.cpp).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Types.h"
#include "data/BattleStats.h"
#include "data/PlayerRecords.h"
#include "data/StatTables.h"
#include "data/WaveTables.h"
#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
class CircleCollider2D;
class EdgeRingCollider2D;
class ParticleEmitter;
class Text;
class Image;
class InputField;
class Camera;
}  // namespace engine

namespace idlefort {

class EnemyBase;
class BulletBase;
class Bomb;
class FrozenBomb;
class SateLlite;
class Trap;
class TrapController;
class FortressController;
class GetDataGacha;

class GamePlay : public engine::Cloneable<GamePlay> {
public:
  static GamePlay* Instance();
  // The visible width of the current battlefield (screenSize); BattleConst::kDefaultFieldWidth when no
  // battle controller exists (tools and tests that build a weapon on its own).
  static float FieldWidth();

  // --- the stat model: these fields are its inputs and values; Stats() derives the rest (BattleStats)
  EnumMap<GameStats, float> statsGame{};
  EnumMap<StatsLab, float> StatsLabGame{};
  InfoPlayer _player;
  // Equipment totals in percent per stat (the equipped items' contributions), the same sums the lobby
  // shows (gacha::EquipmentTotals).
  EnumMap<GameStats, float> dataGacha{};
  // Reads the totals from the eleven saved slots (when the scene is built).
  void InitDataGacha();
  int _indexAttack = 0, _indexHp = 0, _indexGold = 0, _indexSp = 0;
  float attackTowerBonus = 0, speedTowerBonus = 0, healthTowerBonus = 0;
  int indexTower = 0;
  std::string stringLevelTower;

  // --- waves
  int indexWave = 0;
  int bestIndex = -1;
  int stage = 1;
  bool isBoss = false;
  float detalEnemy = 0;
  std::vector<float> delayEnemy;
  float sumDelayEnemy = 0;
  int sumEnemyWave = 0;
  int enemyDie = 0;
  int enemyKill = 0;
  int bossKill = 0;  // boss waves cleared in this battle (for the simulator's summary)
  bool waitingBossReward = false;  // a boss wave was cleared and its reward pause has not ended
  // Every live enemy, halves of merging enemies included, until it dies or the field is cleared.
  std::vector<engine::Ref<EnemyBase>> listEnemy;
  engine::RoutineHandle _ieEnemy;

  // --- firing
  float fireRate = 1;   // seconds between volleys
  // Game seconds since the last volley fell due. A volley carries the remainder over, so the rate holds
  // at any frame length and speed; past fireRate with no target in range it keeps growing, and the
  // first target to enter is shot at once (the period then restarts at that shot).
  float fireTimer = 0;
  float detectionRange = 0;
  int numberTarget = 1;
  float screenSize = 10;
  engine::Vec2 _center;

  // --- passive weapons
  int countSatellite = 0, countBomb = 0, countPoisonBomb = 0, countFrozen = 0;
  std::vector<engine::Ref<SateLlite>> _listStateLite;

  // --- fortress
  float hpFortress = 0, hpFortressMax = 0, shieldHp = 0;
  bool isRegenerationFortress = true;
  bool isGameOver = false;
  bool immortal = false;

  // --- designer-set
  engine::Ref<engine::GameObject> fortress;
  engine::Ref<engine::GameObject> parent;  // container of enemies and shots
  std::map<PrefabGame, engine::Ref<EnemyBase>> prefabEnemy;
  std::map<std::string, engine::Ref<BulletBase>> prefabBullet;  // "Skin_Tower_1_lv1" ...
  std::map<GameDifficulty, engine::Curve> curves;
  engine::Ref<SateLlite> satellite;
  engine::Ref<Bomb> bomb;
  engine::Ref<Bomb> poisionBomb;
  engine::Ref<FrozenBomb> frozenBomb;
  std::vector<engine::Ref<Trap>> listTrap;
  engine::Ref<TrapController> _TrapController;
  std::vector<engine::Ref<engine::ParticleEmitter>> Slashes;
  engine::Ref<engine::GameObject> shield;
  engine::Ref<engine::EdgeRingCollider2D> maxShield;  // the outer ring of the firing range
  engine::Ref<engine::GameObject> rangeImage;
  engine::Ref<FortressController> _fortressController;
  engine::Ref<engine::Camera> camera;
  // HUD widgets.
  engine::Ref<engine::Image> percentWave, percentHp;
  engine::Ref<engine::Text> textWave, textHp, attackStats, speedStats, hpStats;
  engine::Ref<engine::InputField> editWave;

  // --- operations called by other parts of the battle
  void GetStatsPlayer(bool isFirst);
  void SetupAttackSpeed();
  void UpdatePercent();
  void CleanEnemy(bool isRevival);
  // Adds a spawned enemy to listEnemy, dropping the entries of enemies that have died meanwhile (and
  // an older entry of the same pooled copy).
  void TrackEnemy(EnemyBase& e);
  void DoneRewardBoss();
  void SetupBomb(bool isExplosive);
  void SetupPoisonBomb(bool isExplosive);
  void SetupFrozenBomb(bool isExplosive);
  void SetupSatellite(bool isUpdate);
  void SetupTrap();
  void UpdateCenter();
  void RotateFocusFortress(EnemyBase& e);
  void SetUpWave();
  void Load();  // debug wave jump from editWave

  // The stat model over this battle's values, equipment, panel counts and tower bonus (a view: use it
  // within a call).
  BattleStats Stats() const;
  // Shorthands of Stats(): the equipment multiplier G(s), the raw equipment total, a stat, a lab value,
  // and whether row s is available (its openLimit at most its panel's unlock count).
  float G(GameStats s) const { return Stats().G(s); }
  float Raw(GameStats s) const { return Stats().Raw(s); }
  float Stat(GameStats s) const { return statsGame[s]; }
  float Lab(StatsLab s) const { return StatsLabGame[s]; }
  bool Available(GameStats s) const { return Stats().Available(s); }

  // --- fortress (GamePlayFortress.cpp)
  int UpdateHealth(float damageEnemy);
  float DamageReturn(float damageEnemy);
  void HealthEnemyToxic(float damage);
  engine::Routine ToxicBite(float damage);
  void SetupFortress(bool isFirst);
  void SetupShield();
  void SetupPercentFortress();
  void LifeSteal(float z);

  // The wave row and the endless-cycle increase for a wave number.
  static void RowForWave(int wave, int& row, int& increase);
  // The health and attack multiplier of enemies spawned from that row.
  float WaveMultiplier(int row, int increase) const;
  const std::vector<DataWaveElement>& WaveRows() const { return data; }
  const std::vector<DataEnemyElement>& EnemyKinds() const { return _dataEnemy; }
  // Peak numbers for the simulator.
  size_t liveEnemies() const;

  // Shot damage for one shot (exposed for tests): d, the critical flag.
  float SetDamageAttack(bool isRangeDamageBonus, bool isDoubleShot, bool& isCritical);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  // Fires one volley at the nearest targets in range; false when there was none.
  bool Fire();
  void GetBullet(EnemyBase& enemy, bool isRangeDamageBonus, bool isDoubleShot);
  engine::Routine DoubleShot(engine::Ref<EnemyBase> enemy);
  engine::Routine GetEnemy(bool boss, int r, int increase);
  void InstantiteEnemy(EnemyBase& prefab, const DataEnemyElement& kind, int r, int increase, bool boss);
  engine::Routine ArmWeapons();
  // A passive weapon from its pool, in the battle's container, at the fortress, centred on it.
  template <class T>
  T* SpawnAtFortress(T& prefab);
  engine::Routine ShieldRespawn();
  // Waits until game time `due`, or not at all when it has passed: a routine that steps its own due
  // time by its period catches up on every step that fell due during a long frame (or a fast battle
  // speed) instead of losing the rest of the frame at each step.
  struct WaitUntilGameTime {
    double due;
    bool await_ready() const;
    void await_suspend(engine::Routine::Handle h) const;
    void await_resume() const noexcept {}
  };
  engine::Routine Regeneration();
  void RefreshHealthView();
  float ReadPercent(GameStats s) const;

  const DataBase* _data = nullptr;
  std::vector<DataWaveElement> data;
  std::vector<DataEnemyElement> _dataEnemy;
  bool started_ = false;
  // Fire's scratch, kept so that a volley allocates nothing: the colliders in range, and the nearest
  // enemies picked from them (squared distance, enemy), nearest first.
  std::vector<engine::Collider2D*> inRange_;
  std::vector<std::pair<float, EnemyBase*>> nearest_;
};

}  // namespace idlefort
