#pragma once
// The tags of the battle's trigger areas and the pool keys its code names, in one place: the scene
// sets them from here and the contact handlers compare against them, so a misspelt tag cannot drop a
// contact silently. The texts are those the art carries and never change (lower case "maxshield"
// included).
#include <array>
#include <optional>
#include <string_view>

#include "core/EnumNames.h"
#include "core/Types.h"

namespace idlefort {

// Every tag that a contact handler or an area query of the battle looks for.
enum class BattleTag {
  Fortress,               // the fortress: enemies strike it, archers' shots hit it
  Bullet,                 // the fortress's shots
  BulletEnemy,            // archers' shots
  Satellite,              // a satellite's drone
  Bomb,
  PoisonBomb,
  FrozenBomb,
  Trap,
  Enemy,                  // every enemy; an exploding one hurts the others
  SkillDamage,            // the tower skills' damage areas
  FiringZone,             // the ring where archers stop and apparating enemies start their zigzag
  MaxShield,              // the firing range's outer ring, where shielded enemies start their cycle
  StealthDetectionRange,  // the ring where stealth enemies are seen and shields drop for good
  RangeBullet,            // the battlefield's boundary: shots that reach it go back to the pool
};

template <>
struct EnumInfo<BattleTag> {
  static constexpr std::array<std::string_view, 14> names{
      "Fortress",   "Bullet",      "BulletEnemy", "Satellite",  "Bomb",      "PoisonBomb",            "FrozenBomb",
      "Trap",       "Enemy",       "SkillDamage", "FiringZone", "maxshield", "StealthDetectionRange", "RangeBullet"};
};

// The text an object carries for the tag.
constexpr std::string_view TagText(BattleTag t) { return ToName(t); }
// The battle tag of a tag text; nothing for any other text ("Untagged" among them).
constexpr std::optional<BattleTag> TagOf(std::string_view text) { return FromName<BattleTag>(text); }

// Pool keys that the battle's code names (the enemy templates' keys are their kinds' names).
struct PoolKeys {
  static constexpr std::string_view EnemyMerge = ToName(PrefabGame::Enemy_Merge);  // the spawner marks its copies
  static constexpr std::string_view EnemyShot = "EnemyShot";                        // archers' shots
  static constexpr std::string_view Bomb = "Bomb";
  static constexpr std::string_view PoisonBomb = "PoisonBomb";
  static constexpr std::string_view FrozenBomb = "FrozenBomb";
  static constexpr std::string_view Satellite = "Satellite";
  // The HUD's floating texts, one pool per colour.
  static constexpr std::string_view TextRed = "TextRed";
  static constexpr std::string_view TextYellow = "TextYellow";
  static constexpr std::string_view TextGreen = "TextGreen";
  static constexpr std::string_view TextMagenta = "TextMagenta";
  static constexpr std::string_view TextWhite = "TextWhite";
  static constexpr std::string_view TextBlue = "TextBlue";
  // The HUD's death mark and reward icon.
  static constexpr std::string_view Meat = "Meat";
  static constexpr std::string_view RewardIcon = "RewardIcon";

  // An enemy template's key: its kind's name.
  static constexpr std::string_view Enemy(PrefabGame kind) { return ToName(kind); }
};

}  // namespace idlefort
