#pragma once
// Preference keys and small fixed tables shared by several screens. The key texts are stored in the
// player's preference file, so they never change (misspellings included).
#include <array>
#include <string_view>

namespace idlefort {

struct Const {
  // Preference keys.
  static constexpr std::string_view KEY_BATTLEPASS = "KEY_BATTLEPASS";    // pass points
  static constexpr std::string_view TIME_BATTLEPASS = "TIME_BATTLEPASS";  // season end, Unix s text
  static constexpr std::string_view DAILY_MISSION = "DAILY_MISSION";
  static constexpr std::string_view NAME_SEASION = "NAME_SEASION";        // pass season name
  static constexpr std::string_view CHRISTMASS_DATA = "CHRISTMASS_DATA";
  static constexpr std::string_view COUNT_TICKET = "COUNT_TICKET";        // pack days paid
  static constexpr std::string_view COUNT_TICKET_VIP = "COUNT_TICKET_VIP";
  static constexpr std::string_view TICKET_ADS = "TICKET_ADS";            // ad-ticket balance
  static constexpr std::string_view TIME_BUY_TICKET = "TIME_BUY_TICKET";  // pack grant times
  static constexpr std::string_view TIME_BUY_TICKET_VIP = "TIME_BUY_TICKET_VIP";
  static constexpr std::string_view DATA_TOWER = "DATA_TOWER";            // + ETower name
  static constexpr std::string_view TUT_TOWER = "TUT_TOWER";
  static constexpr std::string_view WEEK_MODECANDY = "WEEK_MODECANDY";
  static constexpr std::string_view USER_MODE = "USER_MODE";
  static constexpr std::string_view LIST_USER_MODE = "LIST_USER_MODE";
  static constexpr std::string_view DAY_SHOP_DAILY = "DAY_SHOP_DAILY";
  static constexpr std::string_view DATA_DAILY_SHOP = "DATA_DAILY_SHOP";
  static constexpr std::string_view STONE = "STONE";                      // stone balance
  static constexpr std::string_view INDEX_PACK_KESTRUNERUSH = "INDEX_PACK_KESTRUNERUSH";
  static constexpr std::string_view BEST_WAVE_VANLENNTINE = "BEST_WAVE_VANLENNTINE";

  // Rewarded-video placement of the daily shop.
  static constexpr std::string_view VIDEO_ADS_SHOPDAILY = "Video_ads_shopdaily";

  // Daily-mission targets, one per mission row.
  static constexpr std::array<int, 5> LIST_DAILYMISSION{1, 200, 20, 3, 5};

  // Battle-pass season names (translation keys).
  static constexpr std::array<std::string_view, 10> nameSeason{
      "AdventureSeason",       "GrandJourneySeason",     "SpaceExplorationSeason", "MysticalSeason",
      "SummitofVictorySeason", "EnigmaticSeason",        "LegendaryJourneySeason", "EraofHeroesSeason",
      "WarriorSeason",         "TechnologyEraSeason"};

  // Tower-skill cool-downs in seconds, index = tower (ETower order).
  static constexpr std::array<float, 11> timeSkill{60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60};
};

// Rewarded-video and interstitial placements, with the priority each screen passes to ShowVideo (0:
// never replaced by a ticket pack; 1: by either pack; 2: by the VIP pack only).
namespace Placement {
inline constexpr const char* Video_Revival = "Video_Revival";                  // 1
inline constexpr const char* Video_Revival_Booster = "Video_Revival_Booster";  // 1
inline constexpr const char* Video_RewardKillBoss = "Video_RewardKillBoss";    // 1
inline constexpr const char* video_speedBonus = "video_speedBonus";            // 2
inline constexpr const char* video_x2Reward = "video_x2Reward";                // 2 (0 for the bingo reward)
inline constexpr const char* Video_7Crystal = "Video_7Crystal";                // 2
inline constexpr const char* Video_x4Reward = "Video_x4Reward";                // 2
inline constexpr const char* video_btnInGame = "video_btnInGame";              // 2, no VIP waiver, no tickets
inline constexpr const char* Video_SkipTime = "Video_SkipTime";                // 0
inline constexpr const char* Video_X2Reward = "Video_X2Reward";                // 0
inline constexpr const char* Video_PackDemo = "Video_PackDemo";                // 0
inline constexpr const char* Video_UseSkillMode = "Video_UseSkillMode";        // 0
inline constexpr const char* Video_ads_shopdaily = "Video_ads_shopdaily";      // GetVideo directly
inline constexpr const char* Inter_Wave10EndGame = "Inter_Wave10EndGame";
inline constexpr const char* Inter_EndGameMode = "Inter_EndGameMode";
inline constexpr const char* Inter_Backup = "Inter_Backup";
}  // namespace Placement

}  // namespace idlefort
