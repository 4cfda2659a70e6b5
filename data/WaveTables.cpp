/*
 * Finds the text of a milestone cell and turns such text into gold and chest amounts; lookup and
 * parsing are separate, so a caller passes the result of Reward on to ParseCell.
 */
#include "data/WaveTables.h"

#include <charconv>

namespace idlefort {

std::string_view DataWaveReward::Reward(int row, int zone) const {
  if (row < 0 || zone < 0 || row >= static_cast<int>(Data.size())) return "0-0";
  const std::vector<std::string>& cells = Data[static_cast<std::size_t>(row)];
  if (zone >= static_cast<int>(cells.size())) return "0-0";
  return cells[static_cast<std::size_t>(zone)];
}

std::optional<WaveRewardCell> DataWaveReward::ParseCell(std::string_view cell) {
  const std::size_t dash = cell.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  WaveRewardCell out;
  const char* end = cell.data() + cell.size();
  const auto gold = std::from_chars(cell.data(), cell.data() + dash, out.gold);
  const auto chest = std::from_chars(cell.data() + dash + 1, end, out.chest);
  if (dash == 0 || gold.ec != std::errc() || gold.ptr != cell.data() + dash) return std::nullopt;
  if (dash + 1 == cell.size() || chest.ec != std::errc() || chest.ptr != end) return std::nullopt;
  // The number parser accepts a minus sign, so "5--1" splits at the first dash, gets this far with
  // a chest count of -1 and is refused here.
  if (out.gold < 0 || out.chest < 0 || out.gold > kMaxWaveRewardGold || out.chest > kMaxWaveRewardChests)
    return std::nullopt;
  return out;
}

}  // namespace idlefort
