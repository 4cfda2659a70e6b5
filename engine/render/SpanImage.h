#pragma once
// A sprite's pixels kept beside its texture for the software renderer's fastest case: a copy at its
// own size (1:1), unturned, unmirrored, untinted and at full opacity. Each row is cut into spans:
// transparent pixels are skipped, opaque ones copied, and only the translucent ones blended. The
// blend is SDL's own for a 32-bit source with per-pixel alpha onto an XRGB8888 surface (SDL 2.26:
// d + ((s - d) × a >> 8) per channel, s where a = 255, d where a = 0), so the pixels come out the same
// as through SDL_RenderCopy, several times faster; tests/render hold it to SDL's own blit. Everything
// else takes the renderer's general path.
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

class SpanImage {
public:
  // From a 32-bit surface with or without alpha (any channel order); empty when the surface is not
  // 32-bit.
  static SpanImage From(SDL_Surface* surface);
  bool empty() const { return width_ == 0; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws the part (sx, sy, sw, sh) of the image with its top-left corner at (dx, dy) of an XRGB8888
  // target of `tw` x `th` pixels, clipped to the target.
  void Blit(int sx, int sy, int sw, int sh, uint32_t* target, int pitchBytes, int tw, int th, int dx, int dy) const;

private:
  struct Span {
    uint16_t x = 0, length = 0;
    bool opaque = false;
  };
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;      // 0xAARRGGBB, row-major
  std::vector<Span> spans_;           // by row
  std::vector<uint32_t> rowStart_;    // row y's spans: spans_[rowStart_[y], rowStart_[y + 1])
};

}  // namespace engine
