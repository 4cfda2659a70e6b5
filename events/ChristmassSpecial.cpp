/*
 * Shows the Christmas panel from its record and turns button presses into calls to ChristmasRules.
 * The first ShowUi runs FirstStart to bring the record up to date; each ShowUi then redraws the
 * tower progress, the quest rows and the exchange rows. Claim and BtnChageKey change the record
 * through the rules, save it and refresh the affected widgets. Ownership of the tower is a flag in
 * the profile, not part of this record.
 */
#include "events/ChristmassSpecial.h"

#include <algorithm>
#include <string>

#include "core/KSConst.h"
#include "core/KSHelper.h"
#include "data/ChristmassData.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ChristmasRules.h"
#include "events/SeasonEvents.h"
#include "game/GameManager.h"
#include "game/SceneLoadingManager.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& ref, const std::string& s) {
  if (engine::Text* t = ref.Get()) t->text = s;
}
// The profile flag for the tower. ShowUi reads it and ClaimTower sets it, so both must use this
// one key.
const char* kTower = "TOWER9";
}  // namespace

// The base class maps its own references first; the arrays here are then mapped entry by entry, so
// a clone does not act on the source panel's widgets.
void ChristmassSpecial::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  valueProcess = map.Map(valueProcess);
  keyCollection = map.Map(keyCollection);
  for (auto& r : remening) r = map.Map(r);
  slider = map.Map(slider);
  for (auto& r : btnPenal) r = map.Map(r);
  for (auto& r : listPanel) r = map.Map(r);
  listQuests = map.Map(listQuests);
  for (auto& r : listQuest) r = map.Map(r);
  for (auto& r : processListQuest) r = map.Map(r);
  for (auto& r : claim) r = map.Map(r);
  for (auto& r : textQuest) r = map.Map(r);
  for (auto& r : textSlider) r = map.Map(r);
  for (auto& r : btnChage) r = map.Map(r);
  BigReward = map.Map(BigReward);
  iconUnlock = map.Map(iconUnlock);
}

void ChristmassSpecial::FirstStart() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  ChristmassData& data = events::Christmas(*gm);
  ChristmassModel& m = data.model;
  bool save = false;
  // A negative value means the count has not been taken yet. Zones 0 to 2 add one each when their
  // best wave is at least 50, so bests of 60, 50 and 49 store 2, and the result, even 0, is not
  // taken again.
  if (m.waveIncrease < 0) {
    int count = 0;
    for (int z = 0; z < ChristmasRules::kWaveIncreaseZones; ++z)
      count += gm->Player().GetZoneReward(z).bestPlayer >= ChristmasRules::kWaveIncreaseBest ? 1 : 0;
    m.waveIncrease = count;
    save = true;
  }
  // `|=` always evaluates its right side. Written with `||`, the best wave would not be fed
  // whenever the count above had already asked for a save.
  save |= ChristmasRules::FeedBestWave(m, gm->Player().GetZoneReward(events::kChristmasZone).bestPlayer);
  const int today = KSHelper::UtcDayOfMonth(WallClock::Now());
  if (m.day != today) m.InitInfo(today);
  if (save) data.SaveModel();
  // Set only when the whole set-up has run. If there was no GameManager, the flag stays false and
  // the next ShowUi tries again.
  isFirstInit = true;
}

void ChristmassSpecial::ShowUi() {
  UIBase::ShowUi();
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (!isFirstInit) FirstStart();
  ChristmassModel& m = events::Christmas(*gm).model;
  bestWave = m.bestWave;
  // Kept without a cap: a best wave of 130 gives 1.3, which the bar limits to 1, while the reward
  // test below needs only 1 or more.
  percent = static_cast<float>(bestWave) / static_cast<float>(ChristmasRules::kTowerWave);
  SetText(valueProcess, std::to_string(bestWave) + "/" + std::to_string(ChristmasRules::kTowerWave));
  if (engine::Image* bar = slider.Get()) bar->fillAmount = std::min(percent, 1.0f);
  const bool owned = gm->Profile().GetBoolToName(kTower);
  Show(BigReward, percent >= 1 && !owned);
  Show(iconUnlock, owned);
  SetText(keyCollection, std::to_string(m.key));
  // SetAniListPanel ignores a request for the tab already in focus. Pretending that tab 1 is
  // focused makes the call for tab 0 really set the sprites and panels.
  indexFocus = 1;
  SetAniListPanel(0);
  RefreshQuests();
  RefreshExchange();
}

// Redraws the quest rows and sorts them: claimable first, unfinished next, claimed last, each
// group in quest order. If 2 is claimable and 0 and 4 are claimed, `order` gets 2 at the front and
// 0 then 4 from the back, giving 2, _, _, 4, 0. The unfinished 1 and 3 fill the gap, and reversing
// the tail gives 2, 1, 3, 0, 4.
void ChristmassSpecial::RefreshQuests() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const ChristmassModel& m = events::Christmas(*gm).model;
  std::array<int, kQuests> order{};
  int first = 0, last = kQuests - 1;
  std::array<int, kQuests> middle{};
  int mid = 0;
  for (int i = 0; i < kQuests; ++i) {
    const size_t k = static_cast<size_t>(i);
    const int t = KSConst::LIST_RANGE_QUESTEVENT[k];
    const int value = ChristmasRules::QuestValue(m, i);
    const bool done = value >= t, claimed = m.isClaimReward[k];
    if (engine::Button* b = claim[k].Get()) b->interactable = done && !claimed;
    SetText(textQuest[k], KSHelper::GetTranslation(done && claimed ? "Popup_Play_Received" : "Claim"));
    // A target of 0 would mean dividing by zero, so such a quest is drawn full for a positive
    // value and empty otherwise.
    if (engine::Image* bar = processListQuest[k].Get())
      bar->fillAmount = t == 0 ? (value > 0 ? 1.0f : 0.0f) : std::min(static_cast<float>(value) / static_cast<float>(t), 1.0f);
    // Quest 0's value is the stored day of the month, not a count, so its bar and text are fixed
    // at full and "1/1".
    if (i == 0 && processListQuest[k]) processListQuest[k]->fillAmount = 1;
    SetText(textSlider[k], i == 0 ? "1/1" : std::to_string(value) + "/" + std::to_string(t));
    // Each quest goes into exactly one group, so the front and back positions cannot cross, and
    // the gap between them is exactly `mid` entries long.
    if (done && claimed) order[static_cast<size_t>(last--)] = i;
    else if (done) order[static_cast<size_t>(first++)] = i;
    else middle[static_cast<size_t>(mid++)] = i;
  }
  for (int j = 0; j < mid; ++j) order[static_cast<size_t>(first + j)] = middle[static_cast<size_t>(j)];
  // Claimed rows were filled from the end; keep them in quest order.
  std::reverse(order.begin() + first + mid, order.end());
  for (int j = 0; j < kQuests; ++j)
    if (engine::GameObject* row = listQuest[static_cast<size_t>(order[static_cast<size_t>(j)])].Get()) row->SetSiblingIndex(j);
}

void ChristmassSpecial::RefreshExchange() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const ChristmassModel& m = events::Christmas(*gm).model;
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    SetText(remening[k], engine::Format(KSHelper::GetTranslation("Bingo_Left"), ChristmasRules::Remaining(m, i)));
    // Only the remaining count disables the button. With too few keys it can still be pressed, and
    // BtnChageKey then tells the player how many are missing.
    if (engine::Button* b = btnChage[k].Get()) b->interactable = ChristmasRules::Remaining(m, i) > 0;
  }
}

void ChristmassSpecial::Claim(int index) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  ChristmassData& data = events::Christmas(*gm);
  // Quests that are unfinished or already claimed stop here, with nothing saved or redrawn. After
  // a successful claim, RefreshQuests also moves the row to the bottom group.
  if (!ChristmasRules::ClaimQuest(data.model, index)) return;
  data.SaveModel();
  SetText(keyCollection, std::to_string(data.model.key));
  RefreshQuests();
}

void ChristmassSpecial::BtnChageKey(int index) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  ChristmassData& data = events::Christmas(*gm);
  UILobby* lobby = UILobby::Instance();
  int missing = 0;
  if (ChristmasRules::Exchange(data.model, index, gm->Profile(), missing)) {
    // The order must match the exchange indices of ChristmasRules. Exchange succeeds only for 0 to
    // 2, so the index fits this array and btnChage.
    const TypeItem kinds[] = {TypeItem::CRYSTAL, TypeItem::COIN, TypeItem::POISON};
    if (lobby)
      if (engine::Button* b = btnChage[static_cast<size_t>(index)].Get())
        lobby->GetAnimFly(kinds[index], ChristmasRules::kExchangeGrant[static_cast<size_t>(index)], b->gameObject());
    RefreshExchange();
  } else if (missing > 0 && lobby) {
    // Reached with, say, 120 keys for the 300-key exchange, which shows 180. A used-up exchange
    // leaves `missing` at 0 and shows no message.
    lobby->GetText("Christmas_NotKey", missing);
  }
  data.SaveModel();
  SetText(keyCollection, std::to_string(data.model.key));
  if (lobby) lobby->SetTextAsset();
}

void ChristmassSpecial::SetAniListPanel(int index) {
  // Choosing the focused tab again has to stop here, because the code below would show its panel
  // and then hide it. The range check also keeps indexFocus a valid position in both two-entry
  // arrays.
  if (index == indexFocus || index < 0 || index > 1) return;
  if (engine::Image* on = btnPenal[static_cast<size_t>(index)].Get()) on->sprite = "ui/Button_Yellow";
  if (engine::Image* off = btnPenal[static_cast<size_t>(indexFocus)].Get()) off->sprite = "ui/Button_Blue";
  Show(listPanel[static_cast<size_t>(index)], true);
  Show(listPanel[static_cast<size_t>(indexFocus)], false);
  indexFocus = index;
}

void ChristmassSpecial::ClaimTower() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Set before the event fires, so a listener that reads the profile already finds the tower
  // owned.
  gm->Profile().SetBoolToName(kTower, true);
  CLAIM_TOWER.Invoke();
  Show(BigReward, false);
  Show(iconUnlock, true);
}

void ChristmassSpecial::BtnLoadGamePlayNoel() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The zone goes through the manager because the scene change itself carries no zone, so it must
  // be set before leaving.
  gm->Zone = events::kChristmasZone;
  SceneLoadingManager::LeaveScene(SceneLoadingManager::IndexSceneGameplay, {.killTweens = true});
}

}  // namespace idlefort
