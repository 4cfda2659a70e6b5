/*
 * Fills the four stat panels with rows and keeps their unlock offers, tabs and buttons in step
 * with the player's profile. Start copies the unlock counts, builds the rows they allow, sets up
 * the offers and then subscribes to the lobby's events, which lead back to CheckGold and
 * SetupGacha. A successful BtnUnlock re-reads the counts and hands over to a routine that adds the
 * new rows one by one before the next offer appears. The counts are copies, so ReadCounts has to
 * run after a change in the profile and before they are used.
 */
#include "lobby/FactoryController.h"

#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/PermanentStats.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameManager.h"
#include "lobby/ItemStatsLobby.h"
#include "lobby/ItemUnlock.h"
#include "lobby/ProgressionConst.h"
#include "lobby/UILobby.h"

namespace idlefort {

namespace {
void Relayout(engine::GameObject* list) {
  if (!list) return;
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->Rebuild();
}
}  // namespace

void FactoryController::ReadCounts() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const PanelCounts c = ReadPanelCounts(gm->Profile());
  _indexAttack = c.attack;
  _indexHp = c.hp;
  _indexGold = c.gold;
  _indexSp = c.sp;
}

// ReadCounts comes before the loop because RowShown compares each row with these counts. Offers
// and buttons are set up only once the rows exist.
void FactoryController::Start() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->Player().GetPlayer();
  ReadCounts();
  const PanelCounts counts{_indexAttack, _indexHp, _indexGold, _indexSp};
  for (const auto& [stat, row] : gm->Data().Data().Data)
    if (RowShown(row, counts)) AddRow(stat, "idle");
  for (size_t i = 0; i < 4; ++i) {
    if (engine::ScrollRect* s = scroll[i].Get()) s->SetVerticalNormalizedPosition(1);
    if (engine::GameObject* p = listPanel[i].Get()) p->SetActive(i == 0);
    if (engine::Image* b = btnStats[i].Get()) b->sprite = spriteButton[i == 0 ? 0 : 1];
  }
  indexFocus = 0;
  SetupOffers();
  CheckButton();
  if (UILobby* l = UILobby::Instance()) {
    // The listeners hold a Ref and test it on each call, so an event that arrives after this
    // controller is gone does nothing.
    engine::Ref<FactoryController> self(this);
    l->onGetAsset.AddListener([self](bool) {
      if (FactoryController* f = self.Get()) f->CheckGold();
    });
    l->onAssetAdded.AddListener([self] {
      if (FactoryController* f = self.Get()) f->CheckGold();
    });
    l->onDataGacha.AddListener([self] {
      if (FactoryController* f = self.Get()) f->SetupGacha();
    });
  }
}

// Adds nothing when the stat has no data row, its table is outside the four panels, or the panel's
// list is gone. A negative table number turns into a huge size_t and fails the same range test.
void FactoryController::AddRow(GameStats stat, const char* anim) {
  GameManager* gm = GameManager::Instance();
  const DataElement* row = gm ? gm->Data().Data().Data.Find(stat) : nullptr;
  if (!row) return;
  const auto panel = static_cast<size_t>(row->table);
  engine::GameObject* list = panel < 4 ? listItem[panel].Get() : nullptr;
  if (!list) return;
  ItemStatsLobby& item = ItemStatsLobby::Build(*list, stat);
  // Every row, at start or added by an unlock, is set up the same way: values, price and button.
  item.Init(*row, anim);
  listButton.emplace_back(&item);
  // The new row lands at the end of the list, so the offer is moved behind it again before the
  // layout is rebuilt.
  if (ItemUnlock* offer = unlock[panel].Get()) offer->gameObject().SetAsLastSibling();
  Relayout(list);
}

ItemStatsLobby* FactoryController::Row(GameStats stat) const {
  for (const auto& r : listButton)
    if (ItemStatsLobby* i = r.Get(); i && i->_data.type == stat) return i;
  return nullptr;
}

void FactoryController::SetupOffers() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  ReadCounts();
  const PanelCounts counts{_indexAttack, _indexHp, _indexGold, _indexSp};
  for (ETable t : EnumValues<ETable>()) {
    ItemUnlock* offer = unlock[static_cast<size_t>(t)].Get();
    if (!offer) continue;
    const DataUnlockElement* entry = PermanentStats::Offer(gm->Data().DataUnlock(), t, counts.Of(t));
    // A null entry means this panel has nothing to offer at its present count, and its offer is
    // hidden rather than filled.
    offer->gameObject().SetActive(entry != nullptr);
    if (entry) offer->Init(t, *entry);
    Relayout(listItem[static_cast<size_t>(t)].Get());
  }
}

void FactoryController::CheckButton() {
  for (const auto& r : listButton) {
    if (ItemStatsLobby* i = r.Get()) {
      i->CheckButton();
      i->GetStats();
    }
  }
}

void FactoryController::CheckButtonUnlock() {
  for (const auto& u : unlock)
    if (ItemUnlock* i = u.Get(); i && i->gameObject().activeSelf()) i->CheckGold();
}

void FactoryController::CheckGold() {
  CheckButton();
  CheckButtonUnlock();
}

void FactoryController::SetupLab() {
  for (const auto& r : listButton)
    if (ItemStatsLobby* i = r.Get()) i->SetLabRunComplete();
}

void FactoryController::SetupGacha() { CheckButton(); }

void FactoryController::BtnUnlock(ETable table) {
  GameManager* gm = GameManager::Instance();
  UILobby* l = UILobby::Instance();
  if (!gm || !l) return;
  // Any result but Unlocked ends here with the message, leaving the counts, offer and rows as they
  // were.
  if (PermanentStats::Unlock(gm->Profile(), gm->Data().DataUnlock(), table) != PermanentStats::UnlockResult::Unlocked) {
    l->GetText("NotGold", 0);
    return;
  }
  if (ItemUnlock* offer = unlock[static_cast<size_t>(table)].Get()) offer->gameObject().SetActive(false);
  // Unlock has changed the profile, so the routine below must receive the new count, not the copy
  // from before the purchase.
  ReadCounts();
  l->onGetAsset.Invoke(true);
  l->SetTextGold();
  StartRoutine(AddUnlockedRows(table, PanelCounts{_indexAttack, _indexHp, _indexGold, _indexSp}.Of(table)));
}

// Rows appear one interval apart, and one more interval passes before the offers return. With
// three rows they come at 0, 1 and 2 intervals, and SetupOffers runs at 4.
engine::Routine FactoryController::AddUnlockedRows(ETable table, int count) {
  GameManager* gm = GameManager::Instance();
  if (!gm) co_return;
  for (GameStats stat : PermanentStats::OpenedAt(gm->Data().Data(), table, count)) {
    AddRow(stat, "anim");
    co_await engine::WaitSeconds(ProgressionConst::kUnlockRowSeconds);
  }
  co_await engine::WaitSeconds(ProgressionConst::kUnlockRowSeconds);
  SetupOffers();
  CheckGold();
}

void FactoryController::BtnGetStats(int index) {
  // The focused tab must be refused: with equal indices the code below would show the panel and
  // then hide it again. Going from tab 0 to tab 2 gives tab 2 the selected sprite and tab 0 the
  // other.
  if (index < 0 || index > 3 || index == indexFocus) return;
  const auto i = static_cast<size_t>(index), old = static_cast<size_t>(indexFocus);
  if (engine::Image* b = btnStats[i].Get()) b->sprite = spriteButton[0];
  if (engine::Image* b = btnStats[old].Get()) b->sprite = spriteButton[1];
  if (engine::GameObject* p = listPanel[i].Get()) p->SetActive(true);
  if (engine::GameObject* p = listPanel[old].Get()) p->SetActive(false);
  indexFocus = index;
}

}  // namespace idlefort
