/*
 * Maps each quest chain to a list row by position and refreshes the rows from the stored progress.
 * Showing the pop-up and a paid claim both lead to SetupAchievements(), so a row never has to
 * update itself after a claim. A row's claim comes back through Claim(), which passes it to the
 * shared reward pop-up.
 */
#include "lobby/AchievementsController.h"

#include "data/DataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameManager.h"
#include "lobby/AchievementsItem.h"
#include "lobby/PopupReward.h"

namespace idlefort {

void AchievementsController::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  parent = map.Map(parent);
  scroll = map.Map(scroll);
  popupReward = map.Map(popupReward);
  for (auto& l : listItems) l = map.Map(l);
}

void AchievementsController::OnCreate() {
  engine::Ref<AchievementsController> self(this);
  if (PopupReward* reward = popupReward.Get()) {
    // The listener holds a handle because the reward pop-up may outlive this list.
    reward->onQuestClaimed.AddListener([self] {
      if (AchievementsController* c = self.Get()) c->SetupAchievements();
    });
  }
}

void AchievementsController::ShowUi() {
  UIBase::ShowUi();
  SetupAchievements();
}

void AchievementsController::SetupAchievements() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const DataQuest& quests = gm->Data().DataQuest();
  // Taken before the loop, since adding the first row would already make the list non-empty. Rows
  // are made only in such a call; later ones reuse them by position.
  const bool first = listItems.empty();
  size_t row = 0;
  for (const auto& [number, chain] : quests.Data) {
    // With three icons, rows 0, 1 and 2 use their own and row 5 uses icon 2; an empty list gives
    // an empty sprite name.
    const std::string icon = iconItems.empty() ? std::string() : iconItems[std::min(row, iconItems.size() - 1)];
    AchievementsItem* it = row < listItems.size() ? listItems[row].Get() : nullptr;
    if (!it && first && item && parent) {
      it = &item(*parent.Get());
      listItems.emplace_back(it);
    }
    if (it) it->Init(chain, *this, icon);
    ++row;
  }
  if (first) {
    if (engine::ScrollRect* s = scroll.Get()) s->SetVerticalNormalizedPosition(1);
  }
}

void AchievementsController::Claim(int gold, int cry, int poison, std::string_view title, std::string_view key) {
  PopupReward* reward = popupReward.Get();
  if (!reward) return;
  reward->InitReward(gold, cry, poison, 0, title, key, true);
  reward->ShowUi();
  // The reward pop-up opens over this list.
  reward->gameObject().SetAsLastSibling();
}

}  // namespace idlefort
