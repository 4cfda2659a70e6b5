/*
 * Fills the lab page with one row per research in the lab table and keeps rows and slots in step
 * with the running research. Start builds the rows, listens for balance changes and runs the first
 * check; Update repeats the check about once a second. A finished research raises its row, then
 * the lobby's and the factory's lab values are set up again after short delays. The research rules
 * live in LabResearch, which is created anew for each question.
 */
#include "lobby/LabController.h"

#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/LabResearch.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameManager.h"
#include "game/PlayProgress.h"
#include "lobby/FactoryController.h"
#include "lobby/ItemLab.h"
#include "lobby/ProgressionConst.h"
#include "lobby/SlotLab.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

void LabController::Start() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->Player().GetPlayerLab();
  int index = 0;
  for (const auto& [stat, row] : gm->Data().DataLab().Data) {
    // A row that is neither attack nor defense lands in the general list.
    engine::GameObject* list = row.table == ELab::Attack ? listAttack.Get()
                               : row.table == ELab::Defense ? listDefense.Get()
                                                            : listGeneral.Get();
    if (list) {
      // The index passed to Init is the row's place in the table. Research, ReloadSlots and
      // CheckResearch look rows up in listItem by that number, so the order of adding matters.
      ItemLab& item = ItemLab::Build(*list, *this, stat);
      item.Init(row, index);
      listItem.emplace_back(&item);
      if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->Rebuild();
    }
    ++index;
  }
  // 1 is the top of the list; it is set after the rows are in, when the content has its height.
  if (engine::ScrollRect* s = scroll.Get()) s->SetVerticalNormalizedPosition(1);
  if (UILobby* l = UILobby::Instance()) {
    l->SetupDataLab();
    engine::Ref<LabController> self(this);
    l->onGetAsset.AddListener([self](bool) {
      if (LabController* c = self.Get()) c->CheckButton();
    });
    l->onAssetAdded.AddListener([self] {
      if (LabController* c = self.Get()) c->CheckButton();
    });
  }
  numberLab = LabResearch(gm->Profile(), gm->Player(), gm->Data().DataLab()).ShownSlots();
  ReloadSlots();
  CheckResearch();
  CheckButton();
}

void LabController::Update() {
  // Unscaled time keeps the check running at any game speed. The remainder is dropped: two frames
  // of 0.6 s give 1.2, one check, and a restart from 0.
  sinceCheck_ += runtime().clock().unscaledDeltaTime();
  if (sinceCheck_ < 1) return;
  sinceCheck_ = 0;
  CheckResearch();
}

void LabController::ReloadSlots() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  numberLab = LabResearch(gm->Profile(), gm->Player(), gm->Data().DataLab()).ShownSlots();
  for (size_t i = 0; i < listSlotLab.size(); ++i) {
    SlotLab* s = listSlotLab[i].Get();
    if (!s) continue;
    // numberLab is an index, not a count: at 1, slots 0 and 1 are shown and slot 2 is hidden.
    const bool shown = static_cast<int>(i) <= numberLab;
    s->gameObject().SetActive(shown);
    if (shown) s->Init(static_cast<int>(i));
  }
  LabResearch model(gm->Profile(), gm->Player(), gm->Data().DataLab());
  for (size_t i = 0; i < listItem.size(); ++i)
    if (ItemLab* row = listItem[i].Get()) row->SetResearch(model.ResearchingSlot(static_cast<int>(i)).has_value());
}

void LabController::AddSlot() { ReloadSlots(); }

bool LabController::CheckSlotLab() const {
  GameManager* gm = GameManager::Instance();
  return gm && LabResearch(gm->Profile(), gm->Player(), gm->Data().DataLab()).FreeSlot().has_value();
}

void LabController::CheckButton() {
  for (const auto& r : listItem)
    if (ItemLab* i = r.Get()) {
      // Stats are read again before the button is judged, so the button works from current values.
      i->GetStats();
      i->CheckButton();
    }
}

void LabController::Research(int index) {
  if (index >= 0 && index < static_cast<int>(listItem.size()))
    if (ItemLab* i = listItem[static_cast<size_t>(index)].Get()) i->SetResearch(true);
}

void LabController::CheckResearch() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  LabResearch model(gm->Profile(), gm->Player(), gm->Data().DataLab());
  const std::vector<int> finished = model.Check(WallClock::Now());
  // This comes before the early return, so the slots reload on each check even when nothing has
  // finished.
  ReloadSlots();
  if (finished.empty()) return;
  for (int index : finished) {
    PlayProgress::Tell(Progress::LabResearch);
    if (index >= 0 && index < static_cast<int>(listItem.size()))
      if (ItemLab* i = listItem[static_cast<size_t>(index)].Get()) i->Increase();
  }
  CheckButton();
  StartRoutine(RefreshLabValues());
}

// The lobby is set up after one delay and the factory after a second one, counted from the first.
// Both are looked up after their wait, since either may be gone by then.
engine::Routine LabController::RefreshLabValues() {
  co_await engine::WaitSeconds(ProgressionConst::kLabRefreshSeconds);
  if (UILobby* l = UILobby::Instance()) l->SetupDataLab();
  co_await engine::WaitSeconds(ProgressionConst::kLabRefreshSeconds);
  if (FactoryController* f = factoryController.Get()) f->SetupLab();
}

}  // namespace idlefort
