// The rich-text markup of the data tables: colours, bold, nesting, and malformed markup shown as
// written.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

struct Expected {
  std::string text;
  bool hasColor;
  unsigned rgb;
  bool bold;
};

void ExpectRuns(std::string_view markup, const std::vector<Expected>& want) {
  SCOPED_TRACE(std::string(markup));
  const auto runs = ParseRichText(markup);
  ASSERT_EQ(runs.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(runs[i].text, want[i].text);
    EXPECT_EQ(runs[i].hasColor, want[i].hasColor);
    if (want[i].hasColor) {
      EXPECT_EQ(runs[i].color, Color::Hex(want[i].rgb));
    }
    EXPECT_EQ(runs[i].bold, want[i].bold);
  }
}

TEST(RichText, WellFormedMarkupGivesStyledRuns) {
  ExpectRuns("<color=#FF0000>Ultimade</color>", {{"Ultimade", true, 0xff0000, false}});
  ExpectRuns("<color=#b1c7d3>Common</color>", {{"Common", true, 0xb1c7d3, false}});  // lower-case hex
  ExpectRuns("Gold <color=#FFE599>+25%</color> now", {{"Gold ", false, 0, false}, {"+25%", true, 0xffe599, false},
                                                      {" now", false, 0, false}});
  ExpectRuns("<color=red>a<color=#00FF00>b</color>c</color>", {{"a", true, 0xff0000, false}, {"b", true, 0x00ff00, false},
                                                              {"c", true, 0xff0000, false}});
  ExpectRuns("<b>Sóng</b> 12", {{"Sóng", false, 0, true}, {" 12", false, 0, false}});
  ExpectRuns("", {});
  // Alpha in the colour value.
  const auto runs = ParseRichText("<color=#FF000080>x</color>");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(runs[0].color.a, 128 / 255.0f, 1e-6f);
}

TEST(RichText, MalformedMarkupIsShownAsWritten) {
  const struct {
    const char* markup;
    const char* shown;
  } cases[] = {
      {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},     // bad hex: neither tag is markup
      {"<color=#FF00>x</color>", "<color=#FF00>x</color>"},         // wrong length
      {"<color=#FF0000>open", "<color=#FF0000>open"},               // never closed
      {"x</color>", "x</color>"},                                   // closed, never opened
      {"a < b and c > d", "a < b and c > d"},
      {"<size=40>big</size>", "<size=40>big</size>"},               // not this markup
      {"<color=#FF0000>unclosed <", "<color=#FF0000>unclosed <"},
      {"<b><color=red>x</b></color>", "<b>x</b>"},                  // crossed: the inner pair stays
      {"<<color=#00FF00>>x</color>", "<>x"},                     // a stray "<" before a real pair
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(StripRichText(c.markup), c.shown);
  }
  // Only the pairs that match take effect.
  ExpectRuns("<b><color=red>x</b></color>", {{"<b>", false, 0, false}, {"x</b>", true, 0xff0000, false}});
}

}  // namespace
}  // namespace engine
