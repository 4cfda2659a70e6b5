#pragma once
// Designer numbers of the lobby shell, the zones and the settings, in one block.
#include <array>
#include <string_view>

namespace idlefort {

struct LobbyConst {
  // Tabs: the play panel is tab 2 and is selected when the lobby starts; tab 1 shows the stone counter
  // in place of the poison counter.
  static constexpr int kPlayTab = 2;
  static constexpr int kStoneTab = 1;
  static constexpr int kShopTab = 4;
  static constexpr int kTabSlots = 5;

  // Paying lobby rewards: the coin sound and the redrawn balances come this long after the fly-in
  // starts, as the first icons arrive (game seconds).
  static constexpr double kClaimSoundSeconds = 0.75;
  // Icons flown by GetAnimFly, per kind.
  static constexpr int kShopGoldIcons = 20, kShopPoisonIcons = 15, kShopCrystalIcons = 10;
  static constexpr float kAnimationTextScale = 0.85f;
  // Balances: their text size, lowered for long numbers; a digit of the bold face is this wide (em).
  static constexpr float kBalanceFontSize = 28;
  static constexpr float kDigitEm = 0.7f;

  // Zones: a zone opens when the previous one's best wave reaches kUnlockWave; candy mode opens when
  // the best wave of zone index kCandyZone reaches kCandyWave.
  static constexpr int kUnlockWave = 50;
  static constexpr int kCandyZone = 1;
  static constexpr int kCandyWave = 10;
  static constexpr double kZoneMoveSeconds = 0.5;
  // The zones' names, by zone index (translation keys).
  static constexpr std::array<const char*, 8> kZoneNameKeys{
      "UILobby_zone_name_1", "UILobby_zone_name_2", "UILobby_zone_name_3", "UILobby_zone_name_4",
      "UILobby_zone_name_5", "UILobby_zone_name_6", "UILobby_zone_name_7", "UILobby_zone_name_8"};

  // The language carousel's move to the current language when the settings open.
  static constexpr double kLanguageFocusSeconds = 0.05;

  // Preference keys read or written here (the profile's generic accessors).
  static constexpr std::string_view KEY_ZONES_OPEN = "UK";        // open zones, an achievement counter
  static constexpr std::string_view KEY_LANGUAGE = "Language";    // "en" or "vi"; absent: "en"
};

}  // namespace idlefort
