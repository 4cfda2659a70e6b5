/*
 * Chooses the regular and bold font paths once at construction, then opens each style and size on
 * first request and keeps the handle until destruction, so callers of Get must not close it.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

FontLibrary::FontLibrary() {
  if (TTF_Init() != 0) {
    LogError(std::string("Fonts: SDL_ttf could not start: ") + TTF_GetError());
    return;
  }
  ready_ = true;
  const char* regular = std::getenv("IDLEFORT_FONT");
  const char* bold = std::getenv("IDLEFORT_FONT_BOLD");
  // An empty variable counts as unset.
  if (regular && *regular) {
    regularPath_ = regular;
    if (bold && *bold) boldPath_ = bold;
    else {
      boldPath_ = regular;
      synthBold_ = true;
    }
  } else {
    regularPath_ = kRegular;
    boldPath_ = (bold && *bold) ? bold : kBold;
  }
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit; null entries are failed opens that Get kept.
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
  if (!ready_) return nullptr;
  // Clamping before the key is built lets sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 512);
  const auto key = std::make_pair(bold, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string& path = bold ? boldPath_ : regularPath_;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    if (!failedLogged_[bold]) {
      failedLogged_[bold] = true;
      LogError("Fonts: cannot open " + path + ": " + TTF_GetError() + " (set IDLEFORT_FONT to a .ttf file)");
    }
  } else {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold && synthBold_) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  // A null result is cached too, so a style and size that failed is not tried again, even if the
  // file appears later.
  fonts_.emplace(key, font);
  return font;
}

}  // namespace engine
