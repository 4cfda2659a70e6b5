/*
 * Turns a PlayerGacha into the pictures, colours and texts of an equipment card. The gachalook
 * functions map rarity, item and stat values to sprite paths, colours and translation keys, and
 * InitItemTraning puts them together. It first hides the rows and markers that an earlier item may
 * have left on, then shows those this item needs. The card of the old piece ends by choosing its
 * empty or filled panel; the other card goes on to place the comparison markers.
 */
#include "lobby/ItemTraining.h"

#include <algorithm>
#include <string>

#include "core/KSConst.h"
#include "core/KSHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace idlefort {

namespace gachalook {

// The clamp makes a rarity outside the range still name a frame: -1 gives "ui/Rarity_0".
std::string RarityFrame(int rarity) { return "ui/Rarity_" + std::to_string(std::clamp(rarity, 0, kRarityCount - 1)); }

// A number that matches no slot falls back to Helmet. ItemKey makes the same choice, so the
// picture and the name agree.
std::string ItemSprite(int indexItem) {
  const auto slot = FromNumber<EEquipment>(indexItem);
  return "icon/Equip_" + std::string(slot ? ToName(*slot) : "Helmet");
}

engine::Color RarityColor(int rarity) {
  if (rarity < 0 || rarity >= kRarityCount) return engine::Color::White();
  // The colour inside "<color=#RRGGBB>Name</color>".
  const std::string_view label = KSConst::LIST_RARITY[static_cast<size_t>(rarity)];
  const size_t hash = label.find('#');
  // The '#' and its six digits take seven characters. For a label that is just "#FF8000", hash is
  // 0 and 0 + 7 equals the size, which still passes.
  if (hash == std::string_view::npos || hash + 7 > label.size()) return engine::Color::White();
  unsigned value = 0;
  for (size_t i = hash + 1; i < hash + 7; ++i) {
    const char c = label[i];
    const int d = c >= '0' && c <= '9' ? c - '0' : (c >= 'A' && c <= 'F' ? c - 'A' + 10 : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1));
    if (d < 0) return engine::Color::White();
    // Each digit moves the earlier ones up one hex place: F and then 8 give 15 * 16 + 8 = 248.
    value = value * 16 + static_cast<unsigned>(d);
  }
  return engine::Color::Hex(value);
}

std::string RarityKey(int rarity) {
  const auto r = FromNumber<EGacha>(rarity);
  return "Gacha_Rarity_" + std::string(r ? ToName(*r) : "Common");
}

std::string ItemKey(int indexItem) {
  const auto slot = FromNumber<EEquipment>(indexItem);
  return "Gacha_Item_" + std::string(slot ? ToName(*slot) : "Helmet");
}

std::string StatKey(GameStats s) { return "Stats_" + std::string(ToName(s)); }

std::string Percent(float v) { return "+" + KSHelper::FloatToString(v) + " %"; }

}  // namespace gachalook

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, std::string s) {
  if (engine::Text* x = t.Get()) x->text = std::move(s);
}

}  // namespace

void ItemTraining::InitItemTraning(const PlayerGacha& p, const std::vector<int>& compareStats, bool isOldEq) {
  const engine::Color colour = gachalook::RarityColor(p.indexRarity);
  if (engine::Image* frame = rarity.Get()) frame->sprite = gachalook::RarityFrame(p.indexRarity);
  if (engine::Image* pic = spriteItem.Get()) {
    pic->sprite = gachalook::ItemSprite(p.indexItem);
    // The five pictures of a type are one drawing in five tints.
    static constexpr float kTint[] = {1.0f, 0.92f, 0.84f, 0.76f, 0.68f};
    // Only red and green are scaled, so a higher index looks bluer: index 2 gives 0.84, 0.84, 1.
    // The clamp keeps the index inside the table.
    const float t = kTint[std::clamp(p.indexSpriteItem, 0, 4)];
    pic->color = {t, t, 1.0f, 1.0f};
  }
  SetText(nameItem, KSHelper::GetTranslation(gachalook::ItemKey(p.indexItem)));
  if (engine::Text* n = nameItem.Get()) n->color = colour;
  SetText(rarityName, KSHelper::GetTranslation(gachalook::RarityKey(p.indexRarity)));
  // Light names read on the dark strip, the two darkest (violet, red) on the light one.
  const float lightness = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
  // Pure red (1, 0, 0) has a lightness of 0.299 and gets "ui/Panel"; pure green has 0.587 and gets
  // "ui/Panel_Dark".
  for (const auto& strip : nameStrips)
    if (engine::Image* s = strip.Get()) s->sprite = lightness < 0.5f ? "ui/Panel" : "ui/Panel_Dark";
  if (engine::Text* n = rarityName.Get()) n->color = colour;
  if (p.baseStats == GameStats::Attack || p.baseStats == GameStats::Attack_Speed || p.baseStats == GameStats::Health) {
    if (engine::Image* icon = imageBase.Get())
      icon->sprite = p.baseStats == GameStats::Attack ? "ui/Stat_Attack"
                     : p.baseStats == GameStats::Health ? "ui/Stat_Health" : "ui/Icon_Speed";
  }
  SetText(nameBase, KSHelper::GetTranslation(gachalook::StatKey(p.baseStats)));
  for (const auto& row : itemStats) Show(row, false);
  for (const auto& m : differenceIncrease) Show(m, false);
  for (const auto& m : differenceReduce) Show(m, false);
  SetText(statsBase, gachalook::Percent(p.statsBase));
  size_t k = 0;
  for (GameStats s : EnumValues<GameStats>()) {
    // k counts the rows in use, not the stats, so the rows fill from the first without gaps: if
    // only the second and fourth stats are above zero, they take rows 0 and 1. Once the rows run
    // out, further stats are left off.
    if (!(p.statsItem[s] > 0) || k >= itemStats.size()) continue;
    Show(itemStats[k], true);
    if (k < nameItemStatsText.size()) SetText(nameItemStatsText[k], KSHelper::GetTranslation(gachalook::StatKey(s)));
    if (k < itemStatsText.size()) SetText(itemStatsText[k], gachalook::Percent(p.statsItem[s]));
    ++k;
  }
  // The old slot may be empty, in which case isGacha is false and nullItem replaces the body.
  // Returning here keeps the markers hidden on this card.
  if (isOldEq) {
    Show(nullItem, !p.isGacha);
    Show(body, p.isGacha);
    return;
  }
  Show(nullItem, false);
  Show(body, true);
  for (size_t i = 0; i < compareStats.size(); ++i) {
    // An entry of 1 shows the up marker and 0 the down marker at the same index; another value
    // shows neither. {1, 0, 2} gives up at 0, down at 1 and nothing at 2.
    if (compareStats[i] == 1 && i < differenceIncrease.size()) Show(differenceIncrease[i], true);
    if (compareStats[i] == 0 && i < differenceReduce.size()) Show(differenceReduce[i], true);
  }
}

// Each reference the class holds, including those inside the vectors, passes through the clone
// map, so a new reference member needs its line here too.
void ItemTraining::OnCloned(const engine::CloneMap& map) {
  rarity = map.Map(rarity);
  spriteItem = map.Map(spriteItem);
  imageBase = map.Map(imageBase);
  nameItem = map.Map(nameItem);
  rarityName = map.Map(rarityName);
  statsBase = map.Map(statsBase);
  nameBase = map.Map(nameBase);
  for (auto* list : {&nameItemStatsText, &itemStatsText})
    for (auto& r : *list) r = map.Map(r);
  for (auto* list : {&itemStats, &differenceIncrease, &differenceReduce})
    for (auto& r : *list) r = map.Map(r);
  for (auto& r : nameStrips) r = map.Map(r);
  nullItem = map.Map(nullItem);
  body = map.Map(body);
}

}  // namespace idlefort
