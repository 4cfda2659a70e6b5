/*
 * Splits marked-up text into runs of uniform colour and weight. ParseRichText works in three
 * passes: it cuts the source into literal stretches and possible tags, pairs the tags, then emits
 * runs using the styles in force. Tokens hold byte positions in the source, so a tag that finds no
 * partner can still be shown exactly as it was written. StripRichText reuses the same parse and
 * keeps only the text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {
namespace {

enum class TagKind { ColorOpen, ColorClose, BoldOpen, BoldClose };

// Covers the half-open byte range from begin up to, but not including, end. The colour is filled
// in for colour-opening tags only.
struct Token {
  size_t begin = 0, end = 0;  // the bytes of the source it covers
  bool isTag = false;
  TagKind kind{};
  Color color;
  bool literal = true;  // tags become markup only when paired

  static Token Span(size_t b, size_t e, bool tag) {
    Token t;
    t.begin = b;
    t.end = e;
    t.isTag = tag;
    return t;
  }
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // The size check must come first, since std::equal reads as many characters from b as a holds.
  // The casts matter because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The tag starting at text[pos] == '<', if it is one this markup knows.
std::optional<Token> ReadTag(std::string_view text, size_t pos) {
  // Without a closing bracket there is no tag, and the caller keeps the '<' as text.
  const size_t close = text.find('>', pos + 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view body = text.substr(pos + 1, close - pos - 1);
  Token t = Token::Span(pos, close + 1, true);
  if (EqualsNoCase(body, "/color")) {
    t.kind = TagKind::ColorClose;
  } else if (EqualsNoCase(body, "b")) {
    t.kind = TagKind::BoldOpen;
  } else if (EqualsNoCase(body, "/b")) {
    t.kind = TagKind::BoldClose;
  } else if (body.size() > 6 && EqualsNoCase(body.substr(0, 6), "color=")) {
    std::string_view value = body.substr(6);
    // Quotes are removed only as a matching pair, so a value with a quote on one side keeps it and
    // fails to parse as a colour.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    // An unknown colour makes the whole tag ordinary text.
    if (!ParseColorValue(value, t.color)) return std::nullopt;
    t.kind = TagKind::ColorOpen;
  } else {
    return std::nullopt;
  }
  return t;
}

}  // namespace

// Accepts a hash with six or eight hex digits, or one of the names below in any letter case. On
// failure it returns false and leaves out unchanged.
bool ParseColorValue(std::string_view v, Color& out) {
  if (!v.empty() && v[0] == '#') {
    const std::string_view hex = v.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#ff8000" becomes red 1, green
    // 128/255, blue 0, alpha 1.
    unsigned bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
      const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) return false;
      bytes[i / 2] = static_cast<unsigned>(hi * 16 + lo);
    }
    out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    return true;
  }
  static constexpr struct {
    std::string_view name;
    unsigned rgb;
  } kNames[] = {{"black", 0x000000}, {"white", 0xffffff}, {"red", 0xff0000},    {"green", 0x008000},
                {"lime", 0x00ff00},  {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500},
                {"purple", 0x800080}, {"magenta", 0xff00ff}, {"cyan", 0x00ffff}, {"grey", 0x808080},
                {"gray", 0x808080},  {"brown", 0xa52a2a}, {"silver", 0xc0c0c0}, {"teal", 0x008080},
                {"navy", 0x000080},  {"maroon", 0x800000}, {"olive", 0x808000}};
  for (const auto& n : kNames) {
    if (EqualsNoCase(v, n.name)) {
      out = Color::Hex(n.rgb);
      return true;
    }
  }
  return false;
}

// Empty input gives no runs. Joined in order, the runs hold the source less its paired tags.
std::vector<TextRun> ParseRichText(std::string_view text) {
  // Pass 1: cut the text into literal stretches and candidate tags.
  std::vector<Token> tokens;
  size_t pos = 0, literalStart = 0;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    if (auto tag = ReadTag(text, pos)) {
      if (pos > literalStart) tokens.push_back(Token::Span(literalStart, pos, false));
      tokens.push_back(*tag);
      pos = literalStart = tag->end;
    } else {
      // Moves on by one character only, because a real tag may start inside the rejected stretch:
      // in "<<b>" the first '<' is text and the second opens a tag.
      ++pos;
    }
  }
  if (literalStart < text.size()) tokens.push_back(Token::Span(literalStart, text.size(), false));

  // Pass 2: pair tags with a stack; a closing tag must close the innermost open one.
  std::vector<size_t> open;
  // The stack holds token indices of opening tags still waiting for a partner. Tags begin as
  // literal, and both ends of a pair are switched to markup together.
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (!t.isTag) continue;
    if (t.kind == TagKind::ColorOpen || t.kind == TagKind::BoldOpen) {
      open.push_back(i);
      continue;
    }
    const TagKind opener = t.kind == TagKind::ColorClose ? TagKind::ColorOpen : TagKind::BoldOpen;
    if (!open.empty() && tokens[open.back()].kind == opener) {
      tokens[open.back()].literal = false;
      t.literal = false;
      open.pop_back();
    }
  }
  // A closing tag that does not close the innermost open one stays literal, and so do opening tags
  // left on the stack: "<b><color=red>x</b></color>" shows "<b>" and a red "x</b>".

  // Pass 3: the runs, with a style stack.
  std::vector<TextRun> runs;
  std::vector<const Token*> styles;
  auto append = [&](std::string_view s) {
    if (s.empty()) return;
    TextRun style;
    // Goes from the outermost style inwards, so the innermost colour replaces the others, while
    // bold from any level applies.
    for (const Token* st : styles) {
      if (st->kind == TagKind::ColorOpen) {
        style.hasColor = true;
        style.color = st->color;
      } else {
        style.bold = true;
      }
    }
    // Joins text to the previous run when the look is the same, so "a<b></b>c" gives the single
    // run "ac". Colours are compared only when both runs have one.
    if (!runs.empty() && runs.back().hasColor == style.hasColor && runs.back().bold == style.bold &&
        (!style.hasColor || runs.back().color == style.color)) {
      runs.back().text.append(s);
    } else {
      style.text = std::string(s);
      runs.push_back(std::move(style));
    }
  };
  for (const Token& t : tokens) {
    const std::string_view src = text.substr(t.begin, t.end - t.begin);
    if (!t.isTag || t.literal) {
      append(src);
    } else if (t.kind == TagKind::ColorOpen || t.kind == TagKind::BoldOpen) {
      // The pointer stays valid because tokens is no longer changed in this pass.
      styles.push_back(&t);
    } else {
      // The stack cannot be empty here: a closing tag is markup only if its opener was paired with
      // it, and that opener was pushed earlier in this loop.
      styles.pop_back();
    }
  }
  return runs;
}

// Tags without a partner count as text and remain: "<b>x</b>" gives "x", but "<b>x" comes back
// whole.
std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text)) out += r.text;
  return out;
}

}  // namespace engine
