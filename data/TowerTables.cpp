#include "data/TowerTables.h"

#include <charconv>

namespace idlefort {
namespace {

// A whole number of at least 0 filling [first, last) exactly.
bool ReadWhole(const char* first, const char* last, int& out) {
  if (first == last || *first == '-' || *first == '+') return false;
  const auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}

}  // namespace

std::optional<TowerStats> DataTower::ParseStats(std::string_view text) {
  const std::size_t a = text.find('-');
  if (a == std::string_view::npos) return std::nullopt;
  const std::size_t b = text.find('-', a + 1);
  if (b == std::string_view::npos || text.find('-', b + 1) != std::string_view::npos) return std::nullopt;
  const char* s = text.data();
  TowerStats out;
  if (!ReadWhole(s, s + a, out.attack) || !ReadWhole(s + a + 1, s + b, out.speed) ||
      !ReadWhole(s + b + 1, s + text.size(), out.health))
    return std::nullopt;
  return out;
}

std::optional<int> DataTower::CrystalPrice(const DataTowerElement& tower) {
  int price = 0;
  const char* first = tower.price.data();
  const char* last = first + tower.price.size();
  // A leading minus is allowed by the parse but no tower costs a negative price: treat it as "not sold".
  const auto [ptr, ec] = std::from_chars(first, last, price);
  if (tower.price.empty() || ec != std::errc() || ptr != last || price < 0) return std::nullopt;
  return price;
}

}  // namespace idlefort
