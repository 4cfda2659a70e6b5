#pragma once
// The game's fonts, opened on demand at each pixel size asked for. DejaVu Sans (regular and bold) by
// default, which covers Vietnamese with its stacked diacritics; the IDLEFORT_FONT environment variable
// names another regular font (and IDLEFORT_FONT_BOLD a bold one; without it the regular font is drawn
// with a synthesised bold). A font that cannot be opened is logged once and its texts are not drawn.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // nullptr when the font file cannot be opened. Sizes are clamped to 1..512 pixels.
  TTF_Font* Get(bool bold, int pixelSize);

  const std::string& regularPath() const { return regularPath_; }

private:
  bool ready_ = false;
  std::string regularPath_, boldPath_;
  bool synthBold_ = false;
  bool failedLogged_[2] = {false, false};
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
};

}  // namespace engine
