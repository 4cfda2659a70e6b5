#pragma once
// The gacha screen (tab 3): opens chests into equipment for the eleven slots, offers each new piece
// beside the one worn in its slot (TrainingGround), equips or sells it, and runs the automatic mode.
//
// Opening (OpenChest, or the automatic timer): the chest plays its opening motion, the chest sound
// follows 0.5 s later and the roll 0.25 s after that. One opening runs at a time (isRunGacha), for
// manual and automatic openings alike, so a press during a running opening never spends a second
// chest nor replaces the offer. Every roll spends one chest ("ChestGacha") and is reported as
// Progress::EquipmentPull. Draws come from the runtime's seeded random source, so a seed replays a
// sequence of openings.
//
// Selling pays SaleExperience(rarity) to "ExpLevelPlayer" at once; the orbs that fly to the level
// bar are only its picture, so stopping their animation loses nothing.
#include <string>
#include <vector>

#include "data/GachaRules.h"
#include "data/PlayerGacha.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}

namespace idlefort {

class ExpFly;
class ItemGacha;
class LevelPlayerGacha;
class TrainingGround;
class UpgradeChest;
class UIBase;

class GachaController : public engine::Cloneable<GachaController> {
public:
  // The lobby's gacha screen while it lives, else nullptr.
  static GachaController* Instance();

  static constexpr double kOpenSoundDelay = 0.5;   // seconds from the opening motion to the sound
  static constexpr double kRollDelay = 0.25;       // seconds from the sound to the roll
  static constexpr float kFireTimerStart = 2;      // automatic mode: first opening after 1 s (fast)
  static constexpr float kFireRateFast = 3, kFireRateSlow = 5;

  // --- state
  int _numberChest = 0;
  PlayerGacha _playerGacha, _playerGacha2;  // the offer and the piece it is compared with
  int _indexItem = 0, _indexRarity = 0;
  std::vector<int> _compareStats;
  bool isAutoGacha = false;
  float fireTimer = kFireTimerStart, fireRate = kFireRateFast;
  ConditionModel _conditionAuto;
  int numberT = -1;  // a forced rarity for the tutorial (0 or 1), -1 for none
  int minIndexItem = 0, maxIndexItem = 0;
  bool isRunGacha = false;
  bool hasOffer = false;  // an offer waits for the player's decision
  int level = 1;          // the character level (LevelPlayerGacha)

  // --- designer-set
  std::vector<engine::Ref<ItemGacha>> listItemGacha;  // the 11 slot tiles
  engine::Ref<TrainingGround> popupTrainingGround;
  engine::Ref<UpgradeChest> popupUpgradeChest;
  engine::Ref<UIBase> popupAutoChest, _infoGacha;
  std::vector<engine::Ref<engine::GameObject>> iconLock;    // per slot
  std::vector<engine::Ref<engine::GameObject>> textUnlock;  // per slot: the wave that opens it
  std::vector<engine::Ref<engine::Text>> textUnlockWave;    // its text ("Wave {0}")
  std::vector<int> unlockWave;
  engine::Ref<engine::Text> numberChest, textLv;
  engine::Ref<engine::GameObject> increaseRarity;  // the upgrade hint
  engine::Ref<engine::GameObject> skelGraphic;     // the chest
  engine::Ref<engine::GameObject> confirmUi;
  engine::Ref<engine::Button> btnAuto;
  engine::Ref<engine::Text> autoLabel;
  engine::Ref<engine::Text> _gachaAt, _gachaSp, _gachaHp;  // the attack, speed and health bonuses
  engine::Ref<ExpFly> expFly;
  engine::Ref<LevelPlayerGacha> levelBar;

  void OpenChest();
  void AutoOpenChest();
  void RunAutoGacha(const ConditionModel& model);
  void StopAutoGacha();
  void EquipItem();
  void BuyItem();
  void ConfirmYes();
  void ConfirmNo();
  // The offer is dropped without experience (the popup's close button).
  void DropOffer();
  void TutGacha(int startValue, int endValue, int rarityT);
  void UpdateAsset();
  void SetLevelRarity();
  void IncreaseLevelRarity();
  void SetupMinMax();
  void ShowUpgradeChest();
  void ShowInfoGacha();
  void ShowSettingsAutoChest();

  // The roll itself (GetGacha): spends a chest and makes the offer. False when an automatic roll found
  // no chest.
  bool GetGacha(bool isAuto);

  void OnCreate() override;
  void OnDestroyed() override;
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Opening(bool isAuto);
  void Sell();
  bool PopupShown() const;
  void ShowOffer();
  void RefreshTile(int slot);
  void RefreshAutoLabel();
  void RefreshTotals();
  void RefreshUnlockTexts();
  engine::RoutineHandle opening_;
};

}  // namespace idlefort
