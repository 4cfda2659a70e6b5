#pragma once
// The daily shop's rows, the day's draw ("DATA_DAILY_SHOP", drawn on "DAY_SHOP_DAILY", the UTC day of
// the month) and its takes. Nine slots: slot 0 from the FREE rows, slots 1-5 from the ADS rows (no row
// twice), slots 6-8 from the PACK rows (no row twice); each slot may be taken `reman` times a day.
//
// A stored draw is used only when it was drawn today and still fits the table: nine indexes, each
// within its type's list (a table may shrink in an update), and nine take counts that are not
// negative. Anything else, an unreadable text included, is redrawn and saved, so a day never shows
// the same row twice or starts its takes over from a damaged record.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"

namespace engine {
class PrefStore;
class Random;
}

namespace idlefort {

class GameProfile;

enum class ETypePack { FREE = 0, ADS = 1, PACK = 2 };

struct ShopDailyElement {
  TypeItem typeitem = TypeItem::COIN;
  int value = 0;   // amount
  int idPack = 0;  // identifier of a pack row
  int reman = 1;   // takes allowed per day
};

// The designer rows, by ETypePack. A draw needs one FREE row, five ADS rows and three PACK rows.
struct ShopDailyTable {
  std::array<std::vector<ShopDailyElement>, 3> data;
  const std::vector<ShopDailyElement>& Rows(ETypePack t) const { return data[static_cast<size_t>(t)]; }
  // Empty when the table can be drawn from, else what is missing.
  std::string Check() const;
};

inline constexpr int kDailyShopSlots = 9;
// The type of each slot.
ETypePack SlotType(int slot);

// The day's draw: for each slot the row index within its type's list, and the takes used today.
struct DataDailyShop {
  std::array<int, kDailyShopSlots> indexItem{};
  std::array<int, kDailyShopSlots> used{};

  // Empty when the draw can be shown with `table`, else the first reason it cannot.
  std::string Fits(const ShopDailyTable& table) const;

  std::string ToJson() const;
  // Unreadable (false) unless both members are lists of nine whole numbers.
  bool FromJson(std::string_view text, std::string& error);
  bool operator==(const DataDailyShop&) const = default;
};

class ShopDailyModel {
public:
  ShopDailyModel(engine::PrefStore& store, const ShopDailyTable& table) : store_(store), table_(table) {}

  DataDailyShop data;

  // Today's draw (`now` in Unix seconds): the stored one when it is today's and fits, else a new one
  // drawn with `random`, saved with today's day. True when a new draw was made.
  bool GetData(int64_t now, engine::Random& random);
  void SaveData() const;

  const ShopDailyElement& Row(int slot) const;
  bool CanTake(int slot) const;
  // One take of `slot`: counted, saved and, with a profile, paid (PayDailyShop) in the same store
  // transaction; false (nothing counted or paid) when it is sold out.
  bool Take(int slot, GameProfile* profile = nullptr);

private:
  void Draw(engine::Random& random);

  engine::PrefStore& store_;
  const ShopDailyTable& table_;
};

// Pays a daily-shop row into the profile: gold, poison, crystals, stones and ad tickets; any other type
// pays nothing (the answer is false then).
bool PayDailyShop(GameProfile& profile, TypeItem type, int value);

}  // namespace idlefort
