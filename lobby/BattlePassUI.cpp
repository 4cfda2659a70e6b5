/*
 * Mirrors the stored battle-pass state onto two sets of texts and bars, one on the play panel and
 * one on the pass screen. Start opens the season, keeps its end in `time`, and ties the redraws to
 * the tick, language and purchase events. Each refresh builds a short-lived BattlePass over the
 * manager's store, profile and data table, so what stays here between calls is only a copy for
 * display. A level refresh ends with the dot, which keeps bars and dot in step.
 */
#include "lobby/BattlePassUI.h"

#include <algorithm>
#include <chrono>

#include "core/KSHelper.h"
#include "core/Tick.h"
#include "data/BattlePass.h"
#include "data/DataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/Setting.h"
#include "lobby/ShopPurchase.h"
#include "lobby/WallClock.h"

namespace idlefort {

namespace {
void SetText(const engine::Ref<engine::Text>& ref, const std::string& s) {
  if (engine::Text* t = ref.Get()) t->text = s;
}
}  // namespace

// Swaps each handle for its counterpart in the clone. A handle field added to the class needs a
// line here too, or the copy would go on drawing into the source's widgets.
void BattlePassUI::OnCloned(const engine::CloneMap& map) {
  textLevelNextUiPlay = map.Map(textLevelNextUiPlay);
  textLevelNextBattlePass = map.Map(textLevelNextBattlePass);
  textValueSliderPlay = map.Map(textValueSliderPlay);
  textValueSliderBattlerPass = map.Map(textValueSliderBattlerPass);
  sliderUiPlay = map.Map(sliderUiPlay);
  sliderBattlePass = map.Map(sliderBattlePass);
  textTime = map.Map(textTime);
  textSeasion = map.Map(textSeasion);
  textSeasionPass = map.Map(textSeasionPass);
  textTimePass = map.Map(textTimePass);
  iconBattlePass = map.Map(iconBattlePass);
  noti = map.Map(noti);
}

void BattlePassUI::Start() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  BattlePass pass(gm->Store(), gm->Profile(), gm->Data().DataBattlePass());
  const int64_t now = WallClock::Now();
  pass.OpenSeason(now, runtime().random());
  if (engine::GameObject* icon = iconBattlePass.Get()) icon->SetActive(true);
  // Read after OpenSeason, because that call may begin a new season and so move the end.
  time = pass.SeasonEnd();
  ShowSeasonName();
  SetupLevelBattlePass();
  // The listeners hold a handle instead of `this` and look it up on each call, so a call that
  // comes after the component has gone does nothing.
  engine::Ref<BattlePassUI> self(this);
  Tick::TICK_UPDATE_TIME().AddListener(gameObject(), [self] {
    if (BattlePassUI* ui = self.Get()) {
      ui->Countdown(WallClock::Now());
      ui->SetupLevelBattlePass();
    }
  });
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (BattlePassUI* ui = self.Get()) ui->ShowSeasonName();
  });
  ShopPurchase::EV_Purchased().AddListener(gameObject(), [self] {
    if (BattlePassUI* ui = self.Get()) ui->SetupLevelBattlePass();
  });
  // Draws the countdown at once instead of waiting for the first tick, with the same `now` the
  // season was opened with.
  Countdown(now);
}

void BattlePassUI::ShowSeasonName() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // `nameText` keeps the untranslated name; the translation is looked up on each call, which is
  // why a language change only has to call this again.
  nameText = BattlePass(gm->Store(), gm->Profile(), gm->Data().DataBattlePass()).SeasonName();
  const std::string shown = KSHelper::GetTranslation(nameText);
  SetText(textSeasion, shown);
  SetText(textSeasionPass, shown);
}

void BattlePassUI::SetupLevelBattlePass() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const PassLevel l = BattlePass(gm->Store(), gm->Profile(), gm->Data().DataBattlePass()).Level();
  level = l.level;
  valueSlider = l.valueSlider;
  maxSlider = l.maxSlider;
  // The row with index 0 is claimable from the start: the level worked on is level + 1.
  const std::string next = std::to_string(level + 2);
  const std::string value = std::to_string(valueSlider) + "/" + std::to_string(maxSlider);
  // A maximum of 0 gives a full bar instead of a division by zero. Points beyond the maximum are
  // capped for the bar only: 150 of 100 fills it to 1.0 while the text still reads "150/100".
  const float fill = maxSlider > 0 ? std::min(1.0f, static_cast<float>(valueSlider) / static_cast<float>(maxSlider)) : 1.0f;
  SetText(textLevelNextUiPlay, next);
  SetText(textLevelNextBattlePass, next);
  SetText(textValueSliderPlay, value);
  SetText(textValueSliderBattlerPass, value);
  if (engine::Image* b = sliderUiPlay.Get()) b->fillAmount = fill;
  if (engine::Image* b = sliderBattlePass.Get()) b->fillAmount = fill;
  SetNoti();
}

void BattlePassUI::SetNoti() {
  GameManager* gm = GameManager::Instance();
  engine::GameObject* dot = noti.Get();
  if (!gm || !dot) return;
  dot->SetActive(BattlePass(gm->Store(), gm->Profile(), gm->Data().DataBattlePass()).Noti());
}

void BattlePassUI::Countdown(int64_t now) {
  const int64_t r = time - now;
  switch (PhaseOf(r)) {
    case SeasonPhase::Ended: return;  // the new season starts at the next opening of the lobby
    case SeasonPhase::LastDay:
      if (engine::GameObject* icon = iconBattlePass.Get()) icon->SetActive(false);
      return;
    case SeasonPhase::Running: {
      // The last day is taken off because the entry is hidden during it: with r = 90000 the text
      // shows 3600 seconds, one hour until the entry goes.
      const std::chrono::seconds shown(r - 86400);
      const std::string text = KSHelper::IsTimeSpanLessThanOneDay(shown) ? KSHelper::UpdateTime(shown) : KSHelper::CovertToDay(shown);
      SetText(textTime, text);
      SetText(textTimePass, text);
      return;
    }
  }
}

}  // namespace idlefort
