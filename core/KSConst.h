#pragma once
// Fixed tables shared by the gacha, bingo, tower and event screens.
#include <array>
#include <string_view>

namespace idlefort {

struct KSConst {
  // Rarity labels with rich-text colour tags, in EGacha order.
  static constexpr std::array<std::string_view, 9> LIST_RARITY{
      "<color=#B1C7D3>Common</color>",    "<color=#B6D7A8>Uncommon</color>", "<color=#A4C2F4>Rare</color>",
      "<color=#B4A7D6>Epic</color>",      "<color=#FFE599>Exotic</color>",   "<color=#F9CB9C>Legendary</color>",
      "<color=#EA9999>Mythic</color>",    "<color=#9900FF>Ascended</color>", "<color=#FF0000>Ultimade</color>"};

  // Choices of the automatic chest filter. Entry 0 ("tuy y") means any stat; the rest are GameStats
  // names.
  static constexpr std::array<std::string_view, 10> LIST_CONDITION1_1{
      "tuy y", "Attack", "Attack_Speed", "Critical_Shot_Chance", "Critical_Shot_Damage", "Slow_Chance",
      "Slow_Power", "Range_Damage_Bonus", "Double_Shot_Chance", "Double_Shot_Damage_Percent"};
  static constexpr std::array<std::string_view, 10> LIST_CONDITION1_2{
      "tuy y", "Multi_Shot_Chance", "Multi_Shot_Target_Number", "Bounce_shot_chance", "Bounce_shot_DMG",
      "Bounce_shot_target_number", "Stun_Chance", "Stun_Time", "Knock_back_Chance", "Deadhit"};
  static constexpr std::array<std::string_view, 10> LIST_CONDITION2_1{
      "tuy y", "Health", "Regeneration", "Damage_Resistance", "Dodge_Chance", "Damage_Return_Chance",
      "Damage_Return", "Shield_Hp", "Shield_Spawn_Time", "Life_steal"};
  static constexpr std::array<std::string_view, 8> LIST_CONDITION2_2{
      "tuy y", "Gold_Bonus_each_100_kills", "Gold_Bonus_after_Boss_Killed", "Discount",
      "Number_of_satellites", "Satellite_DMG", "Time_stun_due_to_satellite", "Number_of_Bomb"};

  // The twelve lines of the 5 x 5 bingo card, as cells 0-24 counted row by row from the top left:
  // 0-4 the rows from the top, 5 the diagonal from the top right, 6-10 the columns from the left,
  // 11 the diagonal from the top left.
  static constexpr std::array<std::array<int, 5>, 12> CONST_VALUE_BINGO{{
      {0, 1, 2, 3, 4},
      {5, 6, 7, 8, 9},
      {10, 11, 12, 13, 14},
      {15, 16, 17, 18, 19},
      {20, 21, 22, 23, 24},
      {4, 8, 12, 16, 20},
      {0, 5, 10, 15, 20},
      {1, 6, 11, 16, 21},
      {2, 7, 12, 17, 22},
      {3, 8, 13, 18, 23},
      {4, 9, 14, 19, 24},
      {0, 6, 12, 18, 24},
  }};

  // Bingo card cells and line rewards, by index.
  static constexpr std::array<int, 25> LIST_INDEX_ITEM_REWARD{0,  1,  2,  3,  4,  5,  6,  7,  8,
                                                              9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                              18, 19, 20, 21, 22, 23, 24};
  static constexpr std::array<int, 12> LIST_INDEX_ITEM_REWARD_BIG{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

  // Tower skin names, index = tower (ETower order). Shot templates and skins append "_lv1".."_lv3".
  static constexpr std::array<std::string_view, 11> LIST_NAMESKIN_TOWER{
      "Skin_Tower_1", "Skin_Tower_2", "Skin_Tower_3", "Skin_Tower_4",  "Skin_Tower_5", "Skin_Tower_6",
      "Skin_Tower_7", "Skin_Tower_8", "Skin_Tower_9", "Skin_Tower_10", "Skin_Tower_11"};

  // Event quest targets.
  static constexpr std::array<int, 5> LIST_RANGE_QUESTEVENT{0, 100, 30, 10, 5};

  // The event schedules come from the remote settings of these names, read when asked; the defaults
  // apply when the remote value is missing. JSON, times in Unix seconds.
  static constexpr std::string_view KEY_TIME_EVENT_REMOTE = "td_time_event";
  static constexpr std::string_view KEY_TIME_EVENT_2_REMOTE = "td_time_event_2";
  static constexpr std::string_view KEY_TIME_EVENT_DEFAULT =
      R"({"TimeEnd":1708214400,"TimeStart":1707609600,"Season":0,"IsOn":true})";
  static constexpr std::string_view KEY_TIME_EVENT_2_DEFAULT =
      R"({"TimeEnd":1707868800,"TimeStart":1707609600,"Season":0,"IsOn":true})";
};

}  // namespace idlefort
