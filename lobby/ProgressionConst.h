#pragma once
// Designer numbers of the factory, the lab and the towers screen.
#include <array>
#include <string_view>

namespace idlefort {

struct ProgressionConst {
  // Crystals that unlock lab slots 0, 1 and 2.
  static constexpr std::array<int, 3> kSlotPrices{0, 150, 400};
  // A finished research: the lobby's lab values are recomputed after this wait, and the factory's
  // rows pick them up after the same wait again (game seconds).
  static constexpr double kLabRefreshSeconds = 1.0;
  // Rows added by a panel unlock appear this far apart (game seconds).
  static constexpr double kUnlockRowSeconds = 0.1;
  // The level and star effects on the towers screen (game seconds).
  static constexpr double kLevelFxSeconds = 0.5, kStarFxSeconds = 3.0, kSkillFxSeconds = 1.0;
  // Layout (canvas units).
  static constexpr float kRowWidth = 680, kLabRowWidth = 650, kRowHeight = 118;
  static constexpr float kNameWidth = 360;

  // A row's name stays on one line: names longer than kLongName characters get the smaller size.
  static constexpr int kLongName = 20;
  static float NameFontSize(std::string_view text) {
    int chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;  // UTF-8 lead bytes
    return chars > kLongName ? 21.0f : 26.0f;
  }
};

}  // namespace idlefort
