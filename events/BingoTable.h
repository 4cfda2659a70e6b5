#pragma once
// The bingo's designer reward lists: 25 small rewards (the cells) and 12 big ones (the lines).
#include "data/RewardTables.h"

namespace idlefort::events {

const DataBingo& BingoRewardTable();

}  // namespace idlefort::events
