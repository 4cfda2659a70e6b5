/*
 * Drives a dialog with a card page, a page of daily quests and an egg exchange. Opening it brings
 * the quest day up to date and then draws everything. Claim, Exchange and BuyEgg pass the request
 * to the shared BingoData, show the result through the lobby and redraw the part they touched. The
 * counters live in BingoData alone, so a change to them shows on screen only after the matching
 * refresh method has run.
 */
#include "events/ThanksGivingController.h"

#include <algorithm>
#include <string>

#include "core/KSConst.h"
#include "core/KSHelper.h"
#include "data/BingoData.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/BingoThanksGiving.h"
#include "events/EggExchange.h"
#include "events/SeasonEvents.h"
#include "game/GameManager.h"
#include "lobby/LobbyConst.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
// Tab numbers that Go passes to the lobby's BtnItem.
constexpr int kFactoryTab = 0, kGachaTab = 3;
constexpr const char* kInfoShown = "showInfoThankGiving";
}  // namespace

void ThanksGivingController::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  bingo = map.Map(bingo);
  pageCard = map.Map(pageCard);
  pageQuests = map.Map(pageQuests);
  listQuest = map.Map(listQuest);
  for (auto& r : tabLook) r = map.Map(r);
  for (auto& r : rowQuest) r = map.Map(r);
  for (auto& r : claim) r = map.Map(r);
  for (auto& r : go) r = map.Map(r);
  for (auto& r : textSlider) r = map.Map(r);
  for (auto& r : received) r = map.Map(r);
  for (auto& r : btnChage) r = map.Map(r);
  for (auto& r : textRemaining) r = map.Map(r);
  textEggsShop = map.Map(textEggsShop);
  eggExchange = map.Map(eggExchange);
  infoPanel = map.Map(infoPanel);
}

void ThanksGivingController::ShowUi() {
  UIBase::ShowUi();
  if (GameManager* gm = GameManager::Instance()) {
    // A new UTC day starts the quests over when the screen opens.
    BingoData& data = events::Bingo(*gm);
    const int64_t now = WallClock::Now();
    // Has to come before the refreshes below, which would otherwise draw an earlier day's
    // counters.
    if (data.questData.day != KSHelper::UtcDayOfMonth(now)) data.GetDataQuest(now);
  }
  ShowPage(0);
  // ShowPage refreshes only for a page other than 0, so the first drawing is done here.
  RefreshQuests();
  RefreshExchange();
  GameManager* gm = GameManager::Instance();
  // The flag is kept in the profile, so the info panel opens by itself once per profile; later it
  // needs a call to ShowInfo.
  if (gm && !gm->Profile().GetBoolToName(kInfoShown)) {
    gm->Profile().SetBoolToName(kInfoShown, true);
    ShowInfo(true);
  }
}

void ThanksGivingController::ShowInfo(bool shown) { Show(infoPanel, shown); }

void ThanksGivingController::ShowPage(int page) {
  Show(pageCard, page == 0);
  Show(pageQuests, page != 0);
  // On page 0 the first tab is yellow and the others blue; on any other page it is the reverse.
  for (size_t i = 0; i < tabLook.size(); ++i)
    if (engine::Image* look = tabLook[i].Get()) look->sprite = (i == 0) == (page == 0) ? "ui/Button_Yellow" : "ui/Button_Blue";
  // The eggs and counters may have moved on the other page (rolls) or in battle.
  if (page != 0) {
    RefreshQuests();
    RefreshExchange();
  }
}

// The go button shows until the quest is done, the claim button from then until the reward is
// claimed, and the received mark afterwards.
void ThanksGivingController::RefreshQuests() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  BingoData& data = events::Bingo(*gm);
  std::vector<engine::GameObject*> top, middle, bottom;
  for (int i = 0; i < kQuests; ++i) {
    const size_t k = static_cast<size_t>(i);
    const int target = KSConst::LIST_RANGE_QUESTEVENT[k];
    const int value = data.QuestValue(i);
    const bool done = data.QuestDone(i), claimed = data.questData.isClaimReward[k];
    // Quest 0 has a fixed text; the others stop at their target, so a value of 12 against a target
    // of 10 reads 10/10.
    if (engine::Text* t = textSlider[k].Get())
      t->text = i == 0 ? "1/1" : std::to_string(std::min(value, target)) + "/" + std::to_string(target);
    if (engine::Button* b = claim[k].Get()) b->gameObject().SetActive(done && !claimed);
    if (engine::Button* b = go[k].Get()) b->gameObject().SetActive(!done);
    Show(received[k], claimed);
    if (engine::GameObject* row = rowQuest[k].Get()) (claimed ? bottom : done ? top : middle).push_back(row);
  }
  // Claimable rows first, claimed ones last, each group in quest order.
  int index = 0;
  // If quest 0 is claimed, quest 2 is claimable and 1, 3 and 4 are still open, the rows end up as
  // 2, 1, 3, 4, 0. A row with no object takes no index, so the numbering has no gaps.
  for (auto* group : {&top, &middle, &bottom})
    for (engine::GameObject* row : *group) row->SetSiblingIndex(index++);
}

void ThanksGivingController::RefreshExchange() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  BingoData& data = events::Bingo(*gm);
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (engine::Button* b = btnChage[k].Get()) b->interactable = data.CanExchange(i);
    if (engine::Text* t = textRemaining[k].Get())
      t->text = engine::Format(KSHelper::GetTranslation("Bingo_Left"), data.ExchangeLimit(i));
  }
  if (engine::Text* t = textEggsShop.Get())
    t->text = engine::Format(KSHelper::GetTranslation("Bingo_Eggs"), data.bingoData.eggs);
  // The card is told as well, so that its egg display follows the same change.
  if (BingoThanksGiving* card = bingo.Get()) card->RefreshEggs();
}

void ThanksGivingController::Claim(int index) {
  GameManager* gm = GameManager::Instance();
  if (!gm || index < 0 || index >= kQuests) return;
  // ClaimQuest decides and grants in one call; when it returns false the screen is left as it is.
  // After a success the claim stands even if there is no lobby to show it.
  if (!events::Bingo(*gm).ClaimQuest(index, gm->Profile())) return;
  UILobby* lobby = UILobby::Instance();
  if (lobby) {
    const size_t k = static_cast<size_t>(index);
    const int value = BingoRules::kQuestValue[k];
    if (BingoRules::kQuestType[k] == TypeItem::TICKET) lobby->GetText("ticketNoti", value);
    else if (engine::Button* b = claim[k].Get()) lobby->GetAnimFly(BingoRules::kQuestType[k], value, b->gameObject());
    lobby->SetTextAsset();
  }
  RefreshQuests();
}

// Leads the player to the tab where a quest is worked on. Quest 0 has no destination and is
// refused, and quest 1 keeps the default play tab. Quests 3 and 4 also need a high enough best
// wave in the first zone.
void ThanksGivingController::Go(int index) {
  GameManager* gm = GameManager::Instance();
  UILobby* lobby = UILobby::Instance();
  if (!gm || !lobby || index < 1 || index >= kQuests) return;
  const int best = gm->Player().GetZoneReward(0).bestPlayer;
  int tab = LobbyConst::kPlayTab;
  if (index == 2) tab = kFactoryTab;
  if (index == 3) {
    // Returning here skips HideUi, so the dialog stays open when the target is still locked.
    if (best < kEquipmentWave) return lobby->GetText("LockEquipment", kEquipmentWave);
    tab = kGachaTab;
  }
  if (index == 4) {
    if (best < kLabWave) return lobby->GetText("LockLab", kLabWave);
    tab = kFactoryTab;
  }
  HideUi();
  lobby->BtnItem(tab);
}

// Trades nothing itself: it hands the row to the popup, while the trade is made in Exchange, which
// needs a number of eggs.
void ThanksGivingController::BtnChage(int index) {
  GameManager* gm = GameManager::Instance();
  if (!gm || index < 0 || index > 2 || !events::Bingo(*gm).CanExchange(index)) return;
  if (EggExchange* popup = eggExchange.Get()) popup->Init(index);
}

void ThanksGivingController::Exchange(int index, int eggs) {
  GameManager* gm = GameManager::Instance();
  if (!gm || index < 0 || index > 2) return;
  // The granted amount, not the number of eggs, goes to the animation; zero or less ends the call
  // with nothing redrawn.
  const int granted = events::Bingo(*gm).Exchange(index, eggs, gm->Profile());
  if (granted <= 0) return;
  if (UILobby* lobby = UILobby::Instance()) {
    // Indexed by exchange row, so the order must match the rewards BingoData pays: row 1 with 300
    // granted flies 300 of COIN.
    const TypeItem kinds[] = {TypeItem::CRYSTAL, TypeItem::COIN, TypeItem::POISON};
    if (engine::Button* b = btnChage[static_cast<size_t>(index)].Get())
      lobby->GetAnimFly(kinds[index], granted, b->gameObject());
    lobby->SetTextAsset();
  }
  RefreshExchange();
}

void ThanksGivingController::BuyEgg(int pack) {
  GameManager* gm = GameManager::Instance();
  if (!gm || pack < 0 || pack > 2) return;
  events::Bingo(*gm).BuyEggs(pack);
  // The message reads kEggPacks with the index that BuyEggs was given; the check above keeps it
  // within 0 to 2.
  if (UILobby* lobby = UILobby::Instance()) lobby->GetText("NotiEgg", BingoRules::kEggPacks[static_cast<size_t>(pack)]);
  RefreshExchange();
}

}  // namespace idlefort
