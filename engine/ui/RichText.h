#pragma once
// The rich-text markup of the game's texts and data tables: <color=#RRGGBB>…</color> (also #RRGGBBAA
// and the usual colour names: red, green, blue, white, black, yellow, orange, purple, ...) and <b>…</b>.
// Tags nest. Markup that does not form a well-nested pair — an unknown tag, a bad colour value, an
// opening tag never closed, a closing tag with no opening — is not markup: it is shown as written, so a
// typo in a table is visible instead of swallowing text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
  std::string text;
  bool hasColor = false;  // false: the text's own colour
  Color color;
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

// The runs of the text, in order; neighbours with the same style are merged; never an empty run.
std::vector<TextRun> ParseRichText(std::string_view text);
// The text as shown, without its markup.
std::string StripRichText(std::string_view text);
// "#RRGGBB" or "#RRGGBBAA" (hex digits in either case), or a colour name. False leaves `out` alone.
bool ParseColorValue(std::string_view value, Color& out);

}  // namespace engine
