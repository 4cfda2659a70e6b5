#include "battle/UIGamePlay.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleView.h"
#include "battle/GamePlay.h"
#include "battle/HudConst.h"
#include "battle/TextDamage.h"
#include "core/Const.h"
#include "game/GameManager.h"
#include "game/SceneLoadingManager.h"
#include "core/KSHelper.h"
#include "core/PoolerController.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

using SL = StatsLab;

namespace {
float LabValue(StatsLab s) {
  GamePlay* gp = GamePlay::Instance();
  return gp ? gp->Lab(s) : 0;
}
GameProfile& Profile() { return GameManager::Instance()->Profile(); }
}  // namespace

UIGamePlay* UIGamePlay::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->GetInstance<UIGamePlay>() : nullptr;
}

void UIGamePlay::OnCreate() { runtime().SetInstance(this); }

void UIGamePlay::OnDestroyed() {
  if (runtime().GetInstance<UIGamePlay>() == this) runtime().SetInstance<UIGamePlay>(nullptr);
}

void UIGamePlay::OnCloned(const engine::CloneMap& map) {
  textRed = map.Map(textRed);
  textYellow = map.Map(textYellow);
  textGreen = map.Map(textGreen);
  textMagenta = map.Map(textMagenta);
  textWhite = map.Map(textWhite);
  textBlue = map.Map(textBlue);
}

void UIGamePlay::Start() {
  // Purse set-up: the starting brains plus the lab's start bonus; the lasting balances from the profile.
  sliver = static_cast<int>(LabValue(SL::Start_Coin_Added) + HudConst::kStartBrains);
  GameProfile& profile = Profile();
  gold = static_cast<float>(profile.GetGold());
  crystal = profile.GetCrystal();
  poison = profile.GetPoison();
  stoneValue = GameManager::Instance()->Store().GetInt(Const::STONE, 0);
  // Speed: the lab's Game_Speed is the highest step.
  maxScaleSpeed = std::max(HudConst::kMinSpeed, LabValue(SL::Game_Speed));
  timeScaleX = profile.GetTimeScale();
  if (timeScaleX > maxScaleSpeed) {
    timeScaleX = maxScaleSpeed;
    profile.SetTimeScale(timeScaleX);
  }
  if (timeScaleX < HudConst::kMinSpeed) timeScaleX = HudConst::kMinSpeed;
  SetTimeScaleGame();
  ShowBalances();
  started_ = true;
}

double UIGamePlay::TimeScaleFor(float step) {
  const double s = static_cast<double>(step);
  return s <= HudConst::kFullSpeedUpTo ? s : HudConst::kFullSpeedUpTo + (s - HudConst::kFullSpeedUpTo) * HudConst::kSpeedGainAbove;
}

void UIGamePlay::SetTimeScaleGame() {
  runtime().SetTimeScale(TimeScaleFor(timeScaleX));
  BattleView::SetText(textTimeScale.Get(), "X" + KSHelper::FloatToString(timeScaleX));
}

void UIGamePlay::BtnTimeScaleIncrease() {
  if (timeScaleX >= maxScaleSpeed) return;  // the speed-bonus offer comes with the HUD's panels
  timeScaleX += HudConst::kSpeedStep;
  SetTimeScaleGame();
  Profile().SetTimeScale(timeScaleX);
}

void UIGamePlay::BtnTimeScaleReduce() {
  if (timeScaleX <= HudConst::kMinSpeed) return;
  timeScaleX -= HudConst::kSpeedStep;
  SetTimeScaleGame();
  Profile().SetTimeScale(timeScaleX);
}

void UIGamePlay::ShowSetting() {
  runtime().SetTimeScale(0);
  if (auto* panel = uiSetting.Get()) panel->SetActive(true);
}

void UIGamePlay::CloseSetting() {
  SetTimeScaleGame();
  if (auto* panel = uiSetting.Get()) panel->SetActive(false);
}

void UIGamePlay::BtnLoadLobby() {
  if (GameManager* gm = GameManager::Instance()) gm->Zone = HudConst::kZoneOnLeaving;
  // Until the lobby exists its way home starts a new battle.
  SceneLoadingManager::LeaveScene(SceneLoadingManager::StartScene(), {.killTweens = true, .resetTimeScale = true});
}

void UIGamePlay::ShowBalances() {
  BattleView::SetText(textSliver.Get(), std::to_string(sliver));
  BattleView::SetText(textGold.Get(), BattleView::Whole(gold));
  BattleView::SetText(textCrystal.Get(), std::to_string(crystal));
  BattleView::SetText(textPoison.Get(), std::to_string(poison));
  BattleView::SetText(textStone.Get(), std::to_string(stoneValue));
}

// --- kills and waves ---------------------------------------------------------------------------------------

void UIGamePlay::UpdateAsset(int tempSliver, float tempGold, engine::Vec3 position) {
  (void)position;  // the death mark and the fly-in icons come with the HUD's effects
  sliverBonus += tempSliver;
  if (sliverBonus > 0 && sliverBonus % HudConst::kBrainBonusEvery == 0) {
    sliver = static_cast<int>(static_cast<float>(sliver) * (1 + LabValue(SL::Coin_Bonus_per_100_coins) / 100));
  }
  GamePlay* gp = GamePlay::Instance();
  const int earned = tempSliver + (gp ? gp->indexWave / HudConst::kWavesPerExtraBrain : 0);
  sliver += earned;
  sliverWave += earned;
  engine::Random& rng = runtime().random();
  if (rng.Range(0, 100) < HudConst::kGoldChance) {
    const float g = (1 + LabValue(SL::Gold_Bonus) / 100) * tempGold * static_cast<float>(skillGold);
    gold += g;
    const int whole = static_cast<int>(g);
    goldWave += whole;
    goldEndGame += whole;
    Profile().AddGold(whole);
  }
  if (rng.Range(0, 100) < HudConst::kStoneChance) {
    stoneValue = Profile().AddIntToName(Const::STONE, 1);
  }
  ShowBalances();
}

void UIGamePlay::EndWave() {
  const int p = runtime().random().Range(HudConst::kWavePoisonMin, HudConst::kWavePoisonMax + 1);
  poison += p;
  poisonEndGame += p;
  Profile().AddPoison(p);
  GetTextAnim("PoisonGame", p, textGreen.Get(), nullptr);
  const int brains = static_cast<int>(LabValue(SL::Coin_per_Wave_Bonus));
  sliver += brains;
  GetTextAnim("bonusCoinWave", brains, textMagenta.Get(), nullptr);
  waves += 1;
  ShowBalances();
}

void UIGamePlay::Coin_per_Wave_Bonus() {
  sliver += static_cast<int>(LabValue(SL::Coin_per_Wave_Bonus));
  ShowBalances();
}

void UIGamePlay::BonusEachWave(int b) {
  gold += static_cast<float>(b);
  Profile().AddGold(b);
  if (b > 0) GetTextAnim("BonusEachWave", b, textYellow.Get(), nullptr);
  ShowBalances();
}

void UIGamePlay::Gold_Bonus_each_100_kills(int b) {
  gold += static_cast<float>(b);
  Profile().AddGold(b);
  if (b > 0) GetTextAnim("Gold_Bonus_each_100_kills_text", b, textYellow.Get(), nullptr);
  ShowBalances();
}

void UIGamePlay::Gold_Bonus_after_Boss_Killed(int b) {
  gold += static_cast<float>(b);
  Profile().AddGold(b);
  if (b > 0) GetTextAnim("Gold_Bonus_after_Boss_Killed_text", b, textYellow.Get(), nullptr);
  ShowBalances();
}

void UIGamePlay::Coin_Bonus_each_50_Kills() {
  const int b = static_cast<int>(LabValue(SL::Coin_Bonus_each_50_Kills));
  sliver += b;
  if (b > 0) GetTextAnim("Coin_Bonus_each_50_Kills_text", b, textMagenta.Get(), nullptr);
  ShowBalances();
}

void UIGamePlay::ResetValueWave() {
  sliverWave = 0;
  goldWave = 0;
}

void UIGamePlay::SetRewardBoss() {
  runtime().SetTimeScale(1);
  bossRewardRunning = true;
  countDown = HudConst::kBossRewardSeconds;
}

void UIGamePlay::Update() {
  const double now = engine::Time::time();
  while (!textsToHide_.empty() && textsToHide_.front().at <= now) {
    if (TextDamage* t = textsToHide_.front().text.Get(); t && t->gameObject().activeSelf()) {
      GameManager::Instance()->Pooler().Despawn(*t);
    }
    textsToHide_.pop_front();
  }
  if (!bossRewardRunning) return;
  countDown -= static_cast<float>(engine::Time::deltaTime());
  if (countDown > 0) return;
  bossRewardRunning = false;
  SetTimeScaleGame();
  if (GamePlay* gp = GamePlay::Instance()) gp->DoneRewardBoss();
}

// --- pauses ----------------------------------------------------------------------------------------------

void UIGamePlay::ShowPopup() {
  if (!isShowPopup) return;
  isShowPopup = false;
  StartRoutine(RearmFall());
  // Without the revival screens every fall is the last: the field is cleared and the battle ends.
  if (isGameOver) return;
  runtime().SetTimeScale(1);
  bossRewardRunning = false;
  if (GamePlay* gp = GamePlay::Instance()) gp->CleanEnemy(false);
  isGameOver = true;
  if (auto* panel = uiLose.Get()) panel->SetActive(true);
  engine::LogInfo("battle over: " + std::to_string(waves) + " waves cleared, " + std::to_string(goldEndGame) +
                  " gold and " + std::to_string(poisonEndGame) + " poison earned");
}

engine::Routine UIGamePlay::RearmFall() {
  co_await engine::WaitSeconds(HudConst::kFallRearmSeconds);
  isShowPopup = true;
}

void UIGamePlay::SetTutorial() { tutorialRequested = true; }
void UIGamePlay::SetNotiWave() { waveNoticeRequested = true; }

// --- floating texts --------------------------------------------------------------------------------------

void UIGamePlay::GetTextDamage(engine::Vec3 pos, const std::string& textD, int isDead) {
  if (textD == "0") return;
  if (isDead == 2) {
    TextDamage* t = textRed.Get();
    if (!t) return;
    TextDamage* copy = GameManager::Instance()->Pooler().Spawn(*t);
    copy->InitText(BattleView::Translate("kill"));
    copy->transform().SetPosition(pos + engine::Vec3{0, HudConst::kTextRise, 0});
    copy->transform().SetLocalScale(HudConst::kTextScale);
    HideTextLater(*copy, HudConst::kDamageTextSeconds);
    return;
  }
  TextDamage* tpl = (isDead == 1 ? textYellow : textRed).Get();
  if (!tpl) return;
  TextDamage* copy = GameManager::Instance()->Pooler().Spawn(*tpl);
  copy->transform().SetLocalScale(HudConst::kTextScale);
  copy->InitText("-" + textD);
  copy->transform().SetPosition(pos + engine::Vec3{0, HudConst::kTextRise, 0});
  HideTextLater(*copy, HudConst::kDamageTextSeconds);
}

void UIGamePlay::HideTextLater(TextDamage& text, double seconds) {
  // A queue rather than a routine per number: a late wave shows hundreds of them a second.
  textsToHide_.push_back({engine::Ref<TextDamage>(&text), engine::Time::time() + seconds});
}

void UIGamePlay::GetTextAnim(const std::string& key, int value, TextDamage* poolText, engine::GameObject* target) {
  if (!poolText) return;
  TextDamage* copy = GameManager::Instance()->Pooler().Spawn(*poolText);
  std::string text = BattleView::Translate(key);
  if (value > 0) text = BattleView::FormatOne(text, value);
  copy->InitText(text);
  double delay = HudConst::kNoticeDelaySeconds, duration = HudConst::kNoticeShrinkSeconds;
  if (target) {
    copy->transform().SetLocalScale(HudConst::kTextScale);
    copy->transform().SetPosition(target->transform().position() + engine::Vec3{0, HudConst::kTargetTextRise, 0});
  } else {
    // Notices stack in the upper part of the field, on one of the anchors.
    const int anchor = runtime().presentationRandom().Range(0, HudConst::kNoticeAnchors);
    copy->transform().SetLocalScale(HudConst::kNoticeScale);
    copy->transform().SetPosition({HudConst::kNoticeLeft + HudConst::kNoticeStepX * static_cast<float>(anchor),
                                   HudConst::kNoticeBottom + HudConst::kNoticeStepY * static_cast<float>(anchor % HudConst::kNoticeRows), 0});
    delay *= runtime().timeScale();
    duration *= runtime().timeScale();
  }
  engine::Ref<TextDamage> ref(copy);
  engine::tween::Scale(copy->gameObject(), 0.0f, duration).SetDelay(delay).OnComplete([ref] {
    if (TextDamage* t = ref.Get()) GameManager::Instance()->Pooler().Despawn(*t);
  });
}

}  // namespace idlefort
