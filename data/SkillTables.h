#pragma once
// The designer table of the tower skills (DataSkill, "09 Data/Data Skill"): which skill each tower
// owns, the skill button's icon and the large picture shown while the skill is cast. Every tower has
// exactly one row; two towers may share a skill.
#include <array>
#include <string>
#include <string_view>

#include "core/EnumNames.h"
#include "core/Types.h"
#include "data/OrderedMap.h"

namespace idlefort {

// The eleven skills, named as their battle behaviours.
enum class ESkill {
  SkillTowerBasic = 0,  // meteors around the fortress
  SkillTowerBrain,      // four temporary turrets
  SkillTowerCrystal,    // two blades sweeping to the screen edges
  SkillTowerCupid,      // a ring of 18 arrows
  SkillTowerDamage,     // eight objects in the axis and diagonal directions
  SkillTowerKestrune,   // a gun's volley from fixed points
  SkillTowerGold,       // kill gold multiplied for a time
  SkillTowerHealth,     // the fortress immortal for a time
  SkillTowerPoison,     // flasks thrown near the edge of the range
  SkillTowerSnow,       // every enemy on the field frozen
  SkillTowerSpeed,      // the fortress fires faster
};

template <>
struct EnumInfo<ESkill> {
  static constexpr std::array<std::string_view, 11> names{
      "SkillTowerBasic", "SkillTowerBrain", "SkillTowerCrystal", "SkillTowerCupid",  "SkillTowerDamage", "SkillTowerKestrune",
      "SkillTowerGold",  "SkillTowerHealth", "SkillTowerPoison", "SkillTowerSnow", "SkillTowerSpeed"};
};

struct DataSkillElement {
  ESkill skill = ESkill::SkillTowerBasic;
  std::string icon;     // sprite of the skill button (non-empty)
  std::string picture;  // the large picture of the cast (non-empty)
};

struct DataSkill {
  static constexpr std::string_view PATH = "09 Data/Data Skill";
  OrderedMap<ETower, DataSkillElement> Data;  // every tower has a row
};

}  // namespace idlefort
