// The simulator's skill switch: skills are cast only when asked (by the option or the profile), and a
// run without them reports no casts at all.
#include <gtest/gtest.h>

#include <fstream>

#include "battle/BattleSimulator.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

// Each case pairs a profile file with a value of the option and runs the simulator once with the
// same zone, length, speed and seed, so only those two inputs can change the outcome. The JSON
// text shows whether skills were asked for, the cast count whether they were used. Afterwards a
// profile text with a string in place of the boolean must be refused with an error that names the
// key.
TEST(SimSkills, CastWhenAskedByTheOptionOrTheProfile) {
  test::TempFolder folder;
  const auto write = [&](const char* name, const char* json) {
    const auto path = folder.Path() / name;
    std::ofstream(path) << json;
    return path.string();
  };
  const std::string twoStars = write("two.json", R"({"tower": 6, "star": 2, "stats": {"Attack": 5}})");
  const std::string asked = write("asked.json", R"({"tower": 6, "star": 2, "stats": {"Attack": 5}, "skills": true})");
  const std::string oneStar = write("one.json", R"({"tower": 6, "star": 1, "skills": true})");
  const struct {
    std::string profile;
    bool option;
    bool casts;
  } cases[] = {{twoStars, false, false}, {twoStars, true, true}, {asked, false, true}, {oneStar, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile + (c.option ? " --skills" : ""));
    SimOptions o;
    o.zone = 1;
    o.seconds = 150;
    o.speed = 2;
    o.seed = 4;
    o.profile = c.profile;
    o.skills = c.option;
    std::string error;
    auto r = RunSimulation(o, error);
    ASSERT_TRUE(r) << error;
    // Asking and casting are separate: the one-star profile asks, so its JSON has the casts key,
    // yet its count must not exceed 0. The two-star profile without the option has no such key.
    const bool used = c.option || c.profile == asked || c.profile == oneStar;
    EXPECT_EQ(r->ToJson().find("\"casts\"") != std::string::npos, used) << r->ToJson();
    if (c.casts) EXPECT_GE(r->casts, 2) << "ready about once a real minute, at the first tick at first";
    else EXPECT_LE(r->casts, 0);
  }
  SimProfile p;
  std::string error;
  EXPECT_FALSE(ReadSimProfile(R"({"skills": "yes"})", p, error));
  EXPECT_NE(error.find("skills"), std::string::npos) << error;
}

}  // namespace
}  // namespace idlefort
