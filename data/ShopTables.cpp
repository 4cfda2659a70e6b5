/*
 * Supplies the daily shop's rows as one constant table, shared by its callers through a reference.
 */
#include "data/ShopTables.h"

namespace idlefort {

const ShopDailyTable& DailyShopRows() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The three groups are matched by position, so their order matters.
  static const ShopDailyTable table{{{
      // FREE
      {{TypeItem::COIN, 500, 0, 1}, {TypeItem::CRYSTAL, 10, 0, 1}, {TypeItem::POISON, 30, 0, 1}},
      // ADS
      {{TypeItem::COIN, 1500, 0, 3},
       {TypeItem::CRYSTAL, 25, 0, 3},
       {TypeItem::POISON, 60, 0, 3},
       {TypeItem::STONE, 20, 0, 2},
       {TypeItem::TICKET, 3, 0, 2},
       {TypeItem::COIN, 3000, 0, 2},
       {TypeItem::CRYSTAL, 40, 0, 2}},
      // PACK
      {{TypeItem::CRYSTAL, 150, 1, 1},
       {TypeItem::STONE, 120, 2, 1},
       {TypeItem::COIN, 20000, 3, 1},
       {TypeItem::TICKET, 40, 4, 1},
       {TypeItem::POISON, 400, 5, 1}},
  }}};
  return table;
}

}  // namespace idlefort
