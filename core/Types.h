#pragma once
// The shared closed sets of the game, in their fixed order and numbering. The numbers are stored (as
// enumeration fields of saved records and as indices such as "SelectTower") and the names are stored
// (as keys of saved maps and of the designer tables), so neither may change. Each enumeration's names
// live in its EnumInfo below; ToName / FromName<E> / FromNumber<E> come from core/EnumNames.h.
#include <array>
#include <string_view>

#include "core/EnumNames.h"

namespace idlefort {

// Currencies and items; also the index of reward icons. BRAIN is the battle's spending money (lost when
// the battle ends); the others are lasting balances in the profile.
enum class TypeItem { BRAIN = 0, COIN = 1, POISON = 2, CRYSTAL = 3, CHEST = 4, STONE = 5, TICKET = 6 };

// The 50 battle stats. The names key the saved level record ("player") and the stat table.
enum class GameStats {
  Attack = 0, Attack_Range, Attack_Speed, Critical_Shot_Chance, Critical_Shot_Damage, Slow_Chance,
  Slow_Power, Range_Damage_Bonus, Double_Shot_Chance, Double_Shot_Damage_Percent, Multi_Shot_Chance,
  Multi_Shot_Target_Number, Bounce_shot_chance, Bounce_shot_DMG, Bounce_shot_target_number, Stun_Chance,
  Stun_Time, Knock_back_Chance, Deadhit, Health, Regeneration, Damage_Resistance, Dodge_Chance,
  Damage_Return_Chance, Damage_Return, Shield_Hp, Shield_Spawn_Time, Life_steal, Invisible_range,
  Gold_Bonus_each_wave, Gold_Bonus_each_100_kills, Gold_Bonus_after_Boss_Killed, Discount,
  Number_of_satellites, Satellite_DMG, Time_stun_due_to_satellite, Number_of_Bomb, Bomb_Damage,
  Bomb_Area, Number_Posion_Bomb, DMG_per_second, Posion_Area, Number_Trap, Interval, DMG_Trap,
  Stun_Time_Trap, Number_Frozen_Bomb, Slow_Power_Frozen_Bomb, DMG_Frozen_Bomb, Time_Frozen_Bomb  // 49
};

// The 13 lab stats. The names key the saved lab record ("playerLab") and the lab table.
enum class StatsLab {
  Game_Speed = 0, Start_Coin_Added, Coin_Bonus_per_100_coins, Gold_Bonus, Gold_Discount,
  Coin_per_Wave_Bonus, Coin_Bonus_each_50_Kills, ATK_DMG, ATK_Speed_Added, Critical_DMG, ATK_Range_Added,
  Health, Health_Regen  // 12
};

// The four stat panels, each with an unlock count in the profile.
enum class ETable { Attack_Panel = 0, Hp_Panel = 1, Gold_Panel = 2, Sp_Panel = 3 };

// The lab tabs.
enum class ELab { General = 0, Attack = 1, Defense = 2 };

// The eleven towers; the index is the profile's "SelectTower" and the name keys the tower record
// ("DATA_TOWER" + name) and the ownership flag. Index 1 is named ClaimBingo: that name is stored.
enum class ETower {
  TOWER1 = 0, ClaimBingo, TOWER3, TOWER4, TOWER5, TOWER6, TOWER7, TOWER8, TOWER9, TOWER10, TOWER11
};

// Equipment rarities (the saved indexRarity). "Ultimade" is the stored spelling.
enum class EGacha { Common = 0, Uncommon, Rare, Epic, Exotic, Legendary, Mythic, Ascended, Ultimade };

// Equipment slots 0-10 (the saved slot index); Tower_1..Tower_4 are never produced by chests.
enum class EEquipment {
  Helmet = 0, Armor, Gloves, Pant, Shoes, Ring_1, Ring_2, Bracelet, Necklace, Shield, Weapon,
  Tower_1, Tower_2, Tower_3, Tower_4  // 14
};

// Templates of the main battle. 0-8 are enemy kinds; None marks an ordinary wave in a wave row.
enum class PrefabGame {
  Enemy = 0, Enemy_Archer, Enemy_Stealth, Enemy_Merge, Enemy_Shield, Enemy_Teleport, Enemy_Explosive,
  Enemy_Apparate, Enemy_Toxic, Bullet, None  // 10
};

// The pacing curves of waves.
enum class GameDifficulty { Easy = 0, Medium = 1, Hard = 2 };

// Where the player is, as the application manager records it.
enum class EScene { LOADING = 0, LOBBY = 1, GAMEPLAY = 2 };

// The answer of every ad request.
enum class AdStatus {
  NoInternet = 0, ShowVideoReward, ShowInterstitial, NoVideo, NoInterstitialReward,
  NoVideoNoInterstitialReward  // 5
};

// True for the members of PrefabGame that are enemy kinds (not Bullet, not None).
constexpr bool IsEnemyKind(PrefabGame p) { return static_cast<int>(p) >= 0 && static_cast<int>(p) <= 8; }

template <>
struct EnumInfo<TypeItem> {
  static constexpr std::array<std::string_view, 7> names{"BRAIN", "COIN", "POISON", "CRYSTAL", "CHEST",
                                                         "STONE", "TICKET"};
};

template <>
struct EnumInfo<GameStats> {
  static constexpr std::array<std::string_view, 50> names{
      "Attack", "Attack_Range", "Attack_Speed", "Critical_Shot_Chance", "Critical_Shot_Damage",
      "Slow_Chance", "Slow_Power", "Range_Damage_Bonus", "Double_Shot_Chance", "Double_Shot_Damage_Percent",
      "Multi_Shot_Chance", "Multi_Shot_Target_Number", "Bounce_shot_chance", "Bounce_shot_DMG",
      "Bounce_shot_target_number", "Stun_Chance", "Stun_Time", "Knock_back_Chance", "Deadhit", "Health",
      "Regeneration", "Damage_Resistance", "Dodge_Chance", "Damage_Return_Chance", "Damage_Return",
      "Shield_Hp", "Shield_Spawn_Time", "Life_steal", "Invisible_range", "Gold_Bonus_each_wave",
      "Gold_Bonus_each_100_kills", "Gold_Bonus_after_Boss_Killed", "Discount", "Number_of_satellites",
      "Satellite_DMG", "Time_stun_due_to_satellite", "Number_of_Bomb", "Bomb_Damage", "Bomb_Area",
      "Number_Posion_Bomb", "DMG_per_second", "Posion_Area", "Number_Trap", "Interval", "DMG_Trap",
      "Stun_Time_Trap", "Number_Frozen_Bomb", "Slow_Power_Frozen_Bomb", "DMG_Frozen_Bomb",
      "Time_Frozen_Bomb"};
};

template <>
struct EnumInfo<StatsLab> {
  static constexpr std::array<std::string_view, 13> names{
      "Game_Speed", "Start_Coin_Added", "Coin_Bonus_per_100_coins", "Gold_Bonus", "Gold_Discount",
      "Coin_per_Wave_Bonus", "Coin_Bonus_each_50_Kills", "ATK_DMG", "ATK_Speed_Added", "Critical_DMG",
      "ATK_Range_Added", "Health", "Health_Regen"};
};

template <>
struct EnumInfo<ETable> {
  static constexpr std::array<std::string_view, 4> names{"Attack_Panel", "Hp_Panel", "Gold_Panel",
                                                         "Sp_Panel"};
};

template <>
struct EnumInfo<ELab> {
  static constexpr std::array<std::string_view, 3> names{"General", "Attack", "Defense"};
};

template <>
struct EnumInfo<ETower> {
  static constexpr std::array<std::string_view, 11> names{"TOWER1", "ClaimBingo", "TOWER3", "TOWER4",
                                                          "TOWER5", "TOWER6", "TOWER7", "TOWER8",
                                                          "TOWER9", "TOWER10", "TOWER11"};
};

template <>
struct EnumInfo<EGacha> {
  static constexpr std::array<std::string_view, 9> names{"Common", "Uncommon", "Rare", "Epic", "Exotic",
                                                         "Legendary", "Mythic", "Ascended", "Ultimade"};
};

template <>
struct EnumInfo<EEquipment> {
  static constexpr std::array<std::string_view, 15> names{
      "Helmet", "Armor", "Gloves", "Pant", "Shoes", "Ring_1", "Ring_2", "Bracelet", "Necklace", "Shield",
      "Weapon", "Tower_1", "Tower_2", "Tower_3", "Tower_4"};
};

template <>
struct EnumInfo<PrefabGame> {
  static constexpr std::array<std::string_view, 11> names{
      "Enemy", "Enemy_Archer", "Enemy_Stealth", "Enemy_Merge", "Enemy_Shield", "Enemy_Teleport",
      "Enemy_Explosive", "Enemy_Apparate", "Enemy_Toxic", "Bullet", "None"};
};

template <>
struct EnumInfo<GameDifficulty> {
  static constexpr std::array<std::string_view, 3> names{"Easy", "Medium", "Hard"};
};

template <>
struct EnumInfo<EScene> {
  static constexpr std::array<std::string_view, 3> names{"LOADING", "LOBBY", "GAMEPLAY"};
};

template <>
struct EnumInfo<AdStatus> {
  static constexpr std::array<std::string_view, 6> names{
      "NoInternet", "ShowVideoReward", "ShowInterstitial", "NoVideo", "NoInterstitialReward",
      "NoVideoNoInterstitialReward"};
};

// Each name list must cover its enumeration exactly.
static_assert(EnumCount<TypeItem> == static_cast<int>(TypeItem::TICKET) + 1);
static_assert(EnumCount<GameStats> == 50 && static_cast<int>(GameStats::Time_Frozen_Bomb) == 49);
static_assert(EnumCount<StatsLab> == 13 && static_cast<int>(StatsLab::Health_Regen) == 12);
static_assert(EnumCount<ETable> == 4 && EnumCount<ELab> == 3);
static_assert(EnumCount<ETower> == 11 && static_cast<int>(ETower::TOWER11) == 10);
static_assert(EnumCount<EGacha> == 9 && static_cast<int>(EGacha::Ultimade) == 8);
static_assert(EnumCount<EEquipment> == 15 && static_cast<int>(EEquipment::Tower_4) == 14);
static_assert(EnumCount<PrefabGame> == 11 && static_cast<int>(PrefabGame::None) == 10);
static_assert(EnumCount<GameDifficulty> == 3 && EnumCount<EScene> == 3);
static_assert(EnumCount<AdStatus> == 6 && static_cast<int>(AdStatus::NoVideoNoInterstitialReward) == 5);

// The number of equipment slots that chests fill (Helmet .. Weapon).
inline constexpr int kEquipmentSlotCount = 11;
// The number of rarities; every list "by rarity" in the designer tables has this many entries.
inline constexpr int kRarityCount = EnumCount<EGacha>;

}  // namespace idlefort
