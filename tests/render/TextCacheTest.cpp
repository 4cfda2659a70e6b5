// Text layout: a line of words takes the width its glyphs take when the line is drawn, so that nothing
// of its last word is cut off.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {

TEST(TextCacheTest, ALineOfWordsIsAsWideAsTheSameWordsDrawnWhole) {
  FontLibrary fonts;
  TextCache texts(nullptr, fonts);
  // The same words joined by no-break spaces are one word to the layout, measured whole.
  const std::string nbsp = "\xC2\xA0";
  for (const char* line : {"The store fills for 4 hours, even while", "Kho tích lũy trong 4 giờ, kể cả khi bạn"}) {
    std::string joined;
    for (const char* c = line; *c; ++c) joined += *c == ' ' ? nbsp : std::string(1, *c);
    for (const bool bold : {false, true}) {
      TextStyle style;
      style.pixelSize = 28;
      style.bold = bold;
      EXPECT_EQ(texts.Measure(line, style).x, texts.Measure(joined, style).x) << line << (bold ? " (bold)" : "");
    }
  }
}

}  // namespace
}  // namespace engine
