/*
 * Converts the progress records to JSON text and back. Each pair of methods shares its member
 * names, so renaming a member on one side alone would make its stored values read as absent.
 * Reading runs a lambda that checks members one after another, and a rejected one is reported
 * without stopping those after it.
 */
#include "data/PlayerRecords.h"

#include "core/JsonFields.h"
#include "data/RecordFields.h"

namespace idlefort {
namespace {

using jsonio::FieldReader;
using jsonio::Json;

// Converter that EnumMapToJson applies to the levels of both maps.
Json IntValue(int v) { return Json(v); }

}  // namespace

std::string InfoPlayer::ToJson() const {
  Json j = Json::object();
  j["player"] = jsonio::EnumMapToJson(player, IntValue);
  return j.dump();
}

bool InfoPlayer::FromJson(std::string_view text, std::string& error) {
  return jsonio::ReadRecord(text, "InfoPlayer", *this, error, [](FieldReader& r, InfoPlayer& m) {
    // With {"Attack":5,"Attack_Range":-1} Attack becomes 5, while the other is reported as
    // "player.Attack_Range" and keeps what it held.
    records::EnumMapIn(r, "player", m.player, jsonio::AsInt, 0, kMaxStoredLevel);
  });
}

std::string LabPlayer::ToJson() const {
  Json j = Json::object();
  j["player"] = jsonio::EnumMapToJson(player, IntValue);
  return j.dump();
}

bool LabPlayer::FromJson(std::string_view text, std::string& error) {
  return jsonio::ReadRecord(text, "LabPlayer", *this, error, [](FieldReader& r, LabPlayer& m) {
    records::EnumMapIn(r, "player", m.player, jsonio::AsInt, 0, kMaxStoredLevel);
  });
}

std::string SlotLabElement::ToJson() const {
  Json j = Json::object();
  j["status"] = status;
  j["nameStats"] = nameStats;
  j["time"] = time;
  j["sumTime"] = jsonio::FloatValue(sumTime);
  j["indexState"] = indexState;
  j["nowState"] = jsonio::FloatValue(nowState);
  j["nextState"] = jsonio::FloatValue(nextState);
  j["percent"] = percent;
  return j.dump();
}

bool SlotLabElement::FromJson(std::string_view text, std::string& error) {
  return jsonio::ReadRecord(text, "SlotLabElement", *this, error, [](FieldReader& r, SlotLabElement& m) {
    r.Int("status", m.status, 0, 2);
    r.String("nameStats", m.nameStats);
    // Needs the 64-bit reader: the ceiling 253,402,300,799 is far beyond a 32-bit int.
    records::Int64In(r, "time", m.time, 0, kMaxStoredTime);
    records::FloatIn(r, "sumTime", m.sumTime, 0, kMaxResearchSeconds);
    // The range starts at -1 because that value marks a slot with no lab row.
    r.Int("indexState", m.indexState, -1, EnumCount<StatsLab> - 1);
    r.Float("nowState", m.nowState);
    r.Float("nextState", m.nextState);
    r.Int("percent", m.percent);
  });
}

std::string ZoneReward::ToJson() const {
  Json j = Json::object();
  j["timesPlayer"] = timesPlayer;
  j["bestPlayer"] = bestPlayer;
  return j.dump();
}

bool ZoneReward::FromJson(std::string_view text, std::string& error) {
  return jsonio::ReadRecord(text, "ZoneReward", *this, error, [](FieldReader& r, ZoneReward& m) {
    // Only a lower bound is set: 0 is a valid count, -1 is reported.
    r.Int("timesPlayer", m.timesPlayer, 0);
    r.Int("bestPlayer", m.bestPlayer, 0);
  });
}

}  // namespace idlefort
