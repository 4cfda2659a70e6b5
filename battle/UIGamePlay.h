#pragma once
// The battle HUD's controller (UIGamePlay::Instance()): the battle's running purse (brains, gold,
// crystals, poison, stones), the game speed, floating damage numbers, and the battle's pauses.
//
// This holds the bookkeeping every battle object relies on: brains into the purse, gold and stones with
// their chances into the profile, the wave and kill bonuses, the speed steps, damage numbers. The
// screens it opens are reduced to their shortest faithful path until the HUD's panels exist: the boss
// reward pause waits its 10-second countdown and then starts the next wave; a fall ends the battle in
// the game-over state (the revival offers come with the revival screens); the in-battle tutorial hooks
// only record that they were reached.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace idlefort {

class TextDamage;
class PoolObject;

class UIGamePlay : public engine::Cloneable<UIGamePlay> {
public:
  static UIGamePlay* Instance();

  // Purse and counters.
  int sliver = 0;
  float gold = 0;
  int crystal = 0, poison = 0, stoneValue = 0;
  int waves = 0;
  int sliverBonus = 0;
  int sliverWave = 0, goldWave = 0;
  int goldEndGame = 0, poisonEndGame = 0;
  int skillGold = 1;
  int numberRevival = 0;
  bool isShowPopup = true;
  bool isGameOver = false;
  float dis = 0;  // in-battle price discount, percent

  // Game speed.
  float timeScaleX = 1;
  float maxScaleSpeed = 1;

  // Boss reward pause.
  bool bossRewardRunning = false;
  float countDown = 0;

  // Tutorial hooks reached (the lessons themselves come with the tutorial screens).
  bool tutorialRequested = false;
  bool waveNoticeRequested = false;

  // Designer-set: the settings panel and the game-over panel (shown when the battle ends).
  engine::Ref<engine::GameObject> uiSetting, uiLose;
  // Designer-set: floating-text templates and balance texts.
  engine::Ref<TextDamage> textRed, textYellow, textGreen, textMagenta, textWhite, textBlue;
  engine::Ref<engine::Text> textSliver, textGold, textCrystal, textPoison, textStone, textTimeScale;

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
  void SetTutorial();
  // Re-applies the chosen speed to the global time scale.
  void SetTimeScaleGame();
  static double TimeScaleFor(float step);

  // --- bound to buttons
  void BtnTimeScaleIncrease();
  void BtnTimeScaleReduce();
  void ShowSetting();
  void CloseSetting();
  // Leaves the battle for the lobby (build index 0); until the lobby exists, a new battle starts.
  void BtnLoadLobby();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;
  void OnCloned(const engine::CloneMap& map) override;

private:
  void ShowBalances();
  engine::Routine RearmFall();
  void HideTextLater(TextDamage& text, double seconds);
  // Damage numbers waiting to be handed back, in the order they expire (all live the same time).
  struct PendingText {
    engine::Ref<TextDamage> text;
    double at;  // game time
  };
  std::deque<PendingText> textsToHide_;
  bool started_ = false;
};

}  // namespace idlefort
