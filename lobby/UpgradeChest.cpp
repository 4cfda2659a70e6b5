/*
 * Runs the chest's level upgrade: crystals are paid in instalments, a full set of instalments
 * allows a timed wait, and the end of the wait raises the level. The instalments paid, the running
 * flag, the end time and the level are all written to the profile, so SetupUpgrade can pick the
 * upgrade up again after a restart, even when the wait ended meanwhile. Update watches the clock
 * and hands the finish to SetupUpgrade. RefreshButtons derives the button states from the fields,
 * so it has to run after those fields change.
 */
#include "lobby/UpgradeChest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/KSHelper.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "lobby/GachaController.h"
#include "lobby/ItemReducedTime.h"
#include "lobby/Setting.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"
#include "services/AdTypes.h"

namespace idlefort {

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, std::string s) {
  if (engine::Text* x = t.Get()) x->text = std::move(s);
}

void Interactable(const engine::Ref<engine::Button>& b, bool on) {
  if (engine::Button* x = b.Get()) x->interactable = on;
}

// The value is already a percentage and is not scaled: 12.5 becomes "12.50%".
std::string Weight(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f%%", static_cast<double>(v));
  return buffer;
}

const DataGacha* Table() {
  GameManager* gm = GameManager::Instance();
  return gm ? &gm->Data().DataGacha() : nullptr;
}

}  // namespace

// Also true when the table is missing or empty. A false result therefore guarantees that the row
// at indexLelvel + 1 exists, which InitUpgradeChest relies on when it reads the table unchecked.
// With 5 rows, index 4 is the last.
bool UpgradeChest::AtLastRow() const {
  const DataGacha* t = Table();
  return !t || t->Data.empty() || indexLelvel >= static_cast<int>(t->Data.size()) - 1;
}

// Seconds until the end time; zero or less means the wait is over. Because the end is an absolute
// time, nothing has to be counted while the game is closed.
int64_t UpgradeChest::TimeLeft() const { return _timer - WallClock::Now(); }

void UpgradeChest::Start() {
  // ShowUi calls Start as well, so the guard keeps a second run from adding another language
  // listener.
  if (started_) return;
  started_ = true;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  indexLelvel = gm->Profile().GetIndexLevelChest();
  // A stored level past the table (the table shrank, or a damaged save) reads as its last row.
  if (const DataGacha* t = Table(); t && !t->Data.empty())
    indexLelvel = std::clamp(indexLelvel, 0, static_cast<int>(t->Data.size()) - 1);
  isRunUpgrade = false;
  SetupUpgrade();
  engine::Ref<UpgradeChest> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (UpgradeChest* u = self.Get()) u->Translate();
  });
}

void UpgradeChest::Translate() {
  InitUpgradeChest();
  if (isRunUpgrade && TimeLeft() > 0)
    SetText(timerText, KSHelper::GetTranslation("Popup_Gacha_Upgradechest_RuntimeLevelup") + " " +
                           KSHelper::UpdateTime(std::chrono::seconds(TimeLeft())));
}

void UpgradeChest::ShowUi() {
  Start();
  UIBase::ShowUi();
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  SetText(SumItem, std::to_string(gm->Profile().GetSlItemSpeedTimer()));
  Show(IconAds, gm->Profile().GetTutGacha());
  // The crystal balance may have changed since the buttons were last set, so they are judged again
  // on opening.
  RefreshButtons();
}

// Brings the panel in line with the profile: a finished wait is settled, a wait still running is
// resumed, and otherwise the instalments show. Both Start and the end of the countdown in Update
// come through here.
void UpgradeChest::SetupUpgrade() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  GameProfile& profile = gm->Profile();
  if (profile.GetIsUpgradeChest()) {
    _timer = profile.GetTimeUpgradeChest();
    _timeProcess = TimeLeft();
    if (_timeProcess <= 0) {
      // Finished: the level rises (never past the last row).
      Show(ProcessObject, true);
      // Clearing the saved flag makes the level rise once per upgrade; left set, the next call
      // would find the same past end time and raise it again.
      profile.SetIsUpgradeChest(false);
      const DataGacha* t = Table();
      const int last = t && !t->Data.empty() ? static_cast<int>(t->Data.size()) - 1 : 0;
      indexLelvel = std::min(indexLelvel + 1, last);
      profile.SetIndexLevelChest(indexLelvel);
      SetText(textLevel, "Lv." + std::to_string(indexLelvel + 1));
      if (GachaController* g = _gachaController.Get()) {
        g->SetLevelRarity();
        g->IncreaseLevelRarity();
      }
      isRunUpgrade = false;
      Show(timerObject, false);
      Show(btnIncreaseTime, false);
      // The number of instalments depends on the level, so it is worked out after the level has
      // risen.
      SetupProcess();
    } else {
      Show(ProcessObject, false);
      if (engine::Button* b = buttonUpgrade.Get()) b->gameObject().SetActive(false);
      Show(timerObject, true);
      Show(btnIncreaseTime, true);
      isRunUpgrade = true;
    }
  } else {
    SetupProcess();
    Show(ProcessObject, true);
    Show(timerObject, false);
    Show(btnIncreaseTime, false);
  }
  SetText(textLevel, "Lv." + std::to_string(indexLelvel + 1));
  // Has to come last: at the last row it hides the ProcessObject that the branches above may have
  // shown, and it loads the new row's price before the buttons are judged again.
  InitUpgradeChest();
}

void UpgradeChest::InitUpgradeChest() {
  const DataGacha* t = Table();
  const std::string now = KSHelper::GetTranslation("Popup_Gacha_Upgradechest_LevelNow");
  if (AtLastRow()) {
    Show(uiLevelUp, true);
    Show(panelLevels, false);
    Show(ProcessObject, false);
    SetText(textLevelUp, now + " " + std::to_string(indexLelvel + 1));
    RefreshButtons();
    return;
  }
  Show(uiLevelUp, false);
  Show(panelLevels, true);
  const GachaElement& row = t->Data[static_cast<size_t>(indexLelvel)];
  const GachaElement& next = t->Data[static_cast<size_t>(indexLelvel + 1)];
  CooldownUpgrade = row.cooldown;
  redCrystal = row.price;
  SetText(priceProcess, std::to_string(redCrystal));
  if (!textNow.empty()) SetText(textNow[0], now + " " + std::to_string(indexLelvel + 1));
  SetText(textLevelUp, now + " " + std::to_string(indexLelvel + 1));
  if (!textNext.empty())
    SetText(textNext[0], KSHelper::GetTranslation("Popup_Gacha_Upgradechest_NextLevel") + " " + std::to_string(indexLelvel + 2));
  // Entry 0 of each list is the heading, so text k shows percentage k - 1: textNow[3] shows
  // percentage[2]. A row with too few percentages shows 0.00% for the rest.
  for (size_t k = 1; k < textNow.size(); ++k) {
    SetText(textNow[k], Weight(k - 1 < row.percentage.size() ? row.percentage[k - 1] : 0));
    if (k < textNext.size()) SetText(textNext[k], Weight(k - 1 < next.percentage.size() ? next.percentage[k - 1] : 0));
  }
  RefreshButtons();
}

void UpgradeChest::SetupProcess() {
  GameManager* gm = GameManager::Instance();
  // A higher level takes more instalments, up to kMaxInstalments. At index 2, with the cap not
  // reached, there are 3; one paid fills a third of the bar and reads "1/3". The saved count is
  // clamped to that limit.
  limitProcess = std::min(indexLelvel + 1, kMaxInstalments);
  indexProcess = gm ? std::clamp(gm->Profile().GetPercentProcessChest(), 0, limitProcess) : 0;
  if (engine::Image* bar = Progress.Get()) bar->fillAmount = static_cast<float>(indexProcess) / static_cast<float>(limitProcess);
  SetText(PercentText, std::to_string(indexProcess) + "/" + std::to_string(limitProcess));
  RefreshButtons();
}

void UpgradeChest::RefreshButtons() {
  GameManager* gm = GameManager::Instance();
  const bool last = AtLastRow();
  const bool paid = indexProcess >= limitProcess;
  const bool affordable = gm && gm->Profile().GetCrystal() >= redCrystal;
  // Paying and upgrading exclude each other through `paid`: one button works until the last
  // instalment, the other only after it.
  Interactable(buttonProcess, !last && !isRunUpgrade && !paid && affordable);
  Interactable(buttonUpgrade, !last && !isRunUpgrade && paid);
  if (engine::Button* b = buttonUpgrade.Get()) b->gameObject().SetActive(!isRunUpgrade && !last);
}

void UpgradeChest::BtnUpdateProcess() {
  GameManager* gm = GameManager::Instance();
  // Tests the button's conditions again before any crystals are taken, since the button state is
  // only as fresh as the last RefreshButtons. Each press pays the full row price, so 3 instalments
  // at a price of 20 cost 60 in total.
  if (!gm || AtLastRow() || isRunUpgrade || indexProcess >= limitProcess) return;
  if (gm->Profile().GetCrystal() < redCrystal) return;
  gm->Profile().AddCrystal(-redCrystal);
  if (UILobby* lobby = UILobby::Instance()) lobby->GetAsset(false);
  ++indexProcess;
  gm->Profile().SetPercentProcessChest(indexProcess);
  SetupProcess();
}

void UpgradeChest::BtnUpgrade() {
  GameManager* gm = GameManager::Instance();
  if (!gm || AtLastRow() || isRunUpgrade || indexProcess < limitProcess) return;
  GameProfile& profile = gm->Profile();
  Show(IconAds, profile.GetTutGacha());
  profile.SetPercentProcessChest(0);
  indexProcess = 0;
  Show(ProcessObject, false);
  Show(timerObject, true);
  profile.SetIsUpgradeChest(true);
  // The cooldown is in minutes: 30 gives an end time 1800 seconds ahead. Widening before the
  // multiplication keeps the product from overflowing an int.
  _timer = WallClock::Now() + static_cast<int64_t>(CooldownUpgrade) * 60;
  profile.SetTimeUpgradeChest(_timer);
  Show(btnIncreaseTime, true);
  isRunUpgrade = true;
  RefreshButtons();
  Update();  // the timer shows at once
}

void UpgradeChest::Update() {
  if (!isRunUpgrade) return;
  const int64_t r = TimeLeft();
  if (r > 0) {
    if (engine::Image* bar = SilderTimer.Get())
      bar->fillAmount = CooldownUpgrade > 0 ? static_cast<float>(r) / (static_cast<float>(CooldownUpgrade) * 60.0f) : 0.0f;
    SetText(timerText, KSHelper::GetTranslation("Popup_Gacha_Upgradechest_RuntimeLevelup") + " " +
                           KSHelper::UpdateTime(std::chrono::seconds(r)));
    return;
  }
  // SetupUpgrade takes the end time from the profile, not from _timer, so code that moves _timer
  // must save it as well, as BtnUpgrade and Skip do.
  SetupUpgrade();
  Show(timerObject, false);
  Show(btnIncreaseTime, false);
  isRunUpgrade = false;
  RefreshButtons();
}

// Moves the end time earlier, by kSkipSeconds for each of `times`. It may land in the past; the
// next Update then finishes the upgrade, so the level is not touched here.
void UpgradeChest::Skip(int times) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !isRunUpgrade || times <= 0) return;
  _timer -= kSkipSeconds * times;
  gm->Profile().SetTimeUpgradeChest(_timer);
  SetText(SumItem, std::to_string(gm->Profile().GetSlItemSpeedTimer()));
}

void UpgradeChest::ReducedTime() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // While GetTutGacha is false the skip is granted at once, without a video; the same flag decides
  // whether IconAds shows.
  if (!gm->Profile().GetTutGacha()) {
    Skip();
    return;
  }
  engine::Ref<UpgradeChest> self(this);
  // Priority 0: a running ticket pack never stands in for this video.
  gm->ShowVideo(AdAction(gameObject(), [self] {
                  // The upgrade may finish while the video plays; Skip then finds isRunUpgrade
                  // false and changes nothing.
                  if (UpgradeChest* u = self.Get()) u->Skip();
                }),
                "Video_SkipTime", 0, false, false);
}

void UpgradeChest::ReducedTimeVideo() { ReducedTime(); }

void UpgradeChest::ReducedTimeItem() {
  ItemReducedTime* items = itemReducedTime.Get();
  if (!items) return;
  items->Init();
  items->ShowUi();
}

void UpgradeChest::TargetItemSpeed() {
  HideUi();
  if (UILobby* lobby = UILobby::Instance()) lobby->TargetSpeedTime();  // the shop, at its speed-up cards
}

// Each handle declared by this class needs its line here, including the entries of both text
// lists; the base class maps its own first.
void UpgradeChest::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  for (auto* list : {&textNow, &textNext})
    for (auto& t : *list) t = map.Map(t);
  timerObject = map.Map(timerObject);
  ProcessObject = map.Map(ProcessObject);
  btnIncreaseTime = map.Map(btnIncreaseTime);
  uiLevelUp = map.Map(uiLevelUp);
  IconAds = map.Map(IconAds);
  panelLevels = map.Map(panelLevels);
  timerText = map.Map(timerText);
  priceProcess = map.Map(priceProcess);
  PercentText = map.Map(PercentText);
  SumItem = map.Map(SumItem);
  textLevel = map.Map(textLevel);
  textLevelUp = map.Map(textLevelUp);
  Progress = map.Map(Progress);
  SilderTimer = map.Map(SilderTimer);
  buttonProcess = map.Map(buttonProcess);
  buttonUpgrade = map.Map(buttonUpgrade);
  buttonVideo = map.Map(buttonVideo);
  buttonItem = map.Map(buttonItem);
  itemReducedTime = map.Map(itemReducedTime);
  _gachaController = map.Map(_gachaController);
}

}  // namespace idlefort
