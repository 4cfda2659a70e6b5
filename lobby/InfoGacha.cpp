/*
 * Sums the worn equipment's bonuses afresh on each opening and writes them into the popup's value
 * texts.
 */
#include "lobby/InfoGacha.h"

#include "core/KSHelper.h"
#include "data/GachaRules.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"

namespace idlefort {

void InfoGacha::ShowUi() {
  Refresh();
  UIBase::ShowUi();
}

void InfoGacha::Refresh() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const EnumMap<GameStats, float> totals = gacha::EquipmentTotals(gm->PlayerGacha());
  for (GameStats s : EnumValues<GameStats>()) {
    // The stat's number picks its row; the first number beyond the list ends the loop, leaving
    // later stats without a text.
    const auto i = static_cast<size_t>(ToNumber(s));
    if (i >= textParameters.size()) break;
    if (engine::Text* t = textParameters[i].Get()) t->text = KSHelper::FloatToString(gacha::R2(totals[s])) + "%";
  }
}

void InfoGacha::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  for (auto& t : textParameters) t = map.Map(t);
}

}  // namespace idlefort
