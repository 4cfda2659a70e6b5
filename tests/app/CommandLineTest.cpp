// The command line of the game and of `idlefort sim`: every numeric option refuses what is not a
// number in its range, with one message naming the option and the word given.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/TestPrefStore.h"

namespace idlefort::app {
namespace {

// Checks both command-line parsers by handing them word lists and looking at the result they
// return: an error text beside the parsed options. Refused input is mostly matched by a piece of
// the message, so a Refusal pairs the words with the part that must appear in it. Accepted input
// is recognised by an empty error, and its options are then compared field by field. Options known
// to both parsers, such as --seed and --data-dir, are tried on each one separately.
struct Refusal {
  std::vector<std::string> args;
  std::string message;  // part of the error
};

// Many of these words get past a lenient reader: strtod accepts "nan", "inf" and "0x10", skips the
// blank in " 1" and stops quietly at the x of "1x", while 1e999 overflows a double. A word added
// here must be bad for every option in both loops, so "2.5" would not do: --seconds takes it.
const std::vector<std::string> kBadNumbers = {"nan", "-nan", "inf", "-inf", "infinity", "x", "", "1x", " 1",
                                              "1e999", "0x10"};

TEST(CommandLine, EveryNumericOptionRefusesWordsThatAreNotNumbersInRange) {
  for (const char* option : {"--frames", "--scene", "--seed", "--until-wave"}) {
    for (const std::string& word : kBadNumbers) {
      const ParseResult r = ParseCommandLine({option, word});
      EXPECT_NE(r.error.find(std::string(option) + " needs"), std::string::npos)
          << option << " " << word << ": " << r.error;
      // The quotes matter for the empty word: the search is then for '' in the message, whereas a
      // search for an empty string would succeed on any message.
      EXPECT_NE(r.error.find("'" + word + "'"), std::string::npos) << r.error;
    }
  }
  for (const char* option : {"--zone", "--seconds", "--speed", "--seed"}) {
    for (const std::string& word : kBadNumbers) {
      const SimParseResult r = ParseSimCommandLine({option, word});
      EXPECT_NE(r.error.find(std::string(option) + " needs"), std::string::npos)
          << option << " " << word << ": " << r.error;
      EXPECT_NE(r.error.find("'" + word + "'"), std::string::npos) << r.error;
    }
  }
}

TEST(CommandLine, RangesOfTheNumericOptions) {
  // 18446744073709551616 is 2^64, one more than a uint64_t can hold, so a reader that wraps around
  // would turn it into seed 0 instead of refusing it.
  const Refusal game[] = {
      {{"--frames", "-1"}, "--frames needs"},      {{"--frames", "100000001"}, "--frames needs"},
      {{"--scene", "-2"}, "--scene needs"},        {{"--until-wave", "0"}, "--until-wave needs"},
      {{"--seed", "-1"}, "--seed needs"},          {{"--seed", "18446744073709551616"}, "--seed needs"},
      {{"--frames"}, "--frames needs a value"},    {{"--bogus"}, "unknown option '--bogus'"},
      {{"--headless"}, "--headless needs --frames"},
  };
  for (const Refusal& c : game) {
    const ParseResult r = ParseCommandLine(c.args);
    // A failure prints args[0], so each row needs at least one argument.
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.args[0] << ": " << r.error;
  }
  // Zones 0 and 10 lie just outside the two ends of 1 to 9. "1e9" is a well-formed number, so for
  // --seconds it is the range that refuses it and not the spelling.
  const Refusal sim[] = {
      {{"--zone", "0"}, "--zone needs a zone number from 1 to 9, not '0'"},
      {{"--zone", "10"}, "--zone needs"},
      {{"--seconds", "-1"}, "--seconds needs"},
      {{"--seconds", "0"}, "--seconds needs"},
      {{"--seconds", "1e9"}, "--seconds needs"},
      {{"--speed", "0"}, "--speed needs"},
      {{"--speed", "-2"}, "--speed needs"},
      {{"--speed", "5000"}, "--speed needs"},
      {{"--zone"}, "--zone needs a value"},
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
  };
  for (const Refusal& c : sim) {
    const SimParseResult r = ParseSimCommandLine(c.args);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.args[0] << ": " << r.error;
  }
}

TEST(CommandLine, GoodWordsAreRead) {
  const ParseResult game = ParseCommandLine({"--headless", "--frames", "600", "--scene", "0", "--seed",
                                             "18446744073709551615", "--until-wave", "5"});
  // Stops here on an error, since the options of a failed parse say nothing about how good words
  // are read.
  ASSERT_EQ(game.error, "");
  EXPECT_EQ(game.options.frames, 600);
  EXPECT_EQ(game.options.scene, 0);
  // All 64 bits set is 18446744073709551615, the largest seed. Reading it through a signed integer
  // or a double would not give this exact value back.
  EXPECT_EQ(game.options.seed, ~uint64_t{0});
  EXPECT_EQ(game.options.untilWave, 5);
  const SimParseResult sim =
      ParseSimCommandLine({"--zone", "9", "--seconds", "2.5", "--speed", "1e1", "--seed", "3", "--csv", "w.csv", "--skills"});
  ASSERT_EQ(sim.error, "");
  EXPECT_TRUE(sim.options.skills);
  // --skills takes no value; leaving it out is what keeps the flag off.
  EXPECT_FALSE(ParseSimCommandLine({"--zone", "1"}).options.skills);
  EXPECT_EQ(sim.options.zone, 9);
  EXPECT_DOUBLE_EQ(sim.options.seconds, 2.5);
  // "1e1" shows that exponents are allowed as long as the value is in range; 10 is exact in a
  // float, so plain equality is enough.
  EXPECT_EQ(sim.options.speed, 10.0f);
  EXPECT_EQ(sim.options.seed, 3u);
  EXPECT_EQ(sim.options.csv, "w.csv");
}

// SQLite would only say "unable to open database file".
TEST(CommandLine, ADataFolderThatIsAFileIsNamed) {
  test::TempFolder folder;
  const std::string file = (folder.Path() / "save").string();
  // The temporary stream is closed at the end of this statement, so the file is on disk before the
  // parsers look at it.
  std::ofstream(file) << "not a folder";
  EXPECT_EQ(ParseCommandLine({"--data-dir", file}).error, "--data-dir " + file + " is a file, not a folder");
  EXPECT_EQ(ParseSimCommandLine({"--data-dir", file}).error, "--data-dir " + file + " is a file, not a folder");
  // A folder that does not exist yet is accepted just like an existing one in the next check.
  EXPECT_EQ(ParseCommandLine({"--data-dir", (folder.Path() / "new").string()}).error, "");
  EXPECT_EQ(ParseCommandLine({"--data-dir", folder.Path().string()}).error, "");
}

TEST(CommandLine, TheSimulatorsBuyingPolicyIsReadByNameAndAnUnknownOneIsRefused) {
  const std::pair<const char*, BuyPolicy> known[] = {{"none", BuyPolicy::None}, {"cheapest", BuyPolicy::Cheapest},
                                                     {"attack-first", BuyPolicy::AttackFirst}, {"balanced", BuyPolicy::Balanced}};
  for (auto [name, policy] : known) {
    const SimParseResult r = ParseSimCommandLine({"--buy", name});
    // Leaves the test at the first refused name, because the policy would then be the default and
    // the comparison would mislead for "balanced".
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.buy, policy);
  }
  // With no --buy at all the policy is Balanced, so the "balanced" row above cannot by itself tell
  // a name that was read from one that was ignored.
  EXPECT_EQ(ParseSimCommandLine({}).options.buy, BuyPolicy::Balanced);
  const SimParseResult bad = ParseSimCommandLine({"--buy", "greedy"});
  EXPECT_NE(bad.error.find("'greedy'"), std::string::npos) << bad.error;
  EXPECT_FALSE(ParseSimCommandLine({"--buy"}).error.empty());
}

}  // namespace
}  // namespace idlefort::app
