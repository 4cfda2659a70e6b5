// The simulator's profile of levels: any JSON a designer may write is read or refused with the member
// named, never a crash and never minutes of work.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/BattleSimulator.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

// Reads one text that fills every section and checks where each value lands. The ASSERT ends the
// test with the reader's message if the text is refused, so the checks below never look at a
// half-read profile.
TEST(SimProfile, ReadsEveryMember) {
  SimProfile p;
  std::string error;
  ASSERT_TRUE(ReadSimProfile(R"({"stats": {"Attack": 30, "Health": 100000}, "lab": {"Game_Speed": 2},
      "equipment": {"Attack": 25.5}, "panels": {"attack": 1, "sp": 3}, "tower": 10, "star": 2,
      "towerLevel": 7})", p, error)) << error;
  EXPECT_EQ(p.stats[GameStats::Attack], 30);
  EXPECT_EQ(p.stats[GameStats::Health], 100000);
  EXPECT_EQ(p.lab[StatsLab::Game_Speed], 2);
  // 25.5 has an exact binary form, so comparing the floats for equality is sound here.
  EXPECT_EQ(p.equipment[GameStats::Attack], 25.5f);
  // Panels are named in the text but stored by index: "attack" is slot 0 and "sp" is slot 3.
  EXPECT_EQ(p.panels[0], 1);
  EXPECT_EQ(p.panels[3], 3);
  EXPECT_EQ(p.tower, 10);
  EXPECT_EQ(p.star, 2);
  EXPECT_EQ(p.towerLevel, 7);
  // Every member is optional, so an empty object is accepted.
  EXPECT_TRUE(ReadSimProfile("{}", p, error)) << error;
}

// Each text is refused with a message naming the member in the way.
TEST(SimProfile, WrongShapesAndValuesNameTheMember) {
  const struct {
    // `member` is the path the message must contain: dotted for entries of stats, lab and
    // equipment, the bare key for entries of panels.
    const char* json;
    const char* member;
  } cases[] = {
      {R"({"equipment": 1})", "equipment"},
      {R"({"equipment": {"Attack": "x"}})", "equipment.Attack"},
      {R"({"equipment": {"Attack": -1}})", "equipment.Attack"},
      {R"({"equipment": {"Attack": 1e30}})", "equipment.Attack"},
      {R"({"panels": [1]})", "panels"},
      {R"({"panels": {"attack": "one"}})", "attack"},
      {R"({"panels": {"attack": 2000000000}})", "attack"},
      {R"({"panels": {"armour": 1}})", "armour"},
      {R"({"tower": "x"})", "tower"},
      {R"({"tower": 11})", "tower"},
      {R"({"tower": -1})", "tower"},
      {R"({"star": 1.5})", "star"},
      {R"({"towerLevel": 2000000000})", "towerLevel"},
      {R"({"stats": [1]})", "stats"},
      {R"({"stats": {"Attack": 2000000000}})", "stats.Attack"},
      {R"({"stats": {"Attack": -3}})", "stats.Attack"},
      {R"({"stats": {"Atack": 3}})", "stats.Atack"},
      {R"({"stats": {"Attack": null}})", "stats.Attack"},
      {R"({"lab": {"Game_Speed": 1e10}})", "lab.Game_Speed"},
      {R"({"lab": "fast"})", "lab"},
      {R"({"stat": {"Attack": 3}})", "stat"},
  };
  for (const auto& c : cases) {
    SimProfile p;
    std::string error;
    EXPECT_FALSE(ReadSimProfile(c.json, p, error)) << c.json;
    // The colon pins the end of the name: for "equipment", a message about "equipment.Attack:"
    // does not match. Text before the name is allowed, as this is a substring search.
    EXPECT_NE(error.find(std::string(c.member) + ":"), std::string::npos) << c.json << "\n" << error;
  }
  // Valid JSON that is not an object, cut-off JSON and empty text have no member to name, so only
  // a non-empty message is required.
  for (const char* json : {"[1]", "3", "{", "null", ""}) {
    SimProfile p;
    std::string error;
    EXPECT_FALSE(ReadSimProfile(json, p, error)) << json;
    EXPECT_FALSE(error.empty()) << json;
  }
}

// The command exits with 1, naming the file and the member, before any battle runs.
TEST(SimProfile, ABadProfileStopsTheRunWithExitOne) {
  test::TempFolder folder;
  const auto file = folder.Path() / "levels.json";
  for (const char* json : {R"({"equipment": 1})", R"({"panels": {"attack": 2000000000}})", R"({"tower": "x"})"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // SimMain reads it. Opening truncates, so each text replaces the last.
    std::ofstream(file) << json;
    SimOptions o;
    o.profile = file.string();
    o.seconds = 60;
    std::ostringstream out, err;
    EXPECT_EQ(SimMain(o, out, err), 1) << json;
    EXPECT_NE(err.str().find(file.string()), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty()) << json;
  }
  SimOptions o;
  // The path exists but cannot be read as a profile, which has its own message.
  o.profile = folder.Path().string();  // a folder
  std::ostringstream out, err;
  EXPECT_EQ(SimMain(o, out, err), 1);
  EXPECT_NE(err.str().find("not a file"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace idlefort
