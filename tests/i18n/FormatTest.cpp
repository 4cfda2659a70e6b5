// "{0}"-style formatting of translated texts, and its refusal to crash on bad translations.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/i18n/Format.h"

namespace {

using engine::Format;

// Checks that the formatter fills numbered placeholders, applies digit patterns, and returns a
// malformed text unchanged with one warning. The warnings are remembered across calls in state
// that the tests share, so tests that count them reset it first. IsValidFormat is held to the same
// rules as Format: a text it rejects for one argument is a text Format shows raw.
TEST(Format, FillsPlaceholdersWithArgumentsOfEveryKind) {
  const std::string name = "Boss";
  EXPECT_EQ(Format("Wave {0}", 12), "Wave 12");
  EXPECT_EQ(Format("{1} before {0}, {1} again", "a", "b"), "b before a, b again");
  EXPECT_EQ(Format("{0} {1} {2} {3}", name, std::string_view("sv"), true, 7u), "Boss sv True 7");
  // Each number prints in the short form of its own type: 0.1f gives 0.1 and not the longer digits
  // of its double value.
  EXPECT_EQ(Format("x{0} / {1} / {2}", 2.5f, 0.1f, 1.0 / 3), "x2.5 / 0.1 / 0.3333333333333333");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
  EXPECT_EQ(Format("{{0}} is {0}", 1), "{0} is 1");
  EXPECT_EQ(Format("Sóng {0} – Tiếp tục", 3), "Sóng 3 – Tiếp tục");
}

// Zeros before the point set the least number of digits, so 123 is not cut by 00; zeros after it
// fix the decimals. 2.5 without decimals gives 2, and a string ignores the pattern.
TEST(Format, PatternsSetIntegerDigitsAndDecimals) {
  const struct {
    const char* text;
    engine::FormatArg arg;
    const char* out;
  } cases[] = {
      {"{0:00}:{0:00}", int64_t{7}, "07:07"},  {"{0:00}", int64_t{123}, "123"},
      {"{0:000}", int64_t{-7}, "-007"},        {"{0:0.00}", 2.5, "2.50"},
      {"{0:00.0}", 3.14159f, "03.1"},          {"{0:0.0}", int64_t{4}, "4.0"},
      {"{0:0}", 2.5, "2"},                     {"{0:0}", std::string("text"), "text"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::FormatArgs(c.text, {&c.arg, 1}), c.out) << c.text;
  }
}

TEST(Format, MalformedTextShowsRawAndLogsOncePerText) {
  engine::ResetMalformedFormatWarnings();
  const char* bad[] = {"Wave {0",    "Wave 0}", "{x} gold", "{} gold",   "{-1} gold",
                       "{1} of one", "{0:abc}", "{0:0.}",   "{0,5} pad", "{ 0} gold"};
  for (const char* text : bad) {
    // A new capture for each text, so the count of 1 covers both calls below: the first one logs,
    // the second stays quiet.
    engine::LogCapture log;
    EXPECT_EQ(Format(text, 5), text);
    EXPECT_EQ(Format(text, 5), text);
    EXPECT_EQ(log.Count("malformed"), 1) << text << "\n" << log.Text();
    EXPECT_FALSE(engine::IsValidFormat(text, 1)) << text;
  }
  EXPECT_TRUE(engine::IsValidFormat("{0} of {1}", 2));
  // The same text is valid or not depending on the argument count, since {1} needs a second
  // argument.
  EXPECT_FALSE(engine::IsValidFormat("{0} of {1}", 1));
}

// A stream of distinct malformed texts (a fuzzer's, or a broken table's) logs the first few and then
// only counts: what the formatter remembers stays bounded.
TEST(Format, MemoryOfMalformedTextsIsBounded) {
  engine::ResetMalformedFormatWarnings();
  engine::LogCapture log;
  constexpr int kTexts = 5000;
  const std::string padding(1000, 'x');
  for (int i = 0; i < kTexts; ++i) {
    // The number makes each text distinct, so none is passed over as a repeat.
    const std::string text = "Wave {" + std::to_string(i) + padding;  // unclosed brace
    EXPECT_EQ(Format(text, 1), text);
  }
  EXPECT_EQ(log.Count("malformed text \""), static_cast<int>(engine::kMaxWarnedFormats));
  EXPECT_EQ(log.Count("further ones are counted"), 1);
  // Each text is over 1000 characters long, so an average below 400 per line is possible only if
  // the lines are shortened.
  EXPECT_LT(log.Text().size(), engine::kMaxWarnedFormats * 400) << "a line shows the start of a long text";
  const engine::FormatWarnings w = engine::MalformedFormatWarnings();
  EXPECT_EQ(w.logged, engine::kMaxWarnedFormats);
  EXPECT_EQ(w.unlogged, kTexts - engine::kMaxWarnedFormats);

  // A text logged before the limit stays quiet; a good text is not counted.
  Format("Wave {0" + padding, 1);
  Format("Wave {0}", 1);
  // The first text repeats the one from i = 0, which is among those already logged, so the count
  // stays at 5000 less the limit.
  EXPECT_EQ(engine::MalformedFormatWarnings().unlogged, kTexts - engine::kMaxWarnedFormats);
  engine::ResetMalformedFormatWarnings();
}

}  // namespace
