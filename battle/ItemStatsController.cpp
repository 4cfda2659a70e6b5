/*
 * Runs one upgrade row of the battle HUD and the press-and-hold on its buy button. Init binds the
 * row to a stat and its click handlers, then GetStats works out values and price and ends in
 * CheckButton, which sets the buttons against the purse. Bought and granted levels both go through
 * AddLevel, which raises the battle's shared level and the row's own price index; the caller then
 * runs GetStats to redraw. Hold calls the same BtnStatIncrease as a click, so both obey the same
 * checks.
 */
#include "battle/ItemStatsController.h"

#include <cmath>

#include "battle/BattleView.h"
#include "battle/GamePlay.h"
#include "battle/HudConst.h"
#include "battle/UIGamePlay.h"
#include "core/Const.h"
#include "core/KSHelper.h"
#include "data/BattleStats.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vibration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"

namespace idlefort {

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
}  // namespace

void ItemStatsController::OnCloned(const engine::CloneMap& map) {
  nameStats = map.Map(nameStats);
  statsNow = map.Map(statsNow);
  statsNext = map.Map(statsNext);
  gold = map.Map(gold);
  btn = map.Map(btn);
  btnImage = map.Map(btnImage);
  for (auto& o : listHide) o = map.Map(o);
  max = map.Map(max);
  brain = map.Map(brain);
  video = map.Map(video);
}

// A discount of 20 on a curve price of 50 gives 80 * 50 / 100 = 40.
float ItemStatsController::Price(const DataElement& row, int index, float discount) {
  const float curve = KSHelper::AlgorithmGetStats(index, row.startGold, row.initialGold, row.levelGold);
  return std::max(0.0f, 100 - discount) * curve / 100;
}

// `percent` is a unit code here, not an amount: 1 appends "%", 0 nothing, any other value "s".
std::string ItemStatsController::ValueText(float value, int percent) {
  std::string s = KSHelper::FloatToString(value);
  if (percent == 1) s += "%";
  else if (percent != 0) s += "s";
  return s;
}

void ItemStatsController::Init(const DataElement& data, float dis, float gacha, int index, float bonus) {
  _data = data;
  _gacha = gacha;
  towerBonus = bonus;
  _indexButton = index;
  _index = 0;
  limit = data.limit;
  percent = data.percent;
  BattleView::SetText(nameStats.Get(), BattleView::Translate(data.name));
  // Read once per Init and reused by GetStats; it stays 0 when LabOf finds no match for the stat
  // or there is no battle.
  lab = 0;
  if (auto s = BattleStats::LabOf(data.type)) {
    if (GamePlay* gp = GamePlay::Instance()) lab = gp->Lab(*s);
  }
  if (engine::Button* b = btn.Get()) {
    // Earlier listeners go first, or a second Init would make one click buy twice.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([self = engine::Ref<ItemStatsController>(this)] {
      if (ItemStatsController* row = self.Get()) row->BtnStatIncrease();
    });
  }
  if (engine::GameObject* v = video.Get()) {
    if (auto* vb = v->GetComponent<engine::Button>()) {
      vb->onClick.RemoveAllListeners();
      vb->onClick.AddListener([self = engine::Ref<ItemStatsController>(this)] {
        if (ItemStatsController* row = self.Get()) row->BtnVideo();
      });
    }
  }
  GetStats(dis);
}

// Value and price use different counters: with a saved level of 10 and two levels bought here, the
// values are for levels 12 and 13 while the price is for index 2. `now` must be set before
// IsCapped reads it, and `coin` before CheckButton compares it.
void ItemStatsController::GetStats(float discount) {
  _discount = discount;
  GamePlay* gp = GamePlay::Instance();
  const int level = gp ? gp->_player.player[_data.type] : 0;
  now = BattleStats::RowValue(_data, level, _gacha, towerBonus, lab);
  next = BattleStats::RowValue(_data, level + 1, _gacha, towerBonus, lab);
  const bool capped = IsCapped();
  Show(max, capped);
  for (auto& o : listHide) Show(o, !capped);
  if (capped) Show(video, false);
  BattleView::SetText(statsNow.Get(), ValueText(now, percent));
  BattleView::SetText(statsNext.Get(), ValueText(next, percent));
  coin = Price(_data, _index, discount);
  BattleView::SetText(gold.Get(), std::to_string(static_cast<long long>(std::nearbyint(coin))));
  if (UIGamePlay* hud = UIGamePlay::Instance()) CheckButton(hud->sliver);
}

void ItemStatsController::CheckButton(int sliver) {
  engine::Button* b = btn.Get();
  if (IsCapped()) {
    if (b) b->interactable = false;
    Show(video, false);
    Show(brain, false);
    return;
  }
  UIGamePlay* hud = UIGamePlay::Instance();
  // A price equal to the purse is affordable: 50 brains buy a level costing 50.
  if (coin <= static_cast<float>(sliver)) {
    if (b) b->interactable = true;
    if (engine::Image* i = btnImage.Get()) i->sprite = btnSpriteUnlock;
    Show(video, false);
    Show(brain, true);
  } else {
    if (b) b->interactable = false;
    if (engine::Image* i = btnImage.Get()) i->sprite = btnSpriteLock;
    // The comparison is strict, so with a threshold of 4 the video button first appears at 5
    // waves; without a HUD it stays hidden.
    Show(video, hud && hud->waves > HudConst::kVideoRowAfterWaves);
  }
}

void ItemStatsController::AddLevel() {
  BattleView::PlaySound(ESound::UPGRADE);
  GamePlay* gp = GamePlay::Instance();
  if (gp) gp->_player.player[_data.type] += 1;
  _index += 1;
  if (gp) gp->GetStatsPlayer(false);
}

void ItemStatsController::BtnStatIncrease() {
  UIGamePlay* hud = UIGamePlay::Instance();
  if (!hud || IsCapped() || coin > static_cast<float>(hud->sliver)) return;
  // Kept before GetStats replaces `coin` with the price of the following level.
  const int paid = static_cast<int>(coin);
  AddLevel();
  // Payment comes before GetStats, which ends by comparing the new price with the HUD's purse.
  hud->BuyItem(paid);
  GetStats(_discount);
}

void ItemStatsController::BtnVideo() {
  if (IsCapped()) return;
  if (UIGamePlay* hud = UIGamePlay::Instance()) hud->ShowPopupWatchAds(_indexButton);
}

void ItemStatsController::UpgradeLevelVideo() {
  if (IsCapped()) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The row is held by a Ref and looked up again when the action runs, since it may be gone by
  // then.
  gm->ShowVideo(AdAction(gameObject(), [self = engine::Ref<ItemStatsController>(this)] {
                  if (ItemStatsController* row = self.Get()) row->UpgradeLevelTicket();
                }),
                Placement::video_btnInGame, 2, false, false);
}

// Costs no brains, yet AddLevel still advances `_index`, so the next level's price moves along the
// curve as after a purchase. The cap is tested again because it may have been reached since the
// video was requested.
void ItemStatsController::UpgradeLevelTicket() {
  if (IsCapped()) return;
  AddLevel();
  if (UIGamePlay* hud = UIGamePlay::Instance()) hud->ShowFxHealth();
  GetStats(_discount);
}

// --- press and hold -------------------------------------------------------------------------------------

void ButtonItemGamePlay::OnCloned(const engine::CloneMap& map) {
  _controller = map.Map(_controller);
  btn = map.Map(btn);
}

void ButtonItemGamePlay::OnCreate() {
  // Later scaling starts from this saved size, so repeated presses do not compound: a scale of 1
  // goes to 1.15 each time.
  originalScale = transform().localScale();
  if (engine::Button* b = btn.Get()) {
    b->onDown.AddListener([self = engine::Ref<ButtonItemGamePlay>(this)] {
      if (ButtonItemGamePlay* h = self.Get()) h->PointerDown();
    });
    b->onUp.AddListener([self = engine::Ref<ButtonItemGamePlay>(this)] {
      if (ButtonItemGamePlay* h = self.Get()) h->PointerUp();
    });
  }
}

// A row hidden while pressed may get no release, so the press is ended here; Hold stops at its
// next test of `isRun`.
void ButtonItemGamePlay::OnHide() {
  isRun = false;
  transform().SetLocalScale(originalScale);
}

void ButtonItemGamePlay::PointerDown() {
  if (engine::Button* b = btn.Get(); b && b->IsInteractable()) {
    transform().SetLocalScale(originalScale * scaleFactor);
    if (GameManager* gm = GameManager::Instance(); gm && gm->Profile().GetVibrate()) {
      engine::Vibration::Vibrate(HudConst::kHoldVibrateMs);
    }
  }
  // Set even when the button is disabled: the routine still runs, and BtnStatIncrease refuses each
  // try until the purse covers the price.
  isRun = true;
  // Only one Hold may run, or two would buy at double the rate.
  StopRoutine(Target);
  Target = StartRoutine(Hold());
}

void ButtonItemGamePlay::PointerUp() {
  transform().SetLocalScale(originalScale);
  isRun = false;
  StopRoutine(Target);
}

engine::Routine ButtonItemGamePlay::Hold() {
  // A release before this wait ends stops the routine, so a short tap buys nothing here.
  co_await engine::WaitRealSeconds(HudConst::kHoldFirstSeconds);
  while (isRun) {
    if (ItemStatsController* row = _controller.Get()) row->BtnStatIncrease();
    co_await engine::WaitRealSeconds(HudConst::kHoldRepeatSeconds);
  }
}

}  // namespace idlefort
