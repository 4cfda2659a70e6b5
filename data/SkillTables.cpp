/*
 * Fills the tower skill table from parsed JSON, noting each problem and carrying on, so one run
 * can list several; only a missing or malformed Data object ends it early. A last pass finds
 * towers without a row.
 */
#include <charconv>
#include <string>

#include "data/SkillTableParser.h"

namespace idlefort {

void Parse(const jsonio::Json& root, std::string_view asset, DataSkill& out, jsonio::Problems& problems) {
  const std::string file(asset);
  const auto it = root.is_object() ? root.find("Data") : root.end();
  if (it == root.end() || !it->is_object()) {
    problems.push_back(file + ": Data: missing or not an object");
    return;
  }
  for (const auto& [key, value] : it->items()) {
    std::optional<ETower> tower = FromName<ETower>(key);
    if (!tower) {
      int n = -1;
      // A key that is not a name must be a number to its last character: "3" is looked up as 3,
      // "3x" is refused.
      const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
      if (ec == std::errc() && ptr == key.data() + key.size()) tower = FromNumber<ETower>(n);
    }
    if (!tower) {
      problems.push_back(file + ": row " + key + ": Data: not a member of the enumeration");
      continue;
    }
    DataSkillElement row;
    jsonio::FieldReader r(value, file + ": row " + std::string(ToName(*tower)), problems, true);
    r.Enum("skill", row.skill);
    r.String("icon", row.icon);
    r.String("picture", row.picture);
    // An absent icon is left to the reader above; this catches one that is present but empty.
    if (value.is_object() && value.contains("icon") && row.icon.empty()) r.Report("icon", "must name a sprite");
    if (value.is_object() && value.contains("picture") && row.picture.empty()) r.Report("picture", "must name a sprite");
    // Rows with reported members are inserted too, so the pass below names only towers that no key
    // matched.
    out.Data.Insert(*tower, std::move(row));
  }
  for (ETower t : EnumValues<ETower>())
    if (!out.Data.Contains(t)) problems.push_back(file + ": row " + std::string(ToName(t)) + ": Data: missing");
}

}  // namespace idlefort
