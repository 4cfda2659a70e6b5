// Scenario files: every shipped example reads, and a broken one is refused with a message naming the
// file, the key and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/TestPrefStore.h"
#include "engine/services/standin/Scenario.h"

namespace idlefort::test {
namespace {

using engine::services::Scenario;

// Runs the scenario reader over the shipped examples, over broken texts and over files written to
// a temporary folder. Load reads a path and Parse takes text with a name to use in messages; both
// give back a result that tests false on failure and put the reason in the error string. The last
// tests cover how values from a separate file, inline values and per-call entries combine.
TEST(Scenario, EveryShippedExampleReads) {
  const auto dir = std::filesystem::path(IDLEFORT_SOURCE_DIR) / "docs" / "examples";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // rfind with position 0 can match only at the start, so this keeps names that begin with
    // "services-" and end in ".json".
    if (entry.path().extension() != ".json" || entry.path().filename().string().rfind("services-", 0) != 0) continue;
    std::string error;
    EXPECT_TRUE(Scenario::Load(entry.path(), error)) << error;
    ++read;
  }
  // Without a minimum, a folder with no matching files would pass without reading anything.
  EXPECT_GE(read, 3);
}

TEST(Scenario, ABrokenScenarioNamesTheKeyAndTheProblem) {
  struct Case {
    const char* json;
    const char* message;
  };
  // The messages are beginnings only; several stop partway through the list of known keys, so that
  // adding a key at the end does not break a row. List positions count from 0: calls[1] is the
  // second entry.
  const Case cases[] = {
      {R"({"rewarded": {"length": 5)", "s.json: not JSON"},
      {R"([1, 2])", "s.json: needs an object"},
      {R"({"rewards": {}})", "s.json: rewards: unknown key (known: consent, mediation, rewarded"},
      {R"({"rewarded": {"lenght": 5}})", "s.json: rewarded.lenght: unknown key (known: ready, delay, show, length"},
      {R"({"rewarded": {"length": -1}})", "s.json: rewarded.length: needs seconds (a number >= 0)"},
      {R"({"rewarded": {"length": "5"}})", "s.json: rewarded.length: needs seconds"},
      {R"({"rewarded": {"reward": "later"}})", "s.json: rewarded.reward: needs one of \"at_end\", \"after_close\", \"none\", not \"later\""},
      {R"({"rewarded": {"close_at": true}})", "s.json: rewarded.close_at: needs seconds (>= 0), \"end\" or \"player\""},
      {R"({"rewarded": {"calls": [{"length": 1}, {"reward_delay": "x"}]}})", "s.json: rewarded.calls[1].reward_delay: needs seconds"},
      {R"({"interstitial": {"load_fail": 1.5}})", "s.json: interstitial.load_fail: needs a whole number >= 0"},
      {R"({"interstitial": {"reward": "none"}})", "s.json: interstitial.reward: unknown key"},
      {R"({"consent": {"outcome": "maybe"}})", "s.json: consent.outcome: needs one of \"not_required\", \"form\""},
      {R"({"internet": {"changes": [{"at": 5}]}})", "s.json: internet.changes[0]: needs \"at\" and \"on\""},
      {R"({"internet": {"changes": {"at": 5}}})", "s.json: internet.changes: needs a list"},
      {R"({"clock": {"jumps": [{"at": 1, "hours": "x"}]}})", "s.json: clock.jumps[0].hours: needs a number"},
      {R"({"remote_config": {"values": {"a": [1]}}})", "s.json: remote_config.values.a: needs a text"},
      {R"({"remote_config": {"values_file": "missing.json"}})", "s.json: remote_config.values_file: "},
      {R"({"app_open": {"loads": [{"load": "slow"}]}})", "s.json: app_open.loads[0].load: needs one of \"ok\", \"error\""},
      {R"({"review": {"request": "maybe"}})", "s.json: review.request: needs one of \"ok\", \"error\", \"never\""},
      {R"({"review": {"sheet": "manual"}})", "s.json: review.sheet: needs one of \"auto\", \"player\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(Scenario::Parse(c.json, "s.json", ".", error));
    // Passes only if the error starts with the expected text; a match further along gives npos.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
}

TEST(Scenario, ValuesComeFromAFileBesideTheScenarioAndPerCallEntriesKeepTheSectionsValues) {
  TempFolder folder;
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // Load reads it. The true and 0.5 are written without quotes on purpose: they must come back as
  // the texts "true" and "0.5".
  std::ofstream(folder.Path() / "values.json") << R"({"time_wait_ads": "4", "acitve_adquanlity": true, "min_value_revenue": 0.5})";
  std::ofstream(folder.Path() / "s.json") << R"({"remote_config": {"values_file": "values.json", "values": {"extra": "x"}},
      "rewarded": {"length": 6, "calls": [{"reward": "none"}, {"show": "fail"}]}})";
  std::string error;
  auto s = Scenario::Load(folder.Path() / "s.json", error);
  // The result is dereferenced below, so a failed load has to end the test here.
  ASSERT_TRUE(s) << error;
  // Three entries come from the file and "extra" from the inline values, so the two sources are
  // merged.
  const std::map<std::string, std::string> values{
      {"acitve_adquanlity", "true"}, {"extra", "x"}, {"min_value_revenue", "0.5"}, {"time_wait_ads", "4"}};
  EXPECT_EQ(s->remoteConfig.values, values);
  using R = engine::services::ScriptedAd::Reward;
  // The first entry sets only the reward; its length of 6 comes from the section.
  EXPECT_EQ(s->rewarded.shows.ForCall(0).reward, R::None);
  EXPECT_EQ(s->rewarded.shows.ForCall(0).length, 6);
  EXPECT_TRUE(s->rewarded.shows.ForCall(1).showFails);
  // The list has entries for calls 0 and 1. Call 2 is past its end and falls back to the section:
  // reward at the end and no failure, so the failure of call 1 does not carry over.
  EXPECT_EQ(s->rewarded.shows.ForCall(2).reward, R::AtEnd);
  EXPECT_FALSE(s->rewarded.shows.ForCall(2).showFails);
}

TEST(Scenario, AFileThatCannotBeReadIsNamed) {
  std::string error;
  EXPECT_FALSE(Scenario::Load("/nonexistent/services.json", error));
  EXPECT_EQ(error, "/nonexistent/services.json: cannot be read");
}

}  // namespace
}  // namespace idlefort::test
