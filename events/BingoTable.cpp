/*
 * Builds the bingo's fixed reward lists on the first call and returns a reference to that same
 * constant object on each later one. The order of the entries matters: the bingo record holds
 * positions in these lists, so moving an entry changes what an existing card shows, and shortening
 * a list can leave a position past its end.
 */
#include "events/BingoTable.h"

namespace idlefort::events {

const DataBingo& BingoRewardTable() {
  static const DataBingo table = [] {
    using T = TypeItem;
    DataBingo d;
    // Cells: mostly gold and poison, a few crystals, one chest.
    d.DataRewardItem = {
        {T::COIN, 500},    {T::COIN, 800},    {T::POISON, 10}, {T::COIN, 1000}, {T::CRYSTAL, 5},
        {T::POISON, 15},   {T::COIN, 1200},   {T::COIN, 600},  {T::POISON, 20}, {T::CRYSTAL, 8},
        {T::COIN, 1500},   {T::POISON, 10},   {T::CHEST, 1},   {T::COIN, 700},  {T::POISON, 25},
        {T::CRYSTAL, 5},   {T::COIN, 900},    {T::POISON, 12}, {T::COIN, 2000}, {T::CRYSTAL, 10},
        {T::COIN, 1100},   {T::POISON, 30},   {T::COIN, 1300}, {T::CRYSTAL, 6}, {T::COIN, 2500},
    };
    // Lines.
    d.DataReward = {
        {T::COIN, 10000}, {T::CRYSTAL, 50}, {T::POISON, 150}, {T::CHEST, 3},      {T::COIN, 15000}, {T::CRYSTAL, 80},
        {T::POISON, 200}, {T::CHEST, 5},    {T::COIN, 20000}, {T::CRYSTAL, 100}, {T::POISON, 250},  {T::CHEST, 8},
    };
    return d;
  }();
  return table;
}

}  // namespace idlefort::events
