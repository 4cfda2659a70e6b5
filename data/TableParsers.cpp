/*
 * Turns the JSON root of a designer table into its typed record and collects what is wrong as text
 * lines, so one run can show many mistakes at once. A Parse overload fetches its member with
 * RootMember, passes it to a Read helper or loops over it itself, and reads fields mostly through
 * a FieldReader bound to the row. Checks on the table as a whole, such as required keys, row
 * counts and slot order, come after the rows because they look at the filled record. Parse returns
 * nothing: a table with problems is still partly filled, and only new lines in `problems` tell
 * that it failed.
 */
#include "data/TableParsers.h"

#include <charconv>
#include <climits>
#include <limits>
#include <set>
#include <string>

namespace idlefort::tables {
namespace {

using jsonio::FieldReader;

// Builds the "asset: row" prefix that a FieldReader is given, so its messages and those of Report
// below name the place in the same way.
std::string Where(std::string_view asset, std::string_view row) {
  return std::string(asset) + ": " + std::string(row);
}

// For problems found outside a FieldReader. With asset "a", row "zone 2", field "rows" and reason
// "missing" the line reads "a: zone 2: rows: missing".
void Report(Problems& problems, std::string_view asset, std::string_view row, std::string_view field,
            std::string_view reason) {
  problems.push_back(Where(asset, row) + ": " + std::string(field) + ": " + std::string(reason));
}

// A member of the root that must be an object (a map) or an array (a list).
const Json* RootMember(const Json& root, std::string_view asset, std::string_view name, bool wantArray,
                       Problems& problems) {
  // A root that is not an object has no members to find, so it takes end() here and is reported as
  // a missing member below. The returned pointer points into `root`, so it is valid only while the
  // caller keeps that document alive and unchanged.
  const auto it = root.is_object() ? root.find(std::string(name)) : root.end();
  if (!root.is_object() || it == root.end()) {
    problems.push_back(std::string(asset) + ": " + std::string(name) + ": missing");
    return nullptr;
  }
  if (wantArray ? !it->is_array() : !it->is_object()) {
    problems.push_back(std::string(asset) + ": " + std::string(name) + ": expected " +
                       (wantArray ? "a list" : "an object"));
    return nullptr;
  }
  return &*it;
}

// Accepts a key only if the whole text is one int. "12" gives 12 and "-3" gives -3, while "12a"
// stops before the end, "" and "+5" do not start a number, and a value beyond int sets `ec`; those
// four give nullopt. Leading zeros pass, so "07" is 7.
std::optional<int> ParseKeyNumber(std::string_view key) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (ec != std::errc() || ptr != key.data() + key.size()) return std::nullopt;
  return value;
}

// Reads an object keyed by enumeration member names (numbers are accepted too) into `out`, in the
// asset's order; `read(value, where, row)` reads one row. `rowWord` prefixes the row in messages.
template <NamedEnum E, class Row, class Read>
void ReadEnumKeyed(const Json& map, std::string_view asset, std::string_view field, OrderedMap<E, Row>& out,
                   Problems& problems, Read read) {
  for (const auto& [key, value] : map.items()) {
    // The name is tried first and the number is only a fallback. FromNumber may also find no
    // member, in which case `e` stays empty and the key is reported and skipped.
    std::optional<E> e = FromName<E>(key);
    if (!e)
      if (const std::optional<int> n = ParseKeyNumber(key)) e = FromNumber<E>(*n);
    if (!e) {
      Report(problems, asset, "row " + key, field, "not a member of the enumeration");
      continue;
    }
    // Each row starts from its defaults, and it is inserted even if `read` reported problems. A
    // faulty row therefore does not show up a second time as "missing" in RequireAllKeys.
    Row row{};
    // The message prefix uses the member's name even when the asset wrote a number, so messages
    // about the fields of one member look the same either way.
    read(value, Where(asset, "row " + std::string(ToName(*e))), row, *e);
    out.Insert(*e, std::move(row));
  }
}

// Every member of E must have a row.
template <NamedEnum E, class Row>
void RequireAllKeys(const OrderedMap<E, Row>& map, std::string_view asset, std::string_view field,
                    Problems& problems) {
  // Must run after ReadEnumKeyed has filled the map. A misspelled key yields two lines: one for
  // the unknown key, and one here for the member that got no row.
  for (E e : EnumValues<E>())
    if (!map.Contains(e)) Report(problems, asset, "row " + std::string(ToName(e)), field, "missing");
}

// Reads an object keyed by decimal numbers whose values are lists of rows.
template <class Row, class Read>
void ReadNumberKeyedLists(const Json& map, std::string_view asset, std::string_view keyWord,
                          OrderedMap<int, std::vector<Row>>& out, Problems& problems, Read read) {
  // A key that is skipped here leaves its number absent from `out`. Callers that require a range
  // of numbers then report that number as missing as well.
  for (const auto& [key, value] : map.items()) {
    const std::optional<int> number = ParseKeyNumber(key);
    const std::string where = std::string(keyWord) + " " + key;
    if (!number) {
      Report(problems, asset, where, "key", "not a whole number");
      continue;
    }
    if (!value.is_array()) {
      Report(problems, asset, where, "rows", "expected a list");
      continue;
    }
    // The vector gets its full size up front and rows are filled in place, so row i of the table
    // is entry i of the asset even when an earlier entry had problems. An empty list is stored as
    // an empty vector, which callers must check for if they need rows.
    std::vector<Row> rows(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
      read(value[i], Where(asset, where + " row " + std::to_string(i)), rows[i]);
    out.Insert(*number, std::move(rows));
  }
}

// Reads a list of rows.
template <class Row, class Read>
void ReadRows(const Json& list, std::string_view asset, std::vector<Row>& out, Read read) {
  // Replaces the previous content and gives each list entry a default row at the same index.
  // Tables that use the index as a meaning, such as the equipment slot, depend on no entry being
  // dropped.
  out.assign(list.size(), Row{});
  for (std::size_t i = 0; i < list.size(); ++i) read(list[i], Where(asset, "row " + std::to_string(i)), out[i]);
}

// The count must match exactly, since a longer list fits the rarities no better than a shorter
// one. The list is only reported, not resized, so code that runs after this must still respect its
// real size.
void RequireRarityList(FieldReader& r, std::string_view field, const std::vector<float>& list) {
  if (static_cast<int>(list.size()) != kRarityCount)
    r.Report(field, "has " + std::to_string(list.size()) + " entries, needs one per rarity (" +
                        std::to_string(kRarityCount) + ")");
}

// The shortest text of a float ("100", "0.5").
std::string Text(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the range up to `end`.
  // Without a precision argument it picks the shortest text that reads back as the same float.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// A number from `min` (excluded when `aboveMin`) to `max`; anything else is reported and keeps `out`.
void FloatIn(FieldReader& r, std::string_view name, float& out, float min, float max, bool aboveMin = false) {
  // A null member ends the call with `out` untouched and no message from this function.
  const Json* v = r.Member(name);
  if (!v) return;
  const std::optional<float> f = jsonio::AsFloat(*v);
  if (!f) return r.Report(name, "expected a number, found " + v->dump());
  // The lower bound is tested as a negated comparison so that NaN, for which each comparison is
  // false, counts as out of range. With min 0, a value of 0 passes normally but is rejected when
  // `aboveMin` is set. Infinity is rejected by the upper test even when `max` is the largest
  // float.
  if ((aboveMin ? !(*f > min) : !(*f >= min)) || *f > max) {
    // The largest float stands for "no upper limit", so the message leaves that bound out instead
    // of printing a huge number.
    const std::string upTo = max < std::numeric_limits<float>::max() ? " and at most " + Text(max) : "";
    return r.Report(name, Text(*f) + " is out of range (must be " + (aboveMin ? "above " : "at least ") + Text(min) +
                              upTo + ")");
  }
  out = *f;
}

// Compares the two lists rarity by rarity; equal values are allowed and give a fixed roll. The
// loop stops at the shorter list, because lists of the wrong length have been reported but are
// still here. With min {1, 5} and max {2, 4}, only min[1] is reported.
void RequireMinMax(FieldReader& r, const std::vector<float>& min, const std::vector<float>& max) {
  RequireRarityList(r, "min", min);
  RequireRarityList(r, "max", max);
  for (std::size_t i = 0; i < min.size() && i < max.size(); ++i)
    if (min[i] > max[i]) r.Report("min[" + std::to_string(i) + "]", "is above max");
}

}  // namespace

void Parse(const Json& root, std::string_view asset, DataBase& out, Problems& problems) {
  const Json* map = RootMember(root, asset, "Data", false, problems);
  // RootMember has already written the problem, so the table is left as it was and the checks
  // below are skipped; they would only repeat the same cause once per member.
  if (!map) return;
  ReadEnumKeyed<GameStats>(*map, asset, "Data", out.Data, problems,
                           [&](const Json& v, std::string where, DataElement& row, GameStats key) {
    FieldReader r(v, std::move(where), problems, true);
    // The row's key decides the type. A "type" field inside the row is optional and serves only as
    // a cross-check.
    row.type = key;
    if (v.contains("type")) {
      // Starts equal to the key, so if Enum cannot read the text and leaves the variable alone,
      // the comparison below adds no second message.
      GameStats type = key;
      r.Enum("type", type);
      if (type != key) r.Report("type", "differs from the row's key");
    }
    r.Int("openLimit", row.openLimit, 0);
    r.Float("limit", row.limit);
    r.Enum("table", row.table);
    r.Float("startOutput", row.startOutput);
    r.Float("initialOutput", row.initialOutput);
    r.Float("levelOutput", row.levelOutput);
    r.Float("startCoin", row.startCoin);
    r.Float("initialCoin", row.initialCoin);
    r.Float("levelCoin", row.levelCoin);
    r.Float("startGold", row.startGold);
    r.Float("initialGold", row.initialGold);
    r.Float("levelGold", row.levelGold);
    r.String("name", row.name);
    r.Int("percent", row.percent);
    // Stats that IsCount names need tighter bounds than the plain Float reads above give them. The
    // conditions are negated so that NaN fails too. A limit of 0 is an error here, while for other
    // stats this parser accepts it.
    if (DataBase::IsCount(key)) {
      if (!(row.limit > 0 && row.limit <= kMaxStatCount))
        r.Report("limit", "a count needs a cap above 0 and at most " + Text(kMaxStatCount) + ", found " + Text(row.limit));
      if (!(row.startOutput <= kMaxStatCount))
        r.Report("startOutput", "a count starts at most at " + Text(kMaxStatCount) + ", found " + Text(row.startOutput));
    }
  });
  RequireAllKeys(out.Data, asset, "Data", problems);
}

// Follows the same pattern as DataBase, keyed by StatsLab: the key sets the type and an optional
// "type" must agree with it. Rows here carry time values where DataBase has gold, and have neither
// an openLimit nor the extra bounds for counts.
void Parse(const Json& root, std::string_view asset, DataLab& out, Problems& problems) {
  const Json* map = RootMember(root, asset, "Data", false, problems);
  if (!map) return;
  ReadEnumKeyed<StatsLab>(*map, asset, "Data", out.Data, problems,
                          [&](const Json& v, std::string where, DataElementLab& row, StatsLab key) {
    FieldReader r(v, std::move(where), problems, true);
    row.type = key;
    if (v.contains("type")) {
      StatsLab type = key;
      r.Enum("type", type);
      if (type != key) r.Report("type", "differs from the row's key");
    }
    r.Float("limit", row.limit);
    r.Enum("table", row.table);
    r.Float("startOutput", row.startOutput);
    r.Float("initialOutput", row.initialOutput);
    r.Float("levelOutput", row.levelOutput);
    r.Float("startCoin", row.startCoin);
    r.Float("initialCoin", row.initialCoin);
    r.Float("levelCoin", row.levelCoin);
    r.Float("startTime", row.startTime);
    r.Float("initialTime", row.initialTime);
    r.Float("levelTime", row.levelTime);
    r.String("name", row.name);
    r.Int("percent", row.percent);
  });
  RequireAllKeys(out.Data, asset, "Data", problems);
}

void Parse(const Json& root, std::string_view asset, DataUnlock& out, Problems& problems) {
  const Json* map = RootMember(root, asset, "Data", false, problems);
  if (!map) return;
  ReadEnumKeyed<ETable>(*map, asset, "Data", out.Data, problems,
                        [&](const Json& v, std::string where, std::vector<DataUnlockElement>& list, ETable) {
    // A row of this table is itself a list, so its shape is checked here before the offers are
    // indexed. After this return ReadEnumKeyed still inserts the empty list, so the key counts as
    // present for RequireAllKeys.
    if (!v.is_array()) {
      problems.push_back(where + ": offers: expected a list");
      return;
    }
    list.assign(v.size(), {});
    for (std::size_t i = 0; i < v.size(); ++i) {
      // `where` is used again for each offer, so it is not moved from here, unlike in parsers that
      // build a single reader per row.
      FieldReader r(v[i], where + " offer " + std::to_string(i), problems, true);
      r.String("name", list[i].name);
      r.String("title", list[i].title);
      r.Int("gold", list[i].gold, 0, kMaxUnlockGold);
    }
  });
  RequireAllKeys(out.Data, asset, "Data", problems);
}

void Parse(const Json& root, std::string_view asset, DataWave& out, Problems& problems) {
  const Json* map = RootMember(root, asset, "Data", false, problems);
  if (!map) return;
  ReadNumberKeyedLists<DataWaveElement>(*map, asset, "zone", out.Data, problems,
                                        [&](const Json& v, std::string where, DataWaveElement& row) {
    FieldReader r(v, std::move(where), problems, true);
    r.Int("enemyNub", row.enemyNub, 1, kMaxWaveEnemies);
    r.Float("WaveIncrease", row.WaveIncrease);
    r.Int("waveTime", row.waveTime, 0, kMaxWaveSeconds);
    r.IntList("firstEnemy", row.firstEnemy);
    r.IntList("middleEnemy", row.middleEnemy);
    r.IntList("lastEnemy", row.lastEnemy);
    r.Enum("curve", row.curve);
    r.Enum("boss", row.boss);
    if (row.firstEnemy.empty()) r.Report("firstEnemy", "must not be empty");
    // The middle list may be empty only together with the last one. First {1} with both others
    // empty passes; first {1}, middle {} and last {2} is reported.
    if (row.middleEnemy.empty() && !row.lastEnemy.empty())
      r.Report("middleEnemy", "must not be empty when lastEnemy is not");
  });
  // Zones are numbered from 1, and each playable one must be present with enough rows. More rows
  // than needed, or zones outside this range, are read and kept without a message.
  for (int zone = 1; zone <= kPlayableZoneCount; ++zone) {
    const std::vector<DataWaveElement>* rows = out.Data.Find(zone);
    if (!rows) Report(problems, asset, "zone " + std::to_string(zone), "rows", "missing");
    else if (static_cast<int>(rows->size()) < kWaveRowCount)
      Report(problems, asset, "zone " + std::to_string(zone), "rows",
             "has " + std::to_string(rows->size()) + ", needs at least " + std::to_string(kWaveRowCount));
  }
}

void Parse(const Json& root, std::string_view asset, DataEnemy& out, Problems& problems) {
  const Json* map = RootMember(root, asset, "Data", false, problems);
  if (!map) return;
  ReadNumberKeyedLists<DataEnemyElement>(*map, asset, "zone", out.Data, problems,
                                         [&](const Json& v, std::string where, DataEnemyElement& row) {
    FieldReader r(v, std::move(where), problems, true);
    r.Enum("type", row.type);
    // The enumeration also holds values that are not enemies, so a name that reads correctly can
    // still be wrong for this table.
    if (!IsEnemyKind(row.type)) r.Report("type", "is not an enemy kind");
    r.Int("indexSpine", row.indexSpine, 0, kMaxSkeletonIndex);
    r.String("nameSpine", row.nameSpine);
    // Speed must be strictly positive, while health and attack below may be 0.
    FloatIn(r, "speed", row.speed, 0, kMaxEnemySpeed, /*aboveMin=*/true);
    FloatIn(r, "health", row.health, 0, std::numeric_limits<float>::max());
    FloatIn(r, "attack", row.attack, 0, std::numeric_limits<float>::max());
    r.Int("sliver", row.sliver, 0, kMaxKillReward);
    r.Int("gold", row.gold, 0, kMaxKillReward);
    r.Int("crystal", row.crystal, 0, kMaxKillReward);
    // Only archers shoot: they need the damage of their shot; other kinds may leave it out.
    const bool shoots = row.type == PrefabGame::Enemy_Archer;
    // A second reader over the same row, because whether a field is required is set per reader. It
    // takes the prefix from r.Where() since `where` was moved into `r`. For an archer the damage
    // must be present and above 0; for other kinds it may be absent, and a given value may be 0
    // but not negative.
    FieldReader shot(v, r.Where(), problems, /*required=*/shoots);
    FloatIn(shot, "shotDamage", row.shotDamage, 0, std::numeric_limits<float>::max(), /*aboveMin=*/shoots);
  });
  // Runs after the rows are read, since it counts them. The count is of rows, not of distinct
  // types, so two rows of the same type count as two.
  for (int zone = 1; zone <= kPlayableZoneCount; ++zone) {
    const std::vector<DataEnemyElement>* rows = out.Data.Find(zone);
    if (!rows) Report(problems, asset, "zone " + std::to_string(zone), "rows", "missing");
    else if (static_cast<int>(rows->size()) < kEnemyKindCount)
      Report(problems, asset, "zone " + std::to_string(zone), "rows",
             "has " + std::to_string(rows->size()) + " enemy kinds, needs at least " +
                 std::to_string(kEnemyKindCount) + " (kinds 4 and 5 are the bosses)");
  }
}

void Parse(const Json& root, std::string_view asset, DataEquiment& out, Problems& problems) {
  const Json* list = RootMember(root, asset, "Data", true, problems);
  if (!list) return;
  ReadRows(*list, asset, out.Data, [&](const Json& v, std::string where, ElementEquipment& row) {
    FieldReader r(v, std::move(where), problems, true);
    r.Enum("type", row.type);
    r.Enum("baseEquipment", row.baseEquipment);
    r.FloatList("min", row.min);
    r.FloatList("max", row.max);
    RequireMinMax(r, row.min, row.max);
  });
  // Row i must describe the slot whose enumeration value is i, so reordering the asset's rows is
  // an error even if each slot is present. The loop also stops at the end of a short table; the
  // check below then reports the shortage once. Rows beyond the slot count are not held to this
  // order.
  for (int i = 0; i < static_cast<int>(out.Data.size()) && i < kEquipmentSlotCount; ++i)
    if (out.Data[i].type != static_cast<EEquipment>(i))
      Report(problems, asset, "row " + std::to_string(i), "type",
             "must be " + std::string(ToName(static_cast<EEquipment>(i))) + " (the row index is the slot)");
  if (static_cast<int>(out.Data.size()) < kEquipmentSlotCount)
    problems.push_back(std::string(asset) + ": Data: has " + std::to_string(out.Data.size()) +
                       " items, needs one per slot (" + std::to_string(kEquipmentSlotCount) + ")");
}

void Parse(const Json& root, std::string_view asset, InteractiveData& out, Problems& problems) {
  const Json* list = RootMember(root, asset, "Data", true, problems);
  if (!list) return;
  ReadRows(*list, asset, out.Data, [&](const Json& v, std::string where, InteractiveElement& row) {
    FieldReader r(v, std::move(where), problems, true);
    r.Enum("type", row.type);
    r.EnumList("listStats", row.listStats);
    // Repeats must not help to reach the minimum, so the stats are counted through a set. A list
    // such as A, A, B, C, D has five entries but only four distinct stats, and is reported.
    const std::set<GameStats> distinct(row.listStats.begin(), row.listStats.end());
    if (distinct.size() < 5)
      r.Report("listStats", "has " + std::to_string(distinct.size()) + " distinct stats, needs at least 5");
  });
  // The same index rule as in the DataEquiment parser: the row's position is the slot, so both
  // tables can be matched by index.
  for (int i = 0; i < static_cast<int>(out.Data.size()) && i < kEquipmentSlotCount; ++i)
    if (out.Data[i].type != static_cast<EEquipment>(i))
      Report(problems, asset, "row " + std::to_string(i), "type",
             "must be " + std::string(ToName(static_cast<EEquipment>(i))) + " (the row index is the slot)");
  if (static_cast<int>(out.Data.size()) < kEquipmentSlotCount)
    problems.push_back(std::string(asset) + ": Data: has " + std::to_string(out.Data.size()) +
                       " items, needs one per slot (" + std::to_string(kEquipmentSlotCount) + ")");
}

// Unlike the DataBase parser, this one does not call RequireAllKeys: a stat without a row is not a
// problem at this point. What is present must have one min and one max per rarity, with min not
// above max.
void Parse(const Json& root, std::string_view asset, DataSubStatus& out, Problems& problems) {
  const Json* map = RootMember(root, asset, "Data", false, problems);
  if (!map) return;
  ReadEnumKeyed<GameStats>(*map, asset, "Data", out.Data, problems,
                           [&](const Json& v, std::string where, ElementSubStatus& row, GameStats) {
    FieldReader r(v, std::move(where), problems, true);
    r.Int("percent", row.percent);
    r.FloatList("min", row.min);
    r.FloatList("max", row.max);
    RequireMinMax(r, row.min, row.max);
  });
}

void Parse(const Json& root, std::string_view asset, DataGacha& out, Problems& problems) {
  const Json* list = RootMember(root, asset, "Data", true, problems);
  if (!list) return;
  ReadRows(*list, asset, out.Data, [&](const Json& v, std::string where, GachaElement& row) {
    FieldReader r(v, std::move(where), problems, true);
    r.FloatList("percentage", row.percentage);
    r.Int("cooldown", row.cooldown, 0, kMaxChestCooldown);
    r.Int("price", row.price, 0, kMaxCrystalPrice);
    RequireRarityList(r, "percentage", row.percentage);
    // The entries are relative weights: they need not add up to 1 or 100, but none may be negative
    // and the total must be above 0. Weights such as 3 and 1 with the rest 0 pass, and a list of
    // zeros does not.
    float sum = 0;
    for (float w : row.percentage) {
      if (w < 0) r.Report("percentage", "has a negative weight");
      sum += w;
    }
    // An empty list is left out here because RequireRarityList has already reported it. The
    // negated test also catches a total that is NaN.
    if (!row.percentage.empty() && !(sum > 0)) r.Report("percentage", "weights must not all be 0");
  });
  if (out.Data.empty()) problems.push_back(std::string(asset) + ": Data: needs at least one chest level");
}

void Parse(const Json& root, std::string_view asset, CharacterLevels& out, Problems& problems) {
  const Json* list = RootMember(root, asset, "Data", true, problems);
  if (!list) return;
  // The entries are plain numbers, not objects, so no FieldReader is involved. A rejected entry
  // keeps the 0 set here, and the later levels keep their index.
  out.Data.assign(list->size(), 0);
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::optional<int> n = jsonio::AsInt((*list)[i]);
    if (!n || *n < 1 || *n > kMaxLevelExperience)
      Report(problems, asset, "row " + std::to_string(i), "experience",
             "must be a whole number from 1 to " + std::to_string(kMaxLevelExperience));
    else out.Data[i] = *n;
  }
  if (out.Data.empty()) problems.push_back(std::string(asset) + ": Data: needs at least one level");
}

void Parse(const Json& root, std::string_view asset, DataDaily& out, Problems& problems) {
  const Json* list = RootMember(root, asset, "Data", true, problems);
  if (!list) return;
  ReadRows(*list, asset, out.Data, [&](const Json& v, std::string where, DailyLoginElement& row) {
    FieldReader r(v, std::move(where), problems, true);
    // Only the upper bound is enforced for `chest`: INT_MIN lets negative values through, while
    // the three amounts below must be 0 or more.
    r.Int("chest", row.chest, INT_MIN, kMaxDailyChests);
    r.Int("gold", row.gold, 0, kMaxRewardAmount);
    r.Int("cry", row.cry, 0, kMaxRewardAmount);
    r.Int("poison", row.poison, 0, kMaxRewardAmount);
  });
  // Only a shortage is reported; additional days are kept.
  if (static_cast<int>(out.Data.size()) < kDailyLoginDays)
    problems.push_back(std::string(asset) + ": Data: has " + std::to_string(out.Data.size()) +
                       " days, needs " + std::to_string(kDailyLoginDays));
}

void Parse(const Json& root, std::string_view asset, DataQuest& out, Problems& problems) {
  const Json* map = RootMember(root, asset, "Data", false, problems);
  if (!map) return;
  // The keys are achievement numbers and each value is that achievement's list of tiers, in the
  // asset's order.
  ReadNumberKeyedLists<QuestElement>(*map, asset, "achievement", out.Data, problems,
                                     [&](const Json& v, std::string where, QuestElement& row) {
    FieldReader r(v, std::move(where), problems, true);
    r.String("title", row.title);
    r.Int("n", row.n, 1, kMaxQuestGoal);
    r.Int("gold", row.gold, 0, kMaxRewardAmount);
    r.Int("cry", row.cry, 0, kMaxRewardAmount);
    r.String("key", row.key);
    if (row.key.empty()) r.Report("key", "must not be empty");
  });
  // Achievements are numbered 1 .. N without gaps, each with at least one tier whose title keys it.
  for (int number = 1; number <= out.Data.size(); ++number) {
    const std::vector<QuestElement>* tiers = out.Data.Find(number);
    const std::string where = "achievement " + std::to_string(number);
    // The order of these tests matters: `tiers` must be non-null before it is used, and front()
    // may only be called on a list that is not empty. Only the first tier's title is checked, as
    // the one that identifies the achievement.
    if (!tiers) Report(problems, asset, where, "key", "missing (achievements are numbered 1 to N without gaps)");
    else if (tiers->empty()) Report(problems, asset, where, "rows", "needs at least one tier");
    else if (tiers->front().title.empty()) Report(problems, asset, where + " row 0", "title", "must not be empty");
  }
  // Needed separately, because with no entries the loop above does not run and would report
  // nothing.
  if (out.Data.empty()) problems.push_back(std::string(asset) + ": Data: needs at least one achievement");
}

void Parse(const Json& root, std::string_view asset, DataWaveReward& out, Problems& problems) {
  const Json* list = RootMember(root, asset, "Data", true, problems);
  if (!list) return;
  out.Data.assign(list->size(), {});
  for (std::size_t i = 0; i < list->size(); ++i) {
    // Rows count from 0 and waves from 1, so the message gives both: the first entry is "row 0
    // (wave 1)".
    const std::string row = "row " + std::to_string(i) + " (wave " + std::to_string(i + 1) + ")";
    const Json& cells = (*list)[i];
    if (!cells.is_array()) {
      Report(problems, asset, row, "cells", "expected a list");
      // The row stays in the table as an empty list, so later waves keep their index. The cell
      // count below is skipped because the wrong shape has already been reported.
      continue;
    }
    std::vector<std::string>& outRow = out.Data[i];
    for (std::size_t z = 0; z < cells.size(); ++z) {
      const std::optional<std::string> text = jsonio::AsString(cells[z]);
      if (!text || !DataWaveReward::ParseCell(*text)) {
        Report(problems, asset, row, "zone " + std::to_string(z),
               "expected \"gold-chests\" (gold 0 to " + std::to_string(kMaxWaveRewardGold) + ", chests 0 to " +
                   std::to_string(kMaxWaveRewardChests) + "), found " + cells[z].dump());
        // A bad cell is replaced by one without reward instead of being left out, because the
        // position in the row is the zone. For "10-1", "bad", "20-0" the third cell must stay at
        // index 2; dropping the second would hand its reward to the wrong zone.
        outRow.push_back("0-0");
      } else {
        outRow.push_back(*text);
      }
    }
    if (static_cast<int>(outRow.size()) < kLobbyZoneCount)
      Report(problems, asset, row, "cells",
             "has " + std::to_string(outRow.size()) + ", needs one per zone (" +
                 std::to_string(kLobbyZoneCount) + ")");
  }
}

void Parse(const Json& root, std::string_view asset, DataBattlePass& out, Problems& problems) {
  // The two members are read independently, without an early return, so a missing "Data" does not
  // hide problems in "level".
  if (const Json* list = RootMember(root, asset, "Data", true, problems)) {
    ReadRows(*list, asset, out.Data, [&](const Json& v, std::string where, BattlePassElement& row) {
      FieldReader r(v, std::move(where), problems, true);
      r.Enum("typeFree", row.typeFree);
      r.Int("valueFree", row.valueFree, 0, kMaxRewardAmount);
      r.Enum("typeGold", row.typeGold);
      r.Int("valueGold", row.valueGold, 0, kMaxRewardAmount);
    });
    if (static_cast<int>(out.Data.size()) < kBattlePassRows)
      problems.push_back(std::string(asset) + ": Data: has " + std::to_string(out.Data.size()) +
                         " levels, needs at least " + std::to_string(kBattlePassRows));
  }
  if (const Json* levels = RootMember(root, asset, "level", true, problems)) {
    // Filled with 1 rather than 0, so an entry that is rejected below still holds a value that can
    // be divided by.
    out.level.assign(levels->size(), 1);
    for (std::size_t i = 0; i < levels->size(); ++i) {
      const std::optional<int> n = jsonio::AsInt((*levels)[i]);
      // A level of 0 points would make the progress bar divide by zero.
      if (!n || *n < 1 || *n > kMaxPassPoints)
        Report(problems, asset, "level " + std::to_string(i), "points",
               "must be a whole number from 1 to " + std::to_string(kMaxPassPoints));
      else out.level[i] = *n;
    }
    if (out.level.empty()) problems.push_back(std::string(asset) + ": level: needs at least one entry");
  }
}

void Parse(const Json& root, std::string_view asset, DataTower& out, Problems& problems) {
  if (const Json* map = RootMember(root, asset, "Data", false, problems)) {
    ReadEnumKeyed<ETower>(*map, asset, "Data", out.Data, problems,
                          [&](const Json& v, std::string where, DataTowerElement& row, ETower) {
      // `where` is copied here because the sprite reader below needs it as well.
      FieldReader r(v, where, problems, true);
      r.String("nameTower", row.nameTower);
      r.String("decriptionTower", row.decriptionTower);
      r.String("nameSkin", row.nameSkin);
      r.String("deccriptionSkin", row.deccriptionSkin);
      r.String("price", row.price);
      r.Int("sumStar", row.sumStar, 0, 3);
      r.Int("rangeLevel", row.rangeLevel, 1, kMaxTowerRangeLevel);
      // The sprite names are optional, so they go through a reader that does not require its
      // fields. The loop pairs each JSON name with a pointer to the field it fills; a new sprite
      // field needs one more pair. The first pair is written out in full because it gives the bare
      // braces after it their type.
      FieldReader sprites(v, where, problems, false);
      for (auto [name, field] : {std::pair{"black", &row.black}, {"reviewLv1", &row.reviewLv1},
                                 {"reviewLv2", &row.reviewLv2}, {"reviewLv3", &row.reviewLv3},
                                 {"lv1", &row.lv1}, {"lv2", &row.lv2}, {"lv3", &row.lv3},
                                 {"iconSkin", &row.iconSkin}})
        sprites.String(name, *field);
    });
    RequireAllKeys(out.Data, asset, "Data", problems);
  }
  if (const Json* map = RootMember(root, asset, "DataLevel", false, problems)) {
    ReadEnumKeyed<ETower>(*map, asset, "DataLevel", out.DataLevel, problems,
                          [&](const Json& v, std::string where, std::vector<int>& list, ETower) {
      // FieldReader reads named members of an object, but the value here is the bare list.
      // Wrapping it in an object with one member lets IntList read it, and messages then carry the
      // name "DataLevel". The wrapper is a local declared before the reader, so it outlives it.
      const Json wrapper = Json{{"DataLevel", v}};
      FieldReader r(wrapper, std::move(where), problems, true);
      r.IntList("DataLevel", list);
      // Prices out of range are reported but stay in the list, so the length check at the end
      // still counts them. A price of 0 is allowed.
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] < 0 || list[i] > kMaxStonePrice)
          r.Report("DataLevel[" + std::to_string(i) + "]",
                   "must be a whole number from 0 to " + std::to_string(kMaxStonePrice));
    });
    RequireAllKeys(out.DataLevel, asset, "DataLevel", problems);
  }
  if (const Json* map = RootMember(root, asset, "DataStatsTower", false, problems)) {
    ReadEnumKeyed<ETower>(*map, asset, "DataStatsTower", out.DataStatsTower, problems,
                          [&](const Json& v, std::string where, std::vector<std::string>& list, ETower) {
      // Wrapped for the same reason as the prices above. The texts are stored as they are;
      // ParseStats is called here only to test that each one can be read.
      const Json wrapper = Json{{"DataStatsTower", v}};
      FieldReader r(wrapper, std::move(where), problems, true);
      r.StringList("DataStatsTower", list);
      for (std::size_t i = 0; i < list.size(); ++i)
        if (!DataTower::ParseStats(list[i]))
          r.Report("DataStatsTower[" + std::to_string(i) + "]",
                   "expected \"attack-speed-health\", found \"" + list[i] + "\"");
    });
    RequireAllKeys(out.DataStatsTower, asset, "DataStatsTower", problems);
  }
  // This member is optional: if it is absent or not an object, or if a value is not a string, it
  // is passed over without a message. contains() has to come before the index, since reading an
  // absent key of a const Json with [] is not allowed.
  if (root.is_object() && root.contains("DataSprite") && root["DataSprite"].is_object())
    for (const auto& [key, value] : root["DataSprite"].items())
      if (value.is_string()) out.DataSprite.Insert(key, value.get<std::string>());
  // Every level a tower can reach needs a price (to leave it) and a stats row (to stand on it).
  for (const auto& [tower, element] : out.Data) {
    const int highest = 3 * element.rangeLevel;
    const std::string row = "row " + std::string(ToName(tower));
    const std::vector<int>* prices = out.DataLevel.Find(tower);
    if (prices && static_cast<int>(prices->size()) < highest)
      Report(problems, asset, row, "DataLevel",
             "has " + std::to_string(prices->size()) + " prices, needs " + std::to_string(highest) +
                 " (3 x rangeLevel)");
    if (const std::vector<std::string>* stats = out.DataStatsTower.Find(tower);
        stats && static_cast<int>(stats->size()) < highest + 1)
      Report(problems, asset, row, "DataStatsTower",
             "has " + std::to_string(stats->size()) + " rows, needs " + std::to_string(highest + 1) +
                 " (3 x rangeLevel + 1)");
  }
}

}  // namespace idlefort::tables
