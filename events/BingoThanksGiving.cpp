/*
 * Draws the bingo card from its record and plays each roll as an animation over a result that is
 * already settled. RollBingo gets the outcome, RollRoutine walks the highlight to the chosen cell,
 * and ShowLines opens the big-reward pop-up when rewards are pending. Both ways of closing that
 * pop-up pay through the record and end in Paid, which redraws the card if needed and may open the
 * grand prize. While the routine runs, rolling_ blocks a second roll and keeps the roll button
 * disabled.
 */
#include "events/BingoThanksGiving.h"

#include <algorithm>
#include <string>

#include "core/Const.h"
#include "core/ContinuousRotation.h"
#include "core/ESound.h"
#include "core/KSHelper.h"
#include "data/BingoData.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/BingoTable.h"
#include "events/ItemBingo.h"
#include "events/SeasonEvents.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "lobby/UILobby.h"

namespace idlefort {

namespace {
// A reference whose Get() gives null is skipped, so a card with some widgets unset still works;
// SetText follows the same rule.
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& ref, const std::string& s) {
  if (engine::Text* t = ref.Get()) t->text = s;
}
void Sound(ESound e) {
  if (GameManager* gm = GameManager::Instance()) gm->Sound().PlayFXSound(e);
}
void RedrawLobby() {
  if (UILobby* lobby = UILobby::Instance()) lobby->SetTextAsset();
}
}  // namespace

float BingoThanksGiving::CurveDelay(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return 0.05f + 0.3f * t * t;
}

// Passes each reference through the clone map so that a copied card drives its own widgets and not
// those of its source. A new Ref field needs a line here as well.
void BingoThanksGiving::OnCloned(const engine::CloneMap& map) {
  for (auto& r : items) r = map.Map(r);
  for (auto& r : itemBigs) r = map.Map(r);
  for (auto& r : itemPopupReward) r = map.Map(r);
  btnRoll = map.Map(btnRoll);
  btnSkip = map.Map(btnSkip);
  uiReward = map.Map(uiReward);
  sliderValueRoll = map.Map(sliderValueRoll);
  processText = map.Map(processText);
  eggsText = map.Map(eggsText);
  bingoReward = map.Map(bingoReward);
  btnClaimPrize = map.Map(btnClaimPrize);
  btnClosePrize = map.Map(btnClosePrize);
  textPrizeCrystal = map.Map(textPrizeCrystal);
  textPrizeChest = map.Map(textPrizeChest);
  textPrizePoison = map.Map(textPrizePoison);
  prizeTower = map.Map(prizeTower);
  rotationPrize = map.Map(rotationPrize);
}

void BingoThanksGiving::OnShow() {
  // A roll shown when the card was hidden is already in the record; the card is drawn from it.
  rolling_ = false;
  // The routine clears this only when it reaches its end, so a skip pressed in a roll that was cut
  // short would otherwise speed up the next one.
  isSkip = false;
  InitItemReward();
}

void BingoThanksGiving::InitItemReward() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  BingoData& bingo = events::Bingo(*gm);
  const DataBingo& table = events::BingoRewardTable();
  // This call can pay pending rewards and start a new card, so it must come before the record is
  // read below. A true result means the lobby's totals have to be redrawn.
  if (bingo.OnShow(table, gm->Profile(), runtime().random())) RedrawLobby();
  const BingoDataModel& m = bingo.bingoData;
  // Stops at the shorter of the widget list and the record's list. The record's entries index the
  // reward table directly, so each must be a valid position in it.
  for (size_t i = 0; i < items.size() && i < m.listIndexReward.size(); ++i) {
    ItemBingo* cell = items[i].Get();
    if (!cell) continue;
    cell->Init(table.DataRewardItem[static_cast<size_t>(m.listIndexReward[i])]);
    cell->UnSelectItem();
    if (m.IsLit(static_cast<int>(i))) cell->UnlockItem();
    else cell->LockItem();
  }
  for (size_t k = 0; k < itemBigs.size() && k < m.listIndexRewardBig.size(); ++k) {
    ItemBingo* slot = itemBigs[k].Get();
    if (!slot) continue;
    slot->Init(table.DataReward[static_cast<size_t>(m.listIndexRewardBig[k])]);
    if (m.listIsSelectItemBig[k]) slot->UnlockItem();
    else slot->LockItem();
  }
  // The loop above removed every highlight, so the next roll must find no old cell to unselect.
  indexSelect = -1;
  Show(btnSkip, false);
  Show(uiReward, false);
  ShowProgress();
  RefreshEggs();
}

// The text shows the raw count while the fill stops at 1: 45 rolls of 150 fill 0.3 of the bar, and
// 160 read "160/150" on a full one. The lower bound of 1 on the total avoids a division by zero.
void BingoThanksGiving::ShowProgress() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const int rolls = events::Bingo(*gm).bingoData.numberRoll;
  if (engine::Image* bar = sliderValueRoll.Get())
    bar->fillAmount = std::min(1.0f, static_cast<float>(rolls) / static_cast<float>(std::max(sumRollToReward, 1)));
  SetText(processText, std::to_string(rolls) + "/" + std::to_string(sumRollToReward));
}

void BingoThanksGiving::RefreshEggs() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  BingoData& bingo = events::Bingo(*gm);
  SetText(eggsText, engine::Format(KSHelper::GetTranslation("Bingo_Eggs"), bingo.bingoData.eggs));
  // Depends on rolling_ as well as on the record, so the routine calls this method once after
  // setting the flag and again after clearing it.
  if (engine::Button* b = btnRoll.Get()) b->interactable = !rolling_ && bingo.CanRoll();
}

void BingoThanksGiving::RollBingo() {
  GameManager* gm = GameManager::Instance();
  if (!gm || rolling_) return;
  BingoData& bingo = events::Bingo(*gm);
  // Collected before Roll, because Roll lights the chosen cell in the record. Taken afterwards,
  // the list would lack that cell and would be empty when the last free cell is rolled.
  std::vector<int> freeCells;
  for (int c = 0; c < BingoDataModel::kCells; ++c)
    if (!bingo.bingoData.IsLit(c)) freeCells.push_back(c);
  const BingoRoll roll = bingo.Roll(runtime().random(), events::BingoRewardTable(), gm->Profile());
  // A negative cell means the roll was refused, so neither the event nor the animation starts.
  if (roll.cell < 0) return;
  EVENT_ROLL.Invoke();
  StartRoutine(RollRoutine(roll, std::move(freeCells)));
}

// Both parameters are taken by value because the coroutine goes on after RollBingo has returned
// and its locals are gone.
engine::Routine BingoThanksGiving::RollRoutine(BingoRoll roll, std::vector<int> freeCells) {
  rolling_ = true;
  Show(btnSkip, true);
  RefreshEggs();
  // With a single free cell there is nowhere to wander, so five steps are enough. Otherwise at
  // least one step runs even if numberRoll is set to 0, since the last step is the one that lands
  // on the result.
  const int n = freeCells.size() <= 1 ? 5 : std::max(numberRoll, 1);
  for (int j = 0; j < n; ++j) {
    // The wander is only a look (presentation draws); it ends on the cell the record holds.
    const int cell = j == n - 1 ? roll.cell
                                : freeCells[static_cast<size_t>(
                                      runtime().presentationRandom().Range(0, static_cast<int>(freeCells.size())))];
    // A random draw may pick the cell that is already highlighted; then the highlight stays put
    // and only the sound and the pause repeat.
    if (cell != indexSelect) {
      if (indexSelect >= 0 && indexSelect < static_cast<int>(items.size()))
        if (ItemBingo* old = items[static_cast<size_t>(indexSelect)].Get()) old->UnSelectItem();
      if (ItemBingo* now = items[static_cast<size_t>(cell)].Get()) now->SelectItem();
      indexSelect = cell;
    }
    Sound(ESound::SELECTITEM);
    // The flag is read anew at each step, so a skip shortens the pauses still to come but not the
    // one in progress. The remaining steps still run, which is why a skipped roll also ends on the
    // right cell.
    co_await engine::WaitSeconds(isSkip ? 0.01 : CurveDelay(static_cast<float>(j) / static_cast<float>(n)));
  }
  Show(btnSkip, false);
  isSkip = false;
  if (ItemBingo* cell = items[static_cast<size_t>(roll.cell)].Get()) cell->UnlockItem();
  // The small reward was credited when the roll was settled; the lobby is redrawn only now so that
  // the totals change together with the cell opening.
  RedrawLobby();
  ShowProgress();
  rolling_ = false;
  ShowLines(roll.lines);
  RefreshEggs();
}

void BingoThanksGiving::Skip() { isSkip = true; }

void BingoThanksGiving::ShowLines(const std::vector<int>& lines) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  BingoData& bingo = events::Bingo(*gm);
  for (int k : lines)
    if (k < static_cast<int>(itemBigs.size()))
      if (ItemBingo* slot = itemBigs[static_cast<size_t>(k)].Get()) slot->UnlockItem();
  // The pop-up depends on what the record still owes, not on `lines`, which serves only to unlock
  // the slots.
  const std::vector<RewardElement> pending = bingo.PendingRewards(events::BingoRewardTable());
  if (pending.empty()) {
    Sound(ESound::NEWITEM);
    // With nothing to pay, the grand prize can open at once. When rewards are pending, this check
    // is left to Paid, so the two pop-ups follow one another.
    if (bingo.CanClaimGrandPrize(gm->Profile())) OpenPrize();
    return;
  }
  Sound(ESound::BINGO);
  for (size_t i = 0; i < itemPopupReward.size(); ++i) {
    ItemBingo* slot = itemPopupReward[i].Get();
    if (!slot) continue;
    // Slots past the pending count are hidden, so nothing from an earlier, longer list stays on
    // screen.
    slot->gameObject().SetActive(i < pending.size());
    if (i < pending.size()) slot->Init(pending[i]);
  }
  Show(uiReward, true);
}

// Shared end of both payment paths. `reset` is PayPending's result and asks for the card to be
// drawn again; the grand-prize check comes after that so its pop-up opens over the updated card.
void BingoThanksGiving::Paid(bool reset) {
  Show(uiReward, false);
  RedrawLobby();
  if (reset) InitItemReward();
  GameManager* gm = GameManager::Instance();
  if (gm && events::Bingo(*gm).CanClaimGrandPrize(gm->Profile())) OpenPrize();
}

void BingoThanksGiving::HideUiReward() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  Paid(events::Bingo(*gm).PayPending(1, events::BingoRewardTable(), gm->Profile(), runtime().random()));
}

void BingoThanksGiving::HideUiRewardClaimX2() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The callback runs after the video, when the card may no longer exist, so it holds a Ref and
  // looks the card up again instead of keeping `this`.
  engine::Ref<BingoThanksGiving> self(this);
  gm->ShowVideo(AdAction(gameObject(), [self] {
                  BingoThanksGiving* card = self.Get();
                  GameManager* m = GameManager::Instance();
                  // The pop-up must still be open: if it was closed by the x1 path in the
                  // meantime, the rewards have already been paid and the doubled payment is
                  // dropped.
                  if (!card || !m || !card->uiReward || !card->uiReward->activeSelf()) return;
                  card->Paid(events::Bingo(*m).PayPending(2, events::BingoRewardTable(), m->Profile(),
                                                          card->runtime().random()));
                }),
                Placement::video_x2Reward, 0, true, true);
}

void BingoThanksGiving::OpenPrize() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The limit here is the rules' constant, whereas ShowProgress measures against sumRollToReward.
  // The two have to match for a full bar to mean a claimable prize.
  const bool ready = events::Bingo(*gm).bingoData.numberRoll >= BingoRules::kRollsToGrandPrize;
  SetText(textPrizeCrystal, ready ? std::to_string(BingoRules::kPrizeCrystal) : "???");
  SetText(textPrizeChest, ready ? std::to_string(BingoRules::kPrizeChest) : "???");
  SetText(textPrizePoison, ready ? std::to_string(BingoRules::kPrizePoison) : "???");
  if (engine::Image* tower = prizeTower.Get()) tower->color = ready ? engine::Color::White() : engine::Color::Hex(0x1a1426);
  if (ContinuousRotation* spin = rotationPrize.Get()) spin->rotationSpeed = ready ? 100.0f : 0.0f;
  Show(btnClaimPrize, ready);
  Show(btnClosePrize, !ready);
  Show(bingoReward, true);
}

void BingoThanksGiving::ShowBingoReward() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Once the prize is claimed, the button gives only a message. Before that, the pop-up opens in
  // its locked or its claimable form.
  if (gm->Profile().GetBoolToName(ToName(ETower::ClaimBingo))) {
    if (UILobby* lobby = UILobby::Instance()) lobby->GetText("ClaimDone", 0);
    return;
  }
  OpenPrize();
}

void BingoThanksGiving::ClaimPrize() {
  GameManager* gm = GameManager::Instance();
  // The record decides whether the claim succeeds; a refused claim leaves the pop-up open and
  // fires no event.
  if (!gm || !events::Bingo(*gm).ClaimGrandPrize(gm->Profile())) return;
  RedrawLobby();
  HidePrize();
  CLAIM_BINGO.Invoke();
}

void BingoThanksGiving::HidePrize() { Show(bingoReward, false); }

}  // namespace idlefort
