/*
 * Lays text out into lines and turns it into SDL textures, kept per owner until the text, its
 * style or the owner's serial changes. Get compares the request with the stored entry and calls
 * Render on a difference; Measure runs the same Render but stops after layout and stores nothing.
 * Render cuts the runs into pieces, places them on lines, measures the finished lines again and
 * draws them onto one surface that becomes the texture. Get stamps entries with the frame counter
 * that EndFrame advances, so EndFrame has to be called once per frame for unused entries to go.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Counted in EndFrame calls, not in time: an entry last used at frame 10 is dropped when the
// counter reaches 71.
constexpr uint64_t kKeepFrames = 60;

// A word, part of a word or a stretch of blanks. `run` indexes the run list in Render, which
// decides its font and colour.
struct Piece {
  std::string text;
  size_t run;
  int width;
  bool space;
};

// `width` is a running sum of piece widths while wrapping, and is replaced by the width of the
// joined text before drawing.
struct Line {
  std::vector<Piece> pieces;
  int width = 0;
};

// Bytes of the UTF-8 sequence starting with `lead`.
size_t SequenceLength(unsigned char lead) {
  // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so 2 bytes. A stray
  // continuation byte counts as 1, so a scan over malformed text still moves forward.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  return 1;
}

int Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

// The entries hold plain texture pointers, so they are released here; this has to happen while the
// renderer still exists.
TextCache::~TextCache() {
  for (auto& [owner, e] : entries_) {
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  }
}

// A text without colour markup is rendered white and tinted when drawn, so its colour is not part of
// what is cached.
static bool MayHaveColorMarkup(std::string_view text) {
  // Looks for "<color" in any letter case. A false match such as "<colorful" only means that a
  // colour change renders the text again.
  for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
    if (i + 6 <= text.size()) {
      bool match = true;
      for (size_t k = 0; k < 5 && match; ++k) match = std::tolower(static_cast<unsigned char>(text[i + 1 + k])) == "color"[k];
      if (match) return true;
    }
  }
  return false;
}

const TextTexture* TextCache::Get(const void* owner, uint32_t serial, std::string_view text, const TextStyle& given) {
  TextStyle style = given;
  // Done before the comparison below, so a new colour on unmarked text still matches the stored
  // style.
  if (!style.richText || !MayHaveColorMarkup(text)) style.color = Color::White();
  // Creates an empty entry for a new owner. Map elements stay put when others are added, so the
  // returned pointer lasts until EndFrame drops the entry; a later Get for the same owner may
  // change what it points to.
  Entry& e = entries_[owner];
  e.lastUsed = frame_;
  if (e.tex.texture && e.serial == serial && e.text == text && e.style == style) return &e.tex;
  if (!e.tex.texture && e.serial == serial && e.text == text && e.style == style && !text.empty()) {
    return nullptr;  // rendered before and failed (no font): do not retry every frame
  }
  if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  e.serial = serial;
  e.text = std::string(text);
  e.style = style;
  e.tex = text.empty() ? TextTexture{} : Render(text, style, false, nullptr);
  return e.tex.texture ? &e.tex : nullptr;
}

Vec2 TextCache::Measure(std::string_view text, const TextStyle& style) {
  Vec2 size;
  Render(text, style, true, &size);
  return size;
}

// Erasing returns the next iterator, so the loop steps forward itself only when it keeps an entry.
void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

TextTexture TextCache::Render(std::string_view text, const TextStyle& style, bool measureOnly, Vec2* measured) {
  TextTexture out;
  std::vector<TextRun> runs;
  if (style.richText) runs = ParseRichText(text);
  else {
    TextRun plain;
    plain.text = std::string(text);
    runs.push_back(std::move(plain));
  }
  TTF_Font* regular = fonts_.Get(false, style.pixelSize);
  TTF_Font* bold = fonts_.Get(true, style.pixelSize);
  // Without a regular font nothing is laid out and `measured` is left untouched; a missing bold
  // font merely falls back to the regular one.
  if (!regular) return out;
  if (!bold) bold = regular;
  auto fontOf = [&](size_t run) { return (runs[run].bold || style.bold) ? bold : regular; };
  out.tintable = std::none_of(runs.begin(), runs.end(), [](const TextRun& r) { return r.hasColor; });

  // Words, spaces and line breaks, each measured in its run's font.
  std::vector<Line> lines(1);
  // Rounded down so that lines stay within the given width; a width below one pixel becomes 0,
  // which means no wrapping.
  const int wrap = style.wrapWidth > 0 ? static_cast<int>(std::floor(style.wrapWidth)) : 0;
  auto newLine = [&] {
    Line& l = lines.back();
    // Blanks at the end of a finished line are dropped, or they would shift centred and
    // right-aligned text. The last line is not finished here and keeps its blanks, so a caret
    // moves on after a typed space.
    while (!l.pieces.empty() && l.pieces.back().space) {
      l.width -= l.pieces.back().width;
      l.pieces.pop_back();
    }
    lines.emplace_back();
  };
  auto place = [&](std::string word, size_t run, bool space) {
    TTF_Font* f = fontOf(run);
    int w = Width(f, word);
    Line* l = &lines.back();
    if (space) {
      if (wrap && l->pieces.empty() && lines.size() > 1) return;  // no leading blank after a wrap
      l->pieces.push_back({std::move(word), run, w, true});
      l->width += w;
      return;
    }
    // With wrap 100, a word of 60, a blank of 10 and a word of 50 make 120, so the second word
    // starts a new line and the first line shrinks back to 60.
    if (wrap && l->width + w > wrap && !l->pieces.empty()) {
      newLine();
      l = &lines.back();
    }
    while (wrap && w > wrap && word.size() > 1) {  // a word wider than a line: break between characters
      int extent = 0, count = 0;
      // The count is in characters, so the loop below converts it to bytes to avoid cutting inside
      // a UTF-8 sequence.
      TTF_MeasureUTF8(f, word.c_str(), wrap - l->width, &extent, &count);
      size_t bytes = 0;
      for (int c = 0; c < count && bytes < word.size(); ++c) bytes += SequenceLength(static_cast<unsigned char>(word[bytes]));
      if (bytes == 0) {
        if (!l->pieces.empty()) {
          newLine();
          l = &lines.back();
          continue;
        }
        // Takes one character even when none fits, otherwise the loop would never end.
        bytes = SequenceLength(static_cast<unsigned char>(word[0]));
      }
      std::string head = word.substr(0, bytes);
      const int hw = Width(f, head);
      l->pieces.push_back({std::move(head), run, hw, false});
      l->width += hw;
      word.erase(0, bytes);
      w = Width(f, word);
      newLine();
      l = &lines.back();
    }
    // The rest of a broken word stays on the open line, so following words can join it.
    l->pieces.push_back({std::move(word), run, w, false});
    l->width += w;
  };
  // Runs are cut separately, so a markup change inside a word is also a place where the line may
  // wrap.
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    size_t i = 0;
    while (i < s.size()) {
      if (s[i] == '\n') {
        newLine();
        ++i;
      } else if (s[i] == ' ') {
        size_t j = i;
        while (j < s.size() && s[j] == ' ') ++j;
        place(s.substr(i, j - i), r, true);
        i = j;
      } else {
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\n') ++j;
        place(s.substr(i, j - i), r, false);
        i = j;
      }
    }
  }

  // Each line is drawn one run of pieces at a time, shaped as one string, which can be wider than the
  // sum of its words measured alone (kerning across the spaces): its width is measured the same way,
  // so that the texture holds all of it.
  auto groupEnd = [](const Line& l, size_t p) {
    size_t q = p;
    while (q < l.pieces.size() && l.pieces[q].run == l.pieces[p].run) ++q;
    return q;
  };
  auto groupText = [](const Line& l, size_t p, size_t q) {
    std::string s;
    for (size_t i = p; i < q; ++i) s += l.pieces[i].text;
    return s;
  };
  for (Line& l : lines) {
    int w = 0;
    for (size_t p = 0; p < l.pieces.size();) {
      const size_t q = groupEnd(l, p);
      w += Width(fontOf(l.pieces[p].run), groupText(l, p, q));
      p = q;
    }
    l.width = w;
  }

  const int lineHeight = TTF_FontHeight(regular);
  // At least one pixel, so lines keep moving down even with a line spacing of 0.
  const int skip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(regular) * style.lineSpacing)));
  int maxWidth = 0;
  for (const Line& l : lines) maxWidth = std::max(maxWidth, l.width);
  // The last line needs its full height, not the skip: 3 lines of height 40 and skip 38 give 40 +
  // 76 = 116.
  const int height = lineHeight + skip * static_cast<int>(lines.size() - 1);
  out.lines = static_cast<int>(lines.size());
  out.lastLineWidth = static_cast<float>(lines.back().width);
  if (measured) *measured = {static_cast<float>(maxWidth), static_cast<float>(height)};
  // A surface needs some width, so text with nothing to show returns without a texture.
  if (measureOnly || maxWidth <= 0) return out;

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, maxWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return out;
  SDL_FillRect(target, nullptr, 0);
  auto toSdl = [](Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), 255};
  };
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    // In a texture 200 wide, a line of 120 starts at 0, 40 or 80 for left, centre or right.
    int x = style.align == HAlign::Left ? 0 : style.align == HAlign::Center ? (maxWidth - l.width) / 2 : maxWidth - l.width;
    const int y = static_cast<int>(li) * skip;
    // Neighbouring pieces of one run are drawn as one string so shaping and kerning see whole phrases.
    for (size_t p = 0; p < l.pieces.size();) {
      const size_t q = groupEnd(l, p);
      const std::string s = groupText(l, p, q);
      const int w = Width(fontOf(l.pieces[p].run), s);
      const TextRun& run = runs[l.pieces[p].run];
      const Color c = out.tintable ? Color::White() : (run.hasColor ? run.color : style.color);
      SDL_Color sc = toSdl(c);
      // Only markup colours carry their alpha into the texture; the style's alpha is left to the
      // drawing side.
      if (!out.tintable && run.hasColor) sc.a = static_cast<Uint8>(std::lround(Clamp01(run.color.a) * 255));
      if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(fontOf(l.pieces[p].run), s.c_str(), sc)) {
        // Copies the glyph pixels with their alpha. Blending them onto the transparent target
        // would darken the smoothed edges.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, target, &dst);
        SDL_FreeSurface(glyphs);
      }
      x += w;
      p = q;
    }
  }
  out.texture = SDL_CreateTextureFromSurface(renderer_, target);
  out.width = maxWidth;
  out.height = height;
  SDL_FreeSurface(target);
  // The count rises only for textures that were really created.
  if (out.texture) {
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    ++renders_;
  }
  return out;
}

}  // namespace engine
