/*
 * Keeps the battle's HUD in step with play: balances, stat rows, clock speed, popups and the way
 * out. Kills and waves come in through UpdateAsset, EndWave and the bonus methods, which raise the
 * HUD's own counters, pay lasting currencies into the profile, and refresh texts and rows. Popups
 * slow the clock by taking a hold under their PauseHolder, and the slowest hold wins. Video
 * rewards arrive later through callbacks that test the HUD's state again before paying. A fallen
 * fortress leads through ShowPopup to two revival offers and then ShowGameOver; leaving ends in
 * BtnLoadLobby.
 */
#include "battle/UIGamePlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/BattleView.h"
#include "battle/EggMoster.h"
#include "battle/EnemyRewardCrystal.h"
#include "battle/GamePlay.h"
#include "battle/HudConst.h"
#include "battle/ItemStatsController.h"
#include "battle/RevivalBooster.h"
#include "battle/RewardGame.h"
#include "battle/TextDamage.h"
#include "battle/TutorialInGame.h"
#include "battle/UIGameOver.h"
#include "core/AnimFly.h"
#include "core/Const.h"
#include "core/EnumNames.h"
#include "core/KSHelper.h"
#include "core/PoolerController.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/PermanentStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/DailyMissionData.h"
#include "game/GameManager.h"
#include "game/SceneLoadingManager.h"
#include "services/FireBaseRemoteConfig.h"

namespace idlefort {

using SL = StatsLab;
using GS = GameStats;

namespace {
// Gives 0 when no battle exists, which turns percentage factors such as 1 + value / 100 into a
// neutral 1.
float LabValue(StatsLab s) {
  GamePlay* gp = GamePlay::Instance();
  return gp ? gp->Lab(s) : 0;
}
GameProfile& Profile() { return GameManager::Instance()->Profile(); }
engine::PrefStore& Store() { return GameManager::Instance()->Store(); }
// An empty ref is skipped, so callers can pass designer-set objects without testing them first.
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
int Tickets() { return Store().GetInt(Const::TICKET_ADS, 0); }
}  // namespace

// Null without a running runtime or a registered HUD; callers have to test the result.
UIGamePlay* UIGamePlay::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->GetInstance<UIGamePlay>() : nullptr;
}

namespace {
// The listeners of OnSaveProgress live with the application manager's per-run stores.
struct BattleSaveListeners {
  StaticEvent event;
};
}  // namespace

StaticEvent& UIGamePlay::OnSaveProgress() { return GameManager::Instance()->Slot<BattleSaveListeners>().event; }

void UIGamePlay::OnCreate() { runtime().SetInstance(this); }

void UIGamePlay::OnDestroyed() {
  // Unregisters only itself: if a newer HUD has registered meanwhile, destroying the old one must
  // not clear that entry.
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

// --- start ---------------------------------------------------------------------------------------------------

void UIGamePlay::Start() {
  GameManager* gm = GameManager::Instance();
  GameProfile& profile = Profile();
  Show(tutorial, !profile.GetTutInGame());
  Show(loadingEvent, false);  // no seasonal event runs in the battle yet
  if (EggMoster* egg = eggMoster.Get()) egg->gameObject().SetActive(EggMoster::EventOn());
  gm->SetupCampingTime();
  checkPointText.fill(false);
  // Only the zone object whose index equals the manager's Zone stays active.
  for (size_t i = 0; i < zones.size(); ++i) Show(zones[i], static_cast<int>(i) == gm->Zone);
  // Emptied before SetupPanels, because each row is given its position in this list as its index.
  listButton.clear();
  dis = 0;
  // SetupPanels uses these unlocked counts to decide which rows to show, so they are read first.
  const PanelCounts counts = ReadPanelCounts(profile);
  _indexAttack = counts.attack;
  _indexHp = counts.hp;
  _indexGold = counts.gold;
  _indexSp = counts.sp;

  engine::Random& rng = runtime().random();
  // Range leaves out its upper bound, so the + 1 lets the maximum be drawn as well.
  numberTargetEnemyRewward = rng.Range(HudConst::kCarrierWavesMin, HudConst::kCarrierWavesMax + 1);
  numberShowVideo = rng.Range(HudConst::kFreeVideoWavesMin, HudConst::kFreeVideoWavesMax + 1);
  isChest = 1;
  skillGold = 1;
  Show(btnWatchVideo, false);

  // The discount has to be known before the panels are built, since every row's Init receives it.
  SetupDiscount();
  SetupPanels();

  // Purse set-up.
  sliver = static_cast<int>(LabValue(SL::Start_Coin_Added) + HudConst::kStartBrains);
  // The HUD's gold is a float so that fractions from kills can add up on screen; the profile is
  // paid in whole amounts.
  gold = static_cast<float>(profile.GetGold());
  crystal = profile.GetCrystal();
  poison = profile.GetPoison();
  stoneValue = Store().GetInt(Const::STONE, 0);
  maxScaleSpeed = std::max(HudConst::kMinSpeed, LabValue(SL::Game_Speed));
  timeScaleX = profile.GetTimeScale();
  // The saved speed can exceed the limit, for example when the last battle was left during a speed
  // bonus, which saves the raised speed. The cut value is written back to the profile.
  if (timeScaleX > maxScaleSpeed) {
    timeScaleX = maxScaleSpeed;
    profile.SetTimeScale(timeScaleX);
  }
  if (timeScaleX < HudConst::kMinSpeed) timeScaleX = HudConst::kMinSpeed;
  SetTimeScaleGame();
  sumSpeedBonus = static_cast<int>(ConfigRemote::Get().caping_time_speed);
  // This field counts elapsed seconds, so starting it at the full length means that no bonus time
  // is left.
  _timeSpeedBonus = static_cast<float>(sumSpeedBonus);
  isRunTimeBonus = false;
  // The length is shown in whole minutes, at least 1: 600 seconds give 10, and 45 seconds give 1
  // instead of 0.
  BattleView::SetText(textSpeedBonusBody.Get(),
                      BattleView::FormatOne(BattleView::Translate("Hud_SpeedBonus_Body"), std::max(1, sumSpeedBonus / 60)));
  SetIconSpeed();
  ShowBalances();
  CheckButtons();
  started_ = true;
}

void UIGamePlay::SetupDiscount() {
  GamePlay* gp = GamePlay::Instance();
  if (!gp) return;
  // Without a battle the method returns earlier and dis keeps its last value.
  dis = gp->Stats().Discount();
}

// Clones the template once for each unlocked row into the list of its panel, then sets the lock
// signs and scroll positions from what was built.
void UIGamePlay::SetupPanels() {
  GamePlay* gp = GamePlay::Instance();
  GameManager* gm = GameManager::Instance();
  engine::GameObject* tpl = item.Get();
  if (!gp || !gm || !tpl) return;
  std::array<int, 4> shown{};
  // Advances only together with listButton, so a row's index is its position there. The upgrade
  // offer later finds its row by that index.
  int index = 0;
  const PanelCounts unlocked{_indexAttack, _indexHp, _indexGold, _indexSp};
  for (const auto& [stat, row] : gm->Data().Data().Data) {
    const int panel = static_cast<int>(row.table);
    // Rows with a table outside 0 to 3 would index past listItems, so they are skipped along with
    // the locked ones.
    if (panel < 0 || panel >= 4 || !RowShown(row, unlocked)) continue;
    engine::GameObject* list = listItems[static_cast<size_t>(panel)].Get();
    if (!list) continue;
    engine::GameObject& copy = runtime().Clone(*tpl, list);
    // Activated on the copy, so it does not matter whether the template itself is hidden.
    copy.SetActive(true);
    // Named by their stat, so a script or a tutorial can find a row and its buy button.
    const std::string statName(ToName(stat));
    copy.SetName("Row_" + statName);
    if (engine::GameObject* buy = copy.FindChild("BtnBuy")) buy->SetName("BtnBuy_" + statName);
    auto* rowView = copy.GetComponent<ItemStatsController>();
    if (!rowView) continue;
    rowView->Init(row, dis, gp->Raw(stat), index, gp->Stats().RowTowerBonus(stat));
    listButton.emplace_back(rowView);
    shown[static_cast<size_t>(panel)] += 1;
    ++index;
  }
  // The gold and special panels show their lock when not a single row was built for them.
  Show(lockGold, shown[static_cast<size_t>(ETable::Gold_Panel)] == 0);
  Show(lockSp, shown[static_cast<size_t>(ETable::Sp_Panel)] == 0);
  for (size_t i = 0; i < 4; ++i) {
    if (engine::GameObject* list = listItems[i].Get()) {
      // The layout is rebuilt before scrolling, because a normalized scroll position depends on
      // the height of the content.
      if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->Rebuild();
    }
    if (engine::ScrollRect* s = scrolls[i].Get()) s->SetVerticalNormalizedPosition(1);
  }
}

// Hands the current brains to every row. It belongs after each change of sliver, or the buy
// buttons would reflect the old balance.
void UIGamePlay::CheckButtons() {
  for (auto& ref : listButton) {
    if (ItemStatsController* row = ref.Get()) row->CheckButton(sliver);
  }
}

void UIGamePlay::ShowBalances() {
  BattleView::SetText(textSliver.Get(), std::to_string(sliver));
  BattleView::SetText(textGold.Get(), BattleView::Whole(gold));
  BattleView::SetText(textCrystal.Get(), std::to_string(crystal));
  BattleView::SetText(textPoison.Get(), std::to_string(poison));
  BattleView::SetText(textStone.Get(), std::to_string(stoneValue));
  // Tickets are read from the store each time instead of being kept in a field, hence the need for
  // a manager.
  if (GameManager::Instance()) BattleView::SetText(textTicket.Get(), std::to_string(Tickets()));
}

// --- pauses and speed --------------------------------------------------------------------------------------

double UIGamePlay::TimeScaleFor(float step) {
  const double s = static_cast<double>(step);
  // Steps up to the bound count in full, and only a share of the rest is added. With a bound of 2
  // and a gain of 0.5, for instance, a step of 3 would give 2 + 1 × 0.5 = 2.5. At the bound itself
  // both branches agree.
  return s <= HudConst::kFullSpeedUpTo ? s : HudConst::kFullSpeedUpTo + (s - HudConst::kFullSpeedUpTo) * HudConst::kSpeedGainAbove;
}

void UIGamePlay::Pause(PauseHolder holder, double scale) {
  // The holder's old entry goes first, so a repeated Pause replaces its scale instead of stacking,
  // and a single Resume is enough to release it.
  std::erase_if(pauses_, [holder](const Hold& h) { return h.holder == holder; });
  pauses_.push_back({holder, scale});
  SetTimeScaleGame();
}

void UIGamePlay::Resume(PauseHolder holder) {
  // Other holders' entries stay, so closing one popup does not restart the battle behind another.
  // Resuming a holder without an entry just applies the current scale again.
  std::erase_if(pauses_, [holder](const Hold& h) { return h.holder == holder; });
  SetTimeScaleGame();
}

bool UIGamePlay::IsPausedBy(PauseHolder holder) const {
  return std::any_of(pauses_.begin(), pauses_.end(), [holder](const Hold& h) { return h.holder == holder; });
}

void UIGamePlay::ApplyChosenSpeed() { runtime().SetTimeScale(TimeScaleFor(timeScaleX)); }

void UIGamePlay::SetTimeScaleGame() {
  if (pauses_.empty()) {
    ApplyChosenSpeed();
  } else {
    double scale = pauses_.front().scale;
    // The smallest scale wins. Any hold also replaces the chosen speed: a hold of 1 runs the
    // battle at normal speed even if the player picked 3.
    for (const Hold& h : pauses_) scale = std::min(scale, h.scale);
    runtime().SetTimeScale(scale);
  }
  // The label shows the player's chosen step, not the scale in force, so it does not change while
  // a popup holds the clock.
  BattleView::SetText(textTimeScale.Get(), "X" + KSHelper::FloatToString(timeScaleX));
}

void UIGamePlay::SetIconSpeed() {
  // Below the limit the increase icon shows. At the limit it gives way to one of the two bonus
  // icons, depending on whether a bonus is already running.
  if (timeScaleX >= maxScaleSpeed) {
    Show(iconTimeIncrease, false);
    Show(SpeedBonusDeActive, isRunTimeBonus);
    Show(SpeedBonus, !isRunTimeBonus);
  } else {
    Show(iconTimeIncrease, true);
    Show(SpeedBonusDeActive, false);
    Show(SpeedBonus, false);
  }
}

void UIGamePlay::BtnTimeScaleIncrease() {
  if (timeScaleX >= maxScaleSpeed) {
    // At the limit the button offers the speed bonus instead, and does nothing while a bonus is
    // running.
    if (!isRunTimeBonus) Show(uispeedTimeBonus, true);
    return;
  }
  timeScaleX += HudConst::kSpeedStep;
  SetTimeScaleGame();
  Profile().SetTimeScale(timeScaleX);
  SetIconSpeed();
}

void UIGamePlay::BtnTimeScaleReduce() {
  if (timeScaleX <= HudConst::kMinSpeed) return;
  timeScaleX -= HudConst::kSpeedStep;
  SetTimeScaleGame();
  SetIconSpeed();
  Profile().SetTimeScale(timeScaleX);
}

void UIGamePlay::HideUispeedTimeBonus() { Show(uispeedTimeBonus, false); }

void UIGamePlay::BtnSpeedBonus() {
  // The callback keeps a Ref instead of this, because the HUD may be gone by the time the video
  // has ended. The other video callbacks do the same.
  GameManager::Instance()->ShowVideo(AdAction(gameObject(), [self = engine::Ref<UIGamePlay>(this)] {
                                       if (UIGamePlay* hud = self.Get()) hud->PaySpeedBonus();
                                     }),
                                     Placement::video_speedBonus, 2, true, true);
}

void UIGamePlay::PaySpeedBonus() {
  if (isRunTimeBonus) return;  // a late second reward while the bonus runs
  // Update takes the same number of steps off again when the time is up; if the two differed, the
  // limit would drift with each bonus.
  maxScaleSpeed += HudConst::kSpeedBonusSteps;
  timeScaleX = maxScaleSpeed;
  Profile().SetTimeScale(timeScaleX);
  SetTimeScaleGame();
  // Has to be set before SetIconSpeed, which reads it to choose the icon.
  isRunTimeBonus = true;
  _timeSpeedBonus = 0;
  // No seconds value equals -1, so the first countdown text is written without waiting for a
  // change.
  tempRemainingSeconds = -1;
  Show(uispeedTimeBonus, false);
  SetIconSpeed();
}

void UIGamePlay::ShowSetting() {
  // The settings use a hold of their own, so closing them leaves a revival or tutorial hold in
  // force.
  Pause(PauseHolder::Settings, HudConst::kPopupScale);
  Show(uiSetting, true);
}

void UIGamePlay::CloseSetting() {
  Show(uiSetting, false);
  Resume(PauseHolder::Settings);
}

// --- per frame ---------------------------------------------------------------------------------------------

void UIGamePlay::Update() {
  const double now = engine::Time::time();
  PoolerController& pools = GameManager::Instance()->Pooler();
  for (auto* queue : {&textsToHide_, &marksToHide_}) {
    // Looking only at the front works because each queue is filled with one fixed delay and is
    // therefore ordered by time. An entry with a shorter delay would wait behind the longer ones.
    while (!queue->empty() && queue->front().at <= now) {
      // An object that is gone or already inactive is not handed to the pool again; its entry is
      // just dropped.
      if (PoolObject* t = queue->front().object.Get(); t && t->gameObject().activeSelf()) pools.Despawn(*t);
      queue->pop_front();
    }
  }
  while (!icons_.empty() && icons_.front().at <= now) {
    // Copied before the pop, which destroys the queue's element. The delay of 0 below makes
    // RewardIcon show it at once instead of queueing it again.
    const PendingIcon icon = icons_.front();
    icons_.pop_front();
    RewardIcon(icon.kind, icon.value, icon.position, 0);
  }

  // The speed bonus runs on real time, also behind a revival offer; the settings and the game-over
  // panel stop it.
  if (isRunTimeBonus && !Shown(uiSetting) && !Shown(uiLose)) {
    _timeSpeedBonus += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (_timeSpeedBonus < static_cast<float>(sumSpeedBonus)) {
      // Whole seconds left: of 600 with 475.5 elapsed, 124 remain, shown as 02:04.
      const int r = static_cast<int>(static_cast<float>(sumSpeedBonus) - _timeSpeedBonus);
      // The text is rebuilt only when the seconds part changes, not on every frame.
      if (r % 60 != tempRemainingSeconds) {
        tempRemainingSeconds = r % 60;
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", r / 60, r % 60);
        BattleView::SetText(textTimeBonusSpeed.Get(), text);
      }
    } else {
      // The limit returns to its value before the bonus, and the chosen speed is set to that limit
      // and saved.
      maxScaleSpeed -= HudConst::kSpeedBonusSteps;
      timeScaleX = maxScaleSpeed;
      Profile().SetTimeScale(timeScaleX);
      SetTimeScaleGame();
      tempRemainingSeconds = -1;
      // Cleared before SetIconSpeed, so that the icon offering a bonus comes back.
      isRunTimeBonus = false;
      SetIconSpeed();
    }
  }

  if (bossRewardRunning) {
    // Uses scaled time, unlike the speed bonus above, so a slower hold such as the settings slows
    // this countdown too.
    countDownTime -= static_cast<float>(engine::Time::deltaTime());
    // Rounded up, so 2.3 seconds left reads 3 and 0 appears only at the end; the max keeps a late
    // frame from showing a negative number.
    BattleView::SetText(countDown.Get(), std::to_string(std::max(0, static_cast<int>(std::ceil(countDownTime)))));
    if (countDownTime <= 0) {
      // The flag and the hold are released before the battle is told to go on.
      EndBossReward();
      if (GamePlay* gp = GamePlay::Instance()) gp->DoneRewardBoss();
    }
  }
}

// --- kills and waves ---------------------------------------------------------------------------------------

void UIGamePlay::UpdateAsset(int tempSliver, float tempGold, engine::Vec3 position) {
  DeathMark(position);
  sliverBonus += tempSliver;
  // Counts the brains from kills alone. When the count lands on a multiple of the step, the
  // current balance grows by the lab percentage: 200 brains at 25% become 250. The test for more
  // than 0 keeps it from firing before any brain was earned.
  if (sliverBonus > 0 && sliverBonus % HudConst::kBrainBonusEvery == 0) {
    sliver = static_cast<int>(static_cast<float>(sliver) * (1 + LabValue(SL::Coin_Bonus_per_100_coins) / 100));
  }
  GamePlay* gp = GamePlay::Instance();
  // Integer division, so the extra brains rise by one for each full kWavesPerExtraBrain waves and
  // are 0 before that.
  const int earned = tempSliver + (gp ? gp->indexWave / HudConst::kWavesPerExtraBrain : 0);
  sliver += earned;
  // The wave's tally, which the boss reward pays out a second time.
  sliverWave += earned;
  RewardIcon(static_cast<int>(TypeItem::BRAIN), tempSliver, position, 0);
  CheckButtons();
  engine::Random& rng = runtime().random();
  // Range(0, 100) gives 0 to 99, so the constant reads directly as a percentage.
  if (rng.Range(0, 100) < HudConst::kGoldChance) {
    // With a 50% bonus, 3 base gold and a skillGold of 1 this is 4.5: the HUD's balance gets 4.5,
    // while the profile and both tallies get 4.
    const float g = (1 + LabValue(SL::Gold_Bonus) / 100) * tempGold * static_cast<float>(skillGold);
    gold += g;
    const int whole = static_cast<int>(g);
    goldWave += whole;
    goldEndGame += whole;
    Profile().AddGold(whole);
    RewardIcon(static_cast<int>(TypeItem::COIN), whole, position, HudConst::kRewardIconDelay);
  }
  if (rng.Range(0, 100) < HudConst::kStoneChance) {
    // The profile's return value replaces the HUD's copy, so no separate addition is needed here.
    stoneValue = Profile().AddIntToName(Const::STONE, 1);
    RewardIcon(static_cast<int>(TypeItem::STONE), 1, position, HudConst::kRewardIconDelay);
  }
  ShowBalances();
}

void UIGamePlay::DeathMark(engine::Vec3 position) {
  PoolObject* tpl = meat.Get();
  if (!tpl) return;
  // A pooled mark keeps the state of its last use, so active flag, position, scale and rotation
  // are all set again.
  PoolObject* mark = GameManager::Instance()->Pooler().Spawn(*tpl);
  mark->gameObject().SetActive(true);
  mark->transform().SetPosition(position);
  mark->transform().SetLocalScale(1);
  const engine::Vec3 f = fortress ? fortress->transform().position() : engine::Vec3{};
  // The absolute offsets give an angle from the vertical between 0 and 90; the branches below turn
  // it into the right quadrant. With the fortress at the origin, an enemy 3 to the right and 3
  // below gives 45, one above right 135, and one above left 225.
  const float a = std::atan2(std::fabs(position.x - f.x), std::fabs(position.y - f.y)) * 180.0f / 3.14159265f;
  float angle;
  if (position.y < f.y) angle = position.x >= 0 ? a : -a;
  else angle = position.x >= 0 ? 180 - a : 180 + a;
  mark->transform().SetLocalEulerAngles({0, 0, angle});
  marksToHide_.push_back({engine::Ref<PoolObject>(mark), engine::Time::time() + HudConst::kDeathMarkSeconds});
}

void UIGamePlay::RewardIcon(int kind, int value, engine::Vec3 position, double delay) {
  // Delayed icons wait in the queue until Update calls this method again with a delay of 0.
  if (delay > 0) {
    icons_.push_back({kind, value, position, engine::Time::time() + delay});
    return;
  }
  RewardGame* tpl = rg.Get();
  if (!tpl) return;
  RewardGame* icon = GameManager::Instance()->Pooler().Spawn(*tpl);
  icon->transform().SetLocalScale(HudConst::kTextScale);
  icon->gameObject().SetActive(true);
  // Gold and stones stack under the brains they came with.
  const float below = kind == static_cast<int>(TypeItem::COIN) ? 0.3f : kind == static_cast<int>(TypeItem::STONE) ? 0.6f : 0;
  icon->transform().SetPosition(position - engine::Vec3{0, below, 0});
  icon->Init(kind, value);  // it hops, shows its amount and hands itself back
}

void UIGamePlay::EndWave() {
  curentWatchvideo += 1;
  // Tested for equality, so the offer appears once; BtnVideoCry sets the count back to 0 to start
  // the next interval.
  if (curentWatchvideo == numberShowVideo) Show(btnWatchVideo, true);
  const int p = runtime().random().Range(HudConst::kWavePoisonMin, HudConst::kWavePoisonMax + 1);
  poison += p;
  poisonEndGame += p;
  Profile().AddPoison(p);
  GetTextAnim("PoisonGame", p, textGreen.Get(), nullptr);
  const int brains = static_cast<int>(LabValue(SL::Coin_per_Wave_Bonus));
  sliver += brains;
  GetTextAnim("bonusCoinWave", brains, textMagenta.Get(), nullptr);
  ShowBalances();
  CheckButtons();
  // numberWave counts the waves since the last carrier, waves those of the whole battle.
  numberWave += 1;
  waves += 1;
  // With a target of 4, the fourth wave sends the carrier, draws a new target and restarts the
  // count. The first test avoids a remainder by zero.
  if (numberTargetEnemyRewward > 0 && numberWave % numberTargetEnemyRewward == 0) {
    numberTargetEnemyRewward = runtime().random().Range(HudConst::kCarrierWavesMin, HudConst::kCarrierWavesMax + 1);
    numberWave = 0;
    // Sent before the kind is switched, because the carrier takes the current isChest: crystals
    // (1) first, then chests (2), in turn.
    SendRewardCarrier();
    isChest = isChest == 1 ? 2 : 1;
  }
}

void UIGamePlay::SendRewardCarrier() {
  // The carrier walks across the field with kind isChest; its tap comes back as
  // ShowPopupEnemyReward(isChest).
  carriersSent += 1;
  if (EnemyRewardCrystal* carrier = enemyRewardCrystal.Get()) carrier->RunEnemyReward(isChest);
  engine::LogInfo("battle: reward carrier " + std::to_string(isChest) + " sent after wave " + std::to_string(waves));
}

// Pays the same lab bonus as EndWave, but without a floating notice.
void UIGamePlay::Coin_per_Wave_Bonus() {
  sliver += static_cast<int>(LabValue(SL::Coin_per_Wave_Bonus));
  ShowBalances();
  CheckButtons();
}

void UIGamePlay::BonusEachWave(int b) {
  gold += static_cast<float>(b);
  // The HUD holds its own copy of the gold, so an amount has to be added both there and in the
  // profile. The two bonus methods below follow the same pattern.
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
  // A bonus of 0 shows no notice.
  if (b > 0) GetTextAnim("Coin_Bonus_each_50_Kills_text", b, textMagenta.Get(), nullptr);
  ShowBalances();
  CheckButtons();
}

// PayBossReward pays these tallies a second time, so resetting them between the earning and the
// payout would empty that reward.
void UIGamePlay::ResetValueWave() {
  sliverWave = 0;
  goldWave = 0;
}

// --- boss reward -------------------------------------------------------------------------------------------

void UIGamePlay::SetRewardBoss() {
  // A scale of 1 does not stop the battle: it sets normal speed, and the countdown, which uses
  // scaled time, keeps moving.
  Pause(PauseHolder::BossReward, 1);
  Show(BonusBoss, true);
  bossRewardRunning = true;
  countDownTime = HudConst::kBossRewardSeconds;
  BattleView::SetText(countDown.Get(), std::to_string(static_cast<int>(HudConst::kBossRewardSeconds)));
}

// Closes the offer without telling the battle. Update calls DoneRewardBoss after it, while the
// revivals do not, since they clear the field themselves.
void UIGamePlay::EndBossReward() {
  bossRewardRunning = false;
  Show(BonusBoss, false);
  Resume(PauseHolder::BossReward);
}

void UIGamePlay::BtnRewardBoss() {
  if (!bossRewardRunning) return;
  GameManager::Instance()->ShowVideo(AdAction(gameObject(), [self = engine::Ref<UIGamePlay>(this)] {
                                       if (UIGamePlay* hud = self.Get()) hud->PayBossReward();
                                     }),
                                     Placement::Video_RewardKillBoss, 1, true, true);
}

void UIGamePlay::PayBossReward() {
  // Once per boss wave: a reward that comes after the countdown ended (or after a revival cleared the
  // wave) pays nothing and starts nothing.
  if (!bossRewardRunning) return;
  // Cleared before paying: a second reward stops at the test above, and Update stops counting
  // down. The hold stays until BossRewardPaid has finished.
  bossRewardRunning = false;
  sliver += sliverWave;
  gold += static_cast<float>(goldWave);
  Profile().AddGold(goldWave);
  ShowBalances();
  CheckButtons();
  Show(BonusBoss, false);
  StartRoutine(BossRewardPaid());
}

engine::Routine UIGamePlay::BossRewardPaid() {
  if (AnimFly* fly = _animFly.Get()) fly->AniGold(goldWave);
  co_await engine::WaitSeconds(HudConst::kBossRewardFlySeconds);
  BattleView::PlaySound(ESound::GETCOIN);
  co_await engine::WaitSeconds(HudConst::kBossRewardCoinSeconds);
  if (GamePlay* gp = GamePlay::Instance()) gp->DoneRewardBoss();
  // Released last, so the BossReward hold spans the coin animation and both waits.
  Resume(PauseHolder::BossReward);
}

// --- reward carrier, free crystals, upgrade offer ------------------------------------------------------------

void UIGamePlay::ShowPopupEnemyReward(int x) {
  isChestEnemyReward = x;
  Pause(PauseHolder::EnemyReward, HudConst::kPopupScale);
  Show(popupEnemyReward, true);
  // Kind 1 pays crystals and kind 2 chests; any other kind pays brains by waves cleared. At 5
  // brains a wave, for instance, 12 waves would give 60.
  int amount = HudConst::kCarrierBrainsPerWave * waves;
  if (x == 1) amount = HudConst::kCarrierCrystals;
  if (x == 2) amount = HudConst::kCarrierChests;
  BattleView::SetText(textEnemyReward.Get(), "+" + std::to_string(amount));
  if (engine::GameObject* icon = enemyRewardIcon.Get()) {
    const int kind = x == 2 ? static_cast<int>(TypeItem::CHEST) : x == 1 ? static_cast<int>(TypeItem::CRYSTAL) : 0;
    if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = RewardGame::IconOf(kind);
  }
}

void UIGamePlay::ClaimEnemyReward(bool isVideo) {
  // The visible popup stands for an unclaimed reward. PayEnemyReward hides it, so a second tap or
  // a late video finds it closed and pays nothing.
  if (!Shown(popupEnemyReward)) return;
  if (!isVideo) {
    PayEnemyReward(false);
    return;
  }
  GameManager::Instance()->ShowVideo(AdAction(gameObject(), [self = engine::Ref<UIGamePlay>(this)] {
                                       if (UIGamePlay* hud = self.Get(); hud && Shown(hud->popupEnemyReward)) hud->PayEnemyReward(true);
                                     }),
                                     Placement::video_x2Reward, 2, true, true);
}

void UIGamePlay::PayEnemyReward(bool doubled) {
  Resume(PauseHolder::EnemyReward);
  const int times = doubled ? 2 : 1;
  if (isChestEnemyReward == 2) {
    Profile().AddChest(HudConst::kCarrierChests * times);
    GetTextAnim("Shop_TextChest", HudConst::kCarrierChests * times, textYellow.Get(), nullptr);
  } else if (isChestEnemyReward == 1) {
    Profile().AddCrystal(HudConst::kCarrierCrystals * times);
    // Crystals go to the profile and to the HUD's copy; chests have no balance on this HUD, so
    // only the profile gets them.
    crystal += HudConst::kCarrierCrystals * times;
    GetTextAnim("CrystalGame", HudConst::kCarrierCrystals * times, textRed.Get(), nullptr);
  } else {
    sliver += waves * HudConst::kCarrierBrainsPerWave * times;
    GetTextAnim("BrainGame", waves * HudConst::kCarrierBrainsPerWave * times, textMagenta.Get(), nullptr);
    CheckButtons();
  }
  ShowBalances();
  Show(popupEnemyReward, false);
}

void UIGamePlay::BtnVideoCry() {
  GameManager::Instance()->ShowVideo(AdAction(gameObject(), [self = engine::Ref<UIGamePlay>(this)] {
                                       UIGamePlay* hud = self.Get();
                                       // The visible button stands for an open offer. Paying hides
                                       // it, draws a new interval and resets the count, so a
                                       // second reward from the same offer is dropped.
                                       if (!hud || !Shown(hud->btnWatchVideo)) return;
                                       hud->crystal += HudConst::kFreeCrystals;
                                       Profile().AddCrystal(HudConst::kFreeCrystals);
                                       Show(hud->btnWatchVideo, false);
                                       hud->numberShowVideo = hud->runtime().random().Range(
                                           HudConst::kFreeVideoWavesMin, HudConst::kFreeVideoWavesMax + 1);
                                       hud->curentWatchvideo = 0;
                                       hud->ShowBalances();
                                     }),
                                     Placement::Video_7Crystal, 2, true, true);
}

void UIGamePlay::ShowPopupWatchAds(int indexUpgradeVideo) {
  Show(popupWatchVideoAdsToUpgrade, true);
  if (engine::Button* b = btnUseTicket.Get()) b->interactable = Tickets() > 0;
  // Remembers the row until the player answers; the video and ticket answers look it up in
  // listButton.
  indexTargetWatchAdsToUpgrade = indexUpgradeVideo;
  ShowBalances();
  Pause(PauseHolder::UpgradeOffer, HudConst::kPopupScale);
}

void UIGamePlay::WatchAdsToUpgrade() {
  // A negative index turns into a huge unsigned value, so the one comparison below covers both
  // ends.
  const size_t i = static_cast<size_t>(indexTargetWatchAdsToUpgrade);
  if (i < listButton.size()) {
    if (ItemStatsController* row = listButton[i].Get()) row->UpgradeLevelVideo();
  }
  Show(popupWatchVideoAdsToUpgrade, false);
  Resume(PauseHolder::UpgradeOffer);
}

void UIGamePlay::UseTicketAds() {
  if (Tickets() <= 0) return;
  const size_t i = static_cast<size_t>(indexTargetWatchAdsToUpgrade);
  ItemStatsController* row = i < listButton.size() ? listButton[i].Get() : nullptr;
  if (row && !row->IsCapped()) {  // a ticket is spent only on a level it buys
    Store().SetInt(Const::TICKET_ADS, Tickets() - 1);
    ShowBalances();
    row->UpgradeLevelTicket();
  }
  // The popup closes and its hold ends whether or not a level was bought.
  Show(popupWatchVideoAdsToUpgrade, false);
  Resume(PauseHolder::UpgradeOffer);
}

void UIGamePlay::NoThankPopupWatchAdsToUpgrade() {
  Show(popupWatchVideoAdsToUpgrade, false);
  Resume(PauseHolder::UpgradeOffer);
}

// Does not compare the price with the balance, so the caller has to make sure that coin is
// affordable.
void UIGamePlay::BuyItem(int coin) {
  if (engine::GameObject* fx = fxHealing.Get()) BattleView::ShowEffect(fx);
  sliver -= coin;
  ShowBalances();
  // Comes after the deduction, because it ends in CheckButtons, which must see the reduced
  // balance.
  ShowFxHealth();
}

void UIGamePlay::ShowFxHealth() {
  if (engine::GameObject* fx = fxHealing.Get()) BattleView::ShowEffect(fx);
  // A bought or granted level may be the discount's: every row is told the new discount.
  const float before = dis;
  SetupDiscount();
  // Rows are recalculated only when the discount really changed, sparing the work on ordinary
  // purchases.
  if (dis != before) {
    for (auto& ref : listButton) {
      if (ItemStatsController* row = ref.Get()) row->GetStats(dis);
    }
  }
  CheckButtons();
}

void UIGamePlay::HackBrain() {
  sliver += 9999999;
  ShowBalances();
  CheckButtons();
}

// --- panels ------------------------------------------------------------------------------------------------

void UIGamePlay::BtnGetStats(int index) {
  // The tab already in focus is turned away because the code below shows the new panel and then
  // hides the old one; with both the same, the panel would end up hidden.
  if (index == indexFocus || index < 0 || index >= 4) return;
  const size_t i = static_cast<size_t>(index), old = static_cast<size_t>(indexFocus);
  auto focus = [](engine::GameObject* tab, bool on) {
    if (!tab) return;
    if (engine::GameObject* f = tab->FindChild("Focus")) f->SetActive(on);
  };
  focus(btnPenal[i].Get(), true);
  focus(btnPenal[old].Get(), false);
  Show(listPanel[i], true);
  Show(listPanel[old], false);
  indexFocus = index;
}

// --- floating texts ------------------------------------------------------------------------------------------

void UIGamePlay::GetTextDamage(engine::Vec3 pos, const std::string& textD, int isDead) {
  // Compares text, so a zero has to arrive as exactly "0" to be left out.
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
  copy->InitDamage(textD);
  copy->transform().SetPosition(pos + engine::Vec3{0, HudConst::kTextRise, 0});
  HideTextLater(*copy, HudConst::kDamageTextSeconds);
}

void UIGamePlay::HideTextLater(PoolObject& text, double seconds) {
  // A queue rather than a routine per number: a late wave shows hundreds of them a second.
  textsToHide_.push_back({engine::Ref<PoolObject>(&text), engine::Time::time() + seconds});
}

// Shows a notice that shrinks away and returns to its pool, either above a target or at one of the
// HUD's anchor points.
void UIGamePlay::GetTextAnim(const std::string& key, int value, TextDamage* poolText, engine::GameObject* target) {
  if (!poolText) return;
  TextDamage* copy = GameManager::Instance()->Pooler().Spawn(*poolText);
  std::string text = BattleView::Translate(key);
  // Without a positive value the translated text is shown as it is, with no number filled in.
  if (value > 0) text = BattleView::FormatOne(text, value);
  copy->InitText(text);
  double delay = HudConst::kNoticeDelaySeconds, duration = HudConst::kNoticeShrinkSeconds;
  // Stays -1 when no anchor is taken, which tells the callback that there is none to free.
  int anchor = -1;
  if (target) {
    copy->transform().SetLocalScale(HudConst::kTextScale);
    copy->transform().SetPosition(target->transform().position() + engine::Vec3{0, HudConst::kTargetTextRise, 0});
  } else {
    const int anchors = static_cast<int>(std::min(listPointText.size(), checkPointText.size()));
    // Positions come from a generator other than random(), which decides the rewards, so cosmetic
    // draws do not use up its numbers.
    engine::Random& rng = runtime().presentationRandom();
    // Tries a limited number of random anchors. If each one drawn is taken, the last is used
    // anyway, so a notice may overlap another but is not dropped.
    for (int draw = 0; draw < HudConst::kNoticeDraws && anchors > 0; ++draw) {
      anchor = rng.Range(0, anchors);
      if (!checkPointText[static_cast<size_t>(anchor)]) break;
    }
    copy->transform().SetLocalScale(HudConst::kNoticeScale);
    if (anchor >= 0) {
      checkPointText[static_cast<size_t>(anchor)] = true;
      if (engine::GameObject* at = listPointText[static_cast<size_t>(anchor)].Get()) {
        copy->transform().SetPosition(at->transform().position());
      }
    }
    // Stretches the tween by the clock's scale so that it lasts the same real time: 2 seconds at a
    // scale of 3 become 6 game seconds, again 2 real ones. This holds while the scale stays as it
    // was at the start.
    delay *= runtime().timeScale();
    duration *= runtime().timeScale();
  }
  engine::Ref<TextDamage> ref(copy);
  engine::Ref<UIGamePlay> self(this);
  engine::tween::Scale(copy->gameObject(), 0.0f, duration).SetDelay(delay).OnComplete([ref, self, anchor] {
    // Frees the anchor for later notices. The refs cover a HUD or text that is gone before the
    // tween ends.
    if (UIGamePlay* hud = self.Get(); hud && anchor >= 0) hud->checkPointText[static_cast<size_t>(anchor)] = false;
    if (TextDamage* t = ref.Get()) GameManager::Instance()->Pooler().Despawn(*t);
  });
}

// --- the fall, revivals and game over ----------------------------------------------------------------------

void UIGamePlay::ShowPopup() {
  // Acts as a latch: reports of the same fall are ignored until RearmFall sets it again.
  if (!isShowPopup) return;
  isShowPopup = false;
  StartRoutine(RearmFall());
  // The first fall offers the plain revival, the second the boosted one, and later falls end the
  // battle.
  if (numberRevival == 0) {
    Show(uiRevival, true);
    numberRevival += 1;
    Pause(PauseHolder::Revival, HudConst::kPopupScale);
  } else if (numberRevival == 1) {
    if (engine::GameObject* o = uiRevival2.Get()) {
      if (auto* booster = o->GetComponent<idlefort::RevivalBooster>()) booster->InitInfo();
    }
    Show(uiRevival2, true);
    numberRevival += 1;
    Pause(PauseHolder::RevivalBooster, HudConst::kPopupScale);
  } else {
    if (isGameOver) return;
    if (GamePlay* gp = GamePlay::Instance()) gp->CleanEnemy(false);
    ShowGameOver();
  }
}

engine::Routine UIGamePlay::RearmFall() {
  co_await engine::WaitSeconds(HudConst::kFallRearmSeconds);
  isShowPopup = true;
  // A fall inside the window found the handler disarmed: the fortress is down and nothing followed.
  GamePlay* gp = GamePlay::Instance();
  // The fortress is still down while an offer is open, so the hold tests are needed; without them
  // the second offer would open over the first.
  if (gp && (gp->isGameOver || gp->hpFortress <= 0) && !isGameOver && !IsPausedBy(PauseHolder::Revival) &&
      !IsPausedBy(PauseHolder::RevivalBooster)) {
    ShowPopup();
  }
}

void UIGamePlay::ShowGameOver() {
  // The game-over panel: the battle's earnings and the way home.
  pauses_.clear();
  // All other holds were just dropped, so a popup that was open cannot slow the panel; this one
  // replaces the chosen speed with 1.
  Pause(PauseHolder::GameOver, 1);
  // With the flag down, a boss video that ends later pays nothing.
  bossRewardRunning = false;
  Show(BonusBoss, false);
  Show(uiRevival, false);
  Show(uiRevival2, false);
  Show(uiSetting, false);
  BattleView::SetText(textLoseGold.Get(), std::to_string(goldEndGame));
  BattleView::SetText(textLosePoison.Get(), std::to_string(poisonEndGame));
  BattleView::SetText(textLoseWaves.Get(), std::to_string(waves));
  if (engine::GameObject* o = uiLose.Get()) {
    if (auto* panel = o->GetComponent<UIGameOver>()) {
      panel->ShowPanel(waves);
      // The panel also pays the ticket packs' share here, from the gold that kills have earned.
      panel->SetValue(poisonEndGame, goldEndGame);
    }
  }
  Show(uiLose, true);
  isGameOver = true;
  engine::LogInfo("battle over: " + std::to_string(waves) + " waves cleared, " + std::to_string(goldEndGame) +
                  " gold and " + std::to_string(poisonEndGame) + " poison earned");
}

void UIGamePlay::Revival() {
  GameManager::Instance()->ShowVideo(AdAction(gameObject(), [self = engine::Ref<UIGamePlay>(this)] {
                                       UIGamePlay* hud = self.Get();
                                       // The hold marks the offer as still open: once it is
                                       // released or the battle is over, a late reward revives
                                       // nothing.
                                       if (!hud || !hud->IsPausedBy(PauseHolder::Revival) || hud->isGameOver) return;
                                       // The wave is about to be cleared, so a running boss offer
                                       // is closed first, together with its hold.
                                       if (hud->bossRewardRunning) hud->EndBossReward();
                                       if (GamePlay* gp = GamePlay::Instance()) gp->CleanEnemy(true);
                                       Show(hud->uiRevival, false);
                                       hud->Resume(PauseHolder::Revival);
                                     }),
                                     Placement::Video_Revival, 1, true, true);
}

void UIGamePlay::RevivalBooster() {
  GameManager::Instance()->ShowVideo(AdAction(gameObject(), [self = engine::Ref<UIGamePlay>(this)] {
                                       UIGamePlay* hud = self.Get();
                                       if (!hud || !hud->IsPausedBy(PauseHolder::RevivalBooster) || hud->isGameOver) return;
                                       if (hud->bossRewardRunning) hud->EndBossReward();
                                       if (GamePlay* gp = GamePlay::Instance()) gp->CleanEnemy(true);
                                       Show(hud->uiRevival2, false);
                                       // The five levels, then the stats rebuilt from them (the field was
                                       // cleared with the old ones): the boost shows at once.
                                       if (engine::GameObject* o = hud->uiRevival2.Get()) {
                                         if (auto* booster = o->GetComponent<idlefort::RevivalBooster>()) booster->Revival();
                                       }
                                       if (GamePlay* gp = GamePlay::Instance()) gp->GetStatsPlayer(false);
                                       for (auto& ref : hud->listButton) {
                                         if (ItemStatsController* row = ref.Get()) row->GetStats(hud->dis);
                                       }
                                       hud->Resume(PauseHolder::RevivalBooster);
                                     }),
                                     Placement::Video_Revival_Booster, 1, true, true);
}

// --- leaving -----------------------------------------------------------------------------------------------

void UIGamePlay::SaveProgress() {
  if (GameManager* gm = GameManager::Instance()) gm->Slot<DailyMissionData>().SaveModel();
  OnSaveProgress().Invoke();
}

void UIGamePlay::OnApplicationPause(bool paused) {
  // A paused application may be ended by the system without another call, so progress is saved on
  // the way into the background.
  if (paused) SaveProgress();
}

void UIGamePlay::BtnLoadLobbySetting() {
  // Leaving from the settings drops every hold, not just that of the settings, and returns the
  // clock to normal.
  pauses_.clear();
  runtime().SetTimeScale(1);
  if (isGameOver) return;
  if (GamePlay* gp = GamePlay::Instance()) gp->CleanEnemy(false);
  // With no gold from kills the game-over panel is skipped and the player goes straight home.
  if (goldEndGame == 0) {
    BtnLoadLobby();
    return;
  }
  Show(uiSetting, false);
  ShowGameOver();
}

void UIGamePlay::BtnLoadLobby() {
  // Several GoHome routines can reach this point, since LoadHome tests the flag but does not set
  // it; the first one leaves and the others stop here.
  if (leaving_) return;
  leaving_ = true;
  SaveProgress();
  if (GameManager* gm = GameManager::Instance()) gm->Zone = HudConst::kZoneOnLeaving;
  // Home: the lobby, or a new battle where no lobby is registered (a battle started on its own).
  SceneLoadingManager::LeaveScene(SceneLoadingManager::StartScene(), {.killTweens = true, .resetTimeScale = true});
}

void UIGamePlay::LoadHome(bool isAnim, int value) {
  if (leaving_) return;
  StartRoutine(GoHome(isAnim, value));
}

engine::Routine UIGamePlay::GoHome(bool isAnim, int value) {
  pauses_.clear();
  // Set before the waits below, which a slowed clock could otherwise draw out.
  runtime().SetTimeScale(1);
  if (GameManager* gm = GameManager::Instance()) gm->Zone = HudConst::kZoneOnLeaving;
  if (isAnim && value > 0) {
    if (AnimFly* fly = _animFly.Get()) fly->AniGold(value);
    co_await engine::WaitSeconds(HudConst::kHomeCoinSeconds);
    BattleView::PlaySound(ESound::GETCOIN);
  }
  // The wait depends on value alone, so a positive value picks the after-gold time even without
  // the animation.
  co_await engine::WaitSeconds(value > 0 ? HudConst::kHomeAfterGoldSeconds : HudConst::kHomeSeconds);
  BtnLoadLobby();
}

// --- tutorial hooks ----------------------------------------------------------------------------------------

void UIGamePlay::SetTutorial() {
  // Recorded before StartTutorial, so the request is noted even when no tutorial object is set.
  tutorialRequested = true;
  StartTutorial(false);
}

void UIGamePlay::SetNotiWave() {
  waveNoticeRequested = true;
  StartTutorial(true);
}

void UIGamePlay::StartTutorial(bool warning) {
  TutorialInGame* tut = tutorialInGame.Get();
  // Returns before taking the hold, because TutorialInGame's End is what releases it; without the
  // object nothing would.
  if (!tut) return;
  Pause(PauseHolder::Tutorial, HudConst::kTutorialScale);
  Show(tutorial, true);
  tut->GetTut(warning);
}

}  // namespace idlefort
