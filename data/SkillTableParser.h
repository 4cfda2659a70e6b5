#pragma once
// Reading the skills table (include from .cpp files only: it pulls in the JSON header).
#include <string_view>

#include "core/JsonFields.h"
#include "data/SkillTables.h"

namespace idlefort {

// {"Data": {"TOWER1": {"skill": "SkillTowerBasic", "icon": "...", "picture": "..."}, ...}}: one row per
// tower (member names or numbers), each naming a skill and two sprites.
void Parse(const jsonio::Json& root, std::string_view asset, DataSkill& out, jsonio::Problems& problems);

}  // namespace idlefort
