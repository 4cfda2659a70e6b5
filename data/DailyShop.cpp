/*
 * Draws nine shop rows for the day, stores them as row indexes and counts the takes of each slot.
 * GetData must run before Row, CanTake or Take, because these look up the table through the
 * indexes it loads or draws. SlotType ties the parts together: it names the list a slot's index
 * points into, so checking, drawing and paying all depend on the same slot order. Draw and takes
 * are saved as one record, and the day stamp is stored beside it.
 */
#include "data/DailyShop.h"

#include <numeric>

#include "core/Const.h"
#include "core/JsonFields.h"
#include "core/KSHelper.h"
#include "data/GameProfile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"

namespace idlefort {

using jsonio::Json;

namespace {
constexpr int kAdsSlots = 5, kPackSlots = 3;
}

// Slot 0 is FREE, 1-5 ADS and 6-8 PACK. The slot is not range-checked here; callers keep it within
// 0-8.
ETypePack SlotType(int slot) {
  if (slot == 0) return ETypePack::FREE;
  return slot <= kAdsSlots ? ETypePack::ADS : ETypePack::PACK;
}

std::string ShopDailyTable::Check() const {
  const struct {
    ETypePack type;
    size_t need;
    const char* name;
  } needs[] = {{ETypePack::FREE, 1, "FREE"}, {ETypePack::ADS, kAdsSlots, "ADS"}, {ETypePack::PACK, kPackSlots, "PACK"}};
  // The needs 1 + 5 + 3 add up to the nine slots, so a change to one slot count must also change
  // kDailyShopSlots.
  for (const auto& n : needs)
    if (Rows(n.type).size() < n.need)
      return std::string("daily shop: ") + n.name + " has " + std::to_string(Rows(n.type).size()) + " rows, needs " +
             std::to_string(n.need);
  return {};
}

std::string DataDailyShop::Fits(const ShopDailyTable& table) const {
  for (int i = 0; i < kDailyShopSlots; ++i) {
    const size_t rows = table.Rows(SlotType(i)).size();
    const int index = indexItem[static_cast<size_t>(i)];
    if (index < 0 || static_cast<size_t>(index) >= rows)
      return "slot " + std::to_string(i) + ": row " + std::to_string(index) + " is past its list of " +
             std::to_string(rows);
    // Only negative counts are refused. A count above the row's `reman` still fits, and CanTake
    // simply finds the slot sold out.
    if (used[static_cast<size_t>(i)] < 0) return "slot " + std::to_string(i) + ": negative takes";
  }
  return {};
}

std::string DataDailyShop::ToJson() const {
  Json j = Json::object();
  j["indexItem"] = indexItem;
  j["used"] = used;
  return j.dump();
}

bool DataDailyShop::FromJson(std::string_view text, std::string& error) {
  DataDailyShop read = *this;
  // Tracks bad lists and entries separately, since ReadRecord's own answer does not stand for
  // them; reading goes on so that each bad entry gets reported.
  bool whole = true;
  const bool ok = jsonio::ReadRecord(text, "DataDailyShop", read, error, [&](jsonio::FieldReader& r, DataDailyShop& m) {
    for (auto [name, list] : {std::pair{"indexItem", &m.indexItem}, std::pair{"used", &m.used}}) {
      const Json* v = r.Member(name);
      if (!v || !v->is_array() || v->size() != kDailyShopSlots) {
        whole = false;
        r.Report(name, "expected a list of 9 whole numbers");
        continue;
      }
      for (size_t i = 0; i < kDailyShopSlots; ++i) {
        const std::optional<int> n = jsonio::AsInt((*v)[i]);
        if (!n) {
          whole = false;
          r.Report(std::string(name) + "[" + std::to_string(i) + "]", "expected a whole number");
        } else {
          (*list)[i] = *n;
        }
      }
    }
  });
  // A draw is all or nothing: a short list or a bad entry leaves nothing worth keeping.
  if (!ok || !whole) {
    // A refusal must carry a reason: GetData judges by the text alone and would take an empty one
    // as a usable draw.
    if (error.empty()) error = "DataDailyShop: expected a JSON object";
    return false;
  }
  *this = read;
  return true;
}

bool ShopDailyModel::GetData(int64_t now, engine::Random& random) {
  const int today = KSHelper::UtcDayOfMonth(now);
  // A missing stamp reads as 0, which no day of the month equals, so a first run goes straight to
  // the draw.
  if (store_.GetInt(Const::DAY_SHOP_DAILY, 0) == today) {
    const std::string text = store_.GetString(Const::DATA_DAILY_SHOP);
    DataDailyShop stored;
    std::string error;
    if (text.empty()) error = "no stored draw";
    else if (stored.FromJson(text, error)) error = stored.Fits(table_);
    if (error.empty()) {
      data = stored;
      return false;
    }
    engine::LogWarning(std::string(KSHelper::kParsePlayerError) + "\"" + std::string(Const::DATA_DAILY_SHOP) +
                       "\": " + error + "; drawing today's shop again");
  }
  Draw(random);
  // Draw and stamp are stored together, because a new stamp beside yesterday's draw would pass
  // that draw off as today's.
  store_.Together([&] {
    SaveData();
    store_.SetInt(Const::DAY_SHOP_DAILY, today);
  });
  return true;
}

void ShopDailyModel::Draw(engine::Random& random) {
  data = DataDailyShop{};
  const int freeRows = static_cast<int>(table_.Rows(ETypePack::FREE).size());
  data.indexItem[0] = freeRows > 0 ? random.Range(0, freeRows) : 0;
  // Shuffles the row numbers 0 to n-1 and lets the slots take the first few, so no row can repeat
  // within a type.
  auto shuffled = [&](ETypePack t) {
    std::vector<int> order(table_.Rows(t).size());
    std::iota(order.begin(), order.end(), 0);
    return KSHelper::Shuffle(order, random);
  };
  const std::vector<int> ads = shuffled(ETypePack::ADS);
  const std::vector<int> packs = shuffled(ETypePack::PACK);
  // With seven ADS rows shuffled to 4,0,6,2,5,1,3, slots 1-5 get 4,0,6,2,5. A list that is too
  // short leaves its remaining slots at index 0.
  for (int i = 0; i < kAdsSlots && i < static_cast<int>(ads.size()); ++i)
    data.indexItem[static_cast<size_t>(1 + i)] = ads[static_cast<size_t>(i)];
  for (int i = 0; i < kPackSlots && i < static_cast<int>(packs.size()); ++i)
    data.indexItem[static_cast<size_t>(1 + kAdsSlots + i)] = packs[static_cast<size_t>(i)];
}

void ShopDailyModel::SaveData() const { KSHelper::SaveT(store_, Const::DATA_DAILY_SHOP, data); }

// Does no range check: `slot` must be 0-8 and the draw must fit the table.
const ShopDailyElement& ShopDailyModel::Row(int slot) const {
  return table_.Rows(SlotType(slot))[static_cast<size_t>(data.indexItem[static_cast<size_t>(slot)])];
}

// The range test comes first so that Row is never reached with a bad slot.
bool ShopDailyModel::CanTake(int slot) const {
  return slot >= 0 && slot < kDailyShopSlots && data.used[static_cast<size_t>(slot)] < Row(slot).reman;
}

bool ShopDailyModel::Take(int slot, GameProfile* profile) {
  if (!CanTake(slot)) return false;
  ++data.used[static_cast<size_t>(slot)];
  const ShopDailyElement& row = Row(slot);
  // Count and payment share one transaction, so neither is stored without the other. Without a
  // profile only the take is counted.
  store_.Together([&] {
    SaveData();
    if (profile) PayDailyShop(*profile, row.typeitem, row.value);
  });
  return true;
}

// Stones and ad tickets are added under their store names, the other three through their own
// profile methods.
bool PayDailyShop(GameProfile& profile, TypeItem type, int value) {
  switch (type) {
    case TypeItem::COIN: profile.AddGold(value); return true;
    case TypeItem::POISON: profile.AddPoison(value); return true;
    case TypeItem::CRYSTAL: profile.AddCrystal(value); return true;
    case TypeItem::STONE: profile.AddIntToName(Const::STONE, value); return true;
    case TypeItem::TICKET: profile.AddIntToName(Const::TICKET_ADS, value); return true;
    default: return false;
  }
}

}  // namespace idlefort
