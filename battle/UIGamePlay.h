#pragma once
// The battle HUD's controller (UIGamePlay::Instance()): the battle's running purse (brains, gold,
// crystals, poison, stones, ad tickets) and its display, the four stat panels and their rows, the game
// speed with its video speed bonus, floating texts, reward icons and death marks, and the battle's
// pop-ups: settings, the speed-bonus offer, the revival offers, the game-over panel, the reward-carrier
// claim, the boss-wave reward with its countdown, the free-crystal video and the video upgrade offer.
//
// Pauses. Every pop-up that stops the battle is a pause holder with the time scale it asks for (0 for
// pop-ups, a near-stop for the tutorial, 1 for the boss reward's countdown and the game-over panel);
// ending one removes only its own hold. The global time scale is the lowest scale held, and the player's
// chosen speed only when no holder is left (SetTimeScaleGame applies exactly that), so closing one
// pop-up never resumes the battle behind another.
//
// Progress records. Every way out of the battle and every pause of the app saves the same progress
// records through SaveProgress(), whose listeners (OnSaveProgress) the daily missions and quests add.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/PoolLists.h"
#include "core/StaticEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
class Button;
class ScrollRect;
}  // namespace engine

namespace idlefort {

class TextDamage;
class PoolObject;
class ItemStatsController;
class RewardGame;
class AnimFly;
class EnemyRewardCrystal;
class EggMoster;
class TutorialInGame;

// Who holds the battle paused.
// Skill: the tower skill's cast transition, which holds the battle nearly frozen for a real second.
enum class PauseHolder { Settings, SpeedOffer, EnemyReward, UpgradeOffer, Revival, RevivalBooster, Tutorial, BossReward, GameOver, Egg, Skill };

class UIGamePlay : public engine::Cloneable<UIGamePlay> {
public:
  static UIGamePlay* Instance();
  // Told before the battle saves its progress records (leaving, the app going to the background).
  static StaticEvent& OnSaveProgress();

  // Purse and counters.
  int sliver = 0;
  float gold = 0;
  int crystal = 0, poison = 0, stoneValue = 0;
  int waves = 0;
  int numberWave = 0;
  int numberTargetEnemyRewward = 5;
  int isChest = 1;
  int isChestEnemyReward = 0;
  int sliverBonus = 0;
  int sliverWave = 0, goldWave = 0;
  int goldEndGame = 0, poisonEndGame = 0;
  int skillGold = 1;
  int curentWatchvideo = 0, numberShowVideo = 3;
  int numberRevival = 0;
  bool isShowPopup = true;
  bool isGameOver = false;
  int indexFocus = 0;
  int indexTargetWatchAdsToUpgrade = 0;
  std::array<bool, 10> checkPointText{};
  float dis = 0;  // in-battle price discount, percent
  int _indexAttack = 0, _indexHp = 0, _indexGold = 0, _indexSp = 0;
  std::vector<engine::Ref<ItemStatsController>> listButton;
  int carriersSent = 0;  // reward carriers sent in this battle

  // Game speed.
  float timeScaleX = 1;
  float maxScaleSpeed = 1;
  bool isRunTimeBonus = false;
  float _timeSpeedBonus = 0;
  int sumSpeedBonus = 0;
  int tempRemainingSeconds = -1;

  // Tutorial hooks reached: the lesson (SetTutorial) and the wave-4 warning (SetNotiWave). Each holds
  // the battle at HudConst::kTutorialScale (PauseHolder::Tutorial) until the tutorial ends it.
  bool tutorialRequested = false;
  bool waveNoticeRequested = false;

  // Boss reward pause.
  bool bossRewardRunning = false;
  float countDownTime = 0;

  // Designer-set: pooled templates.
  engine::Ref<PoolObject> meat;
  engine::Ref<RewardGame> rg;
  engine::Ref<TextDamage> textRed, textYellow, textGreen, textMagenta, textWhite, textBlue;
  engine::Ref<engine::GameObject> fortress;
  engine::Ref<AnimFly> _animFly;
  // Panels and pop-ups.
  engine::Ref<engine::GameObject> uiSetting, uispeedTimeBonus, BonusBoss, popupEnemyReward, popupWatchVideoAdsToUpgrade,
      uiRevival, uiRevival2, uiLose, loadingEvent, tutorial;
  engine::Ref<engine::GameObject> btnWatchVideo, lockGold, lockSp, fxHealing, iconTimeIncrease, SpeedBonus,
      SpeedBonusDeActive;
  engine::Ref<engine::Button> btnUseTicket;
  std::vector<engine::Ref<engine::GameObject>> zones;
  engine::Ref<engine::GameObject> item;  // the row template
  std::array<engine::Ref<engine::GameObject>, 4> listItems;  // attack, health, gold, special
  std::array<engine::Ref<engine::ScrollRect>, 4> scrolls;
  std::array<engine::Ref<engine::GameObject>, 4> listPanel;
  std::array<engine::Ref<engine::GameObject>, 4> btnPenal;  // tabs: their "Focus" child shows the front one
  std::vector<engine::Ref<engine::GameObject>> listPointText;  // 10 anchors of floating notices
  engine::Ref<engine::Text> textSliver, textGold, textCrystal, textPoison, textStone, textTicket, textTimeScale,
      textTimeBonusSpeed, textSpeedBonusBody, countDown, textEnemyReward, textLoseGold, textLosePoison, textLoseWaves;
  engine::Ref<engine::GameObject> enemyRewardIcon;  // shows the kind tapped
  // The field's tappable creatures and the tutorial's controller (on the `tutorial` object).
  engine::Ref<EnemyRewardCrystal> enemyRewardCrystal;
  engine::Ref<EggMoster> eggMoster;
  engine::Ref<TutorialInGame> tutorialInGame;

  // --- called by the battle
  void UpdateAsset(int tempSliver, float tempGold, engine::Vec3 position);
  void EndWave();
  void Coin_per_Wave_Bonus();
  void SetRewardBoss();
  void BonusEachWave(int b);
  void Gold_Bonus_each_100_kills(int b);
  void Coin_Bonus_each_50_Kills();
  void Gold_Bonus_after_Boss_Killed(int b);
  void ResetValueWave();
  void SetNotiWave();
  void ShowPopup();
  void GetTextDamage(engine::Vec3 pos, const std::string& textD, int isDead);
  void GetTextAnim(const std::string& key, int value, TextDamage* poolText, engine::GameObject* target);
  void ShowPopupEnemyReward(int x);
  void SetTutorial();
  // Applies the time scale: the lowest one held by a pause, or the chosen speed when none is held.
  void SetTimeScaleGame();
  static double TimeScaleFor(float step);
  void LoadHome(bool isAnim, int value);

  // --- the pause stack
  void Pause(PauseHolder holder, double scale);
  void Resume(PauseHolder holder);
  bool IsPausedBy(PauseHolder holder) const;
  bool IsPaused() const { return !pauses_.empty(); }

  // --- called by the stat rows
  void BuyItem(int coin);
  void ShowPopupWatchAds(int indexUpgradeVideo);
  void ShowFxHealth();
  void CheckButtons();
  // The discount set-up: the Discount row's value times its equipment factor once the row is open.
  void SetupDiscount();

  // --- bound to buttons
  void BtnSpeedBonus();
  void BtnTimeScaleReduce();
  void BtnTimeScaleIncrease();
  void HideUispeedTimeBonus();
  void BtnVideoCry();
  void ClaimEnemyReward(bool isVideo);
  void BtnGetStats(int index);
  void ShowSetting();
  void CloseSetting();
  void BtnLoadLobby();
  void BtnLoadLobbySetting();
  void Revival();
  void RevivalBooster();
  void BtnRewardBoss();
  void NoThankPopupWatchAdsToUpgrade();
  void WatchAdsToUpgrade();
  void UseTicketAds();
  void HackBrain();

  // Saves the progress records that outlive the battle (see OnSaveProgress).
  void SaveProgress();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;
  void OnApplicationPause(bool paused) override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void ShowBalances();
  void SetIconSpeed();
  void ApplyChosenSpeed();
  void SetupPanels();
  void PaySpeedBonus();
  void PayBossReward();
  void PayEnemyReward(bool doubled);
  void EndBossReward();
  void ShowGameOver();
  void RewardIcon(int kind, int value, engine::Vec3 position, double delay);
  void DeathMark(engine::Vec3 position);
  void SendRewardCarrier();
  void StartTutorial(bool warning);
  engine::Routine SetupAfterStart();
  engine::Routine RearmFall();
  engine::Routine BossRewardPaid();
  engine::Routine GoHome(bool isAnim, int value);
  void HideTextLater(PoolObject& text, double seconds);
  // Pooled objects waiting to be handed back, in the order they expire (each kind lives one time).
  struct Pending {
    engine::Ref<PoolObject> object;
    double at;  // game time
  };
  IdleQueue<Pending> textsToHide_, marksToHide_;  // rings: the numbers of a late wave allocate nothing
  struct PendingIcon {
    int kind, value;
    engine::Vec3 position;
    double at;
  };
  std::deque<PendingIcon> icons_;
  struct Hold {
    PauseHolder holder;
    double scale;
  };
  std::vector<Hold> pauses_;
  bool started_ = false;
  bool leaving_ = false;
};

}  // namespace idlefort
