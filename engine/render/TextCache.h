#pragma once
// Texts laid out and rendered to textures, one per drawing owner (a Text widget), re-rendered only when
// what is drawn changes: the string, the pixel size, the style, the wrap width or the colour. A text
// with no colour markup is rendered white and tinted when drawn, so colour and fade animations cost no
// re-rendering. Owners not drawn for a second are dropped.
//
// Layout: rich-text runs (engine/ui/RichText.h) are cut into words; lines break at "\n" and, when a wrap
// width is given, before the word that would pass it (a word wider than the whole line is broken
// between characters). Lines are aligned left, centred or right within the widest line.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;

enum class HAlign { Left, Center, Right };

struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  Color color = Color::White();  // of text outside colour markup (alpha is applied when drawing)
  HAlign align = HAlign::Left;
  float wrapWidth = 0;  // pixels; 0: no wrapping
  float lineSpacing = 1;
  bool richText = true;
  bool operator==(const TextStyle&) const = default;
};

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;  // pixels
  int height = 0;
  int lines = 0;
  bool tintable = false;  // rendered white: draw with the style's colour as a colour modulation
  float lastLineWidth = 0;  // pixels: where a caret after the text goes
};

class TextCache {
public:
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The rendered text for `owner` (any stable address with a serial that changes when the address is
  // reused); nullptr for an empty text or when no font can be opened.
  const TextTexture* Get(const void* owner, uint32_t serial, std::string_view text, const TextStyle& style);
  // Size in pixels the text would take, without rendering it.
  Vec2 Measure(std::string_view text, const TextStyle& style);

  void EndFrame();
  size_t renders() const { return renders_; }  // textures rendered so far
  size_t size() const { return entries_.size(); }

private:
  struct Entry {
    uint32_t serial = 0;
    std::string text;
    TextStyle style;
    TextTexture tex;
    uint64_t lastUsed = 0;
  };
  TextTexture Render(std::string_view text, const TextStyle& style, bool measureOnly, Vec2* measured);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<const void*, Entry> entries_;
  uint64_t frame_ = 0;
  size_t renders_ = 0;
};

}  // namespace engine
