#include "engine/render/SpanImage.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// A translucent pixel (0 < a < 255) as SDL blends it. Its per-channel d + ((s - d) × a >> 8), with the
// shift rounding down, equals (s × a + d × (256 − a)) >> 8, whose terms are never negative: so red and
// blue are blended together in one 32-bit word (each fits in 16 bits) and green on its own.
inline uint32_t Blend(uint32_t p, uint32_t d) {
  const uint32_t a = p >> 24, na = 256 - a;
  const uint32_t rb = (((p & 0xff00ffu) * a + (d & 0xff00ffu) * na) >> 8) & 0xff00ffu;
  const uint32_t g = (((p & 0xff00u) * a + (d & 0xff00u) * na) >> 8) & 0xff00u;
  return (d & 0xff000000u) | rb | g;
}

}  // namespace

SpanImage SpanImage::From(SDL_Surface* surface) {
  SpanImage out;
  const SDL_PixelFormat* f = surface ? surface->format : nullptr;
  // Eight bits a channel (every 32-bit format but the 10-bit ones).
  if (!f || f->BytesPerPixel != 4 || f->Rloss || f->Gloss || f->Bloss || (f->Amask && f->Aloss) || surface->w <= 0 ||
      surface->h <= 0 || surface->w > 65535) {
    return out;
  }
  out.width_ = surface->w;
  out.height_ = surface->h;
  out.pixels_.resize(static_cast<size_t>(surface->w) * surface->h);
  out.rowStart_.reserve(static_cast<size_t>(surface->h) + 1);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    out.rowStart_.push_back(static_cast<uint32_t>(out.spans_.size()));
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    uint32_t* to = out.pixels_.data() + static_cast<size_t>(y) * surface->w;
    int kind = 0;  // of the open span: 0 none, 1 opaque, 2 translucent
    for (int x = 0; x < surface->w; ++x) {
      const uint32_t px = row[x];
      const uint32_t r = (px & f->Rmask) >> f->Rshift, g = (px & f->Gmask) >> f->Gshift, b = (px & f->Bmask) >> f->Bshift;
      const uint32_t a = f->Amask ? (px & f->Amask) >> f->Ashift : 255;
      to[x] = (a << 24) | (r << 16) | (g << 8) | b;
      const int k = a == 0 ? 0 : (a == 255 ? 1 : 2);
      if (k != kind || (k != 0 && out.spans_.back().length == 65535)) {
        if (k != 0) out.spans_.push_back({static_cast<uint16_t>(x), 0, k == 1});
        kind = k;
      }
      if (k != 0) ++out.spans_.back().length;
    }
  }
  out.rowStart_.push_back(static_cast<uint32_t>(out.spans_.size()));
  SDL_UnlockSurface(surface);
  return out;
}

void SpanImage::Blit(int sx, int sy, int sw, int sh, uint32_t* target, int pitchBytes, int tw, int th, int dx,
                     int dy) const {
  // Clip the source rectangle to the image, then to the target.
  if (sx < 0) {
    dx -= sx;
    sw += sx;
    sx = 0;
  }
  if (sy < 0) {
    dy -= sy;
    sh += sy;
    sy = 0;
  }
  sw = std::min(sw, width_ - sx);
  sh = std::min(sh, height_ - sy);
  if (dx < 0) {
    sx -= dx;
    sw += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy -= dy;
    sh += dy;
    dy = 0;
  }
  sw = std::min(sw, tw - dx);
  sh = std::min(sh, th - dy);
  if (sw <= 0 || sh <= 0) return;
  const int x0 = sx, x1 = sx + sw;
  for (int row = 0; row < sh; ++row) {
    const int y = sy + row;
    const uint32_t* src = pixels_.data() + static_cast<size_t>(y) * width_;
    uint32_t* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target) + static_cast<ptrdiff_t>(dy + row) * pitchBytes) + (dx - sx);
    for (uint32_t k = rowStart_[y]; k < rowStart_[y + 1]; ++k) {
      const Span& s = spans_[k];
      const int a = std::max<int>(s.x, x0), b = std::min<int>(s.x + s.length, x1);
      if (a >= b) {
        if (s.x >= x1) break;
        continue;
      }
      if (s.opaque) {
        std::memcpy(dst + a, src + a, static_cast<size_t>(b - a) * 4);
        continue;
      }
      for (int x = a; x < b; ++x) dst[x] = Blend(src[x], dst[x]);
    }
  }
}

}  // namespace engine
