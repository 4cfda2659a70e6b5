/*
 * Turns one equipped item into compact JSON and back, member by member, so both methods must agree
 * on every member name. A member that fails its check does not stop the later ones from being
 * read.
 */
#include "data/PlayerGacha.h"

#include "core/JsonFields.h"
#include "data/RecordFields.h"

namespace idlefort {

std::string PlayerGacha::ToJson() const {
  jsonio::Json j = jsonio::Json::object();
  j["indexRarity"] = indexRarity;
  j["isGacha"] = isGacha;
  j["indexItem"] = indexItem;
  j["indexSpriteItem"] = indexSpriteItem;
  j["nameItem"] = nameItem;
  j["baseStats"] = ToNumber(baseStats);
  j["statsBase"] = jsonio::FloatValue(statsBase);
  j["statsItem"] = jsonio::EnumMapToJson(statsItem, jsonio::FloatValue);
  return j.dump();
}

bool PlayerGacha::FromJson(std::string_view text, std::string& error) {
  return jsonio::ReadRecord(text, "PlayerGacha", *this, error, [](jsonio::FieldReader& r, PlayerGacha& m) {
    r.Int("indexRarity", m.indexRarity, 0, kRarityCount - 1);
    r.Bool("isGacha", m.isGacha);
    // Both bounds are accepted values, so the eleven slots give 10 as the last index.
    r.Int("indexItem", m.indexItem, 0, kEquipmentSlotCount - 1);
    r.Int("indexSpriteItem", m.indexSpriteItem, 0, 4);
    r.String("nameItem", m.nameItem);
    r.Enum("baseStats", m.baseStats);
    records::FloatIn(r, "statsBase", m.statsBase, 0, kMaxEquipmentPercent);
    // The lower bound is written 0.0f because the template deduces one value type from the map and
    // both bounds; a plain 0 would not compile.
    records::EnumMapIn(r, "statsItem", m.statsItem, jsonio::AsFloat, 0.0f, kMaxEquipmentPercent);
  });
}

}  // namespace idlefort
