/*
 * Decodes image files through SDL_image into tightly packed 0xAARRGGBB pixels, top row first, and
 * counts the different values in such an image.
 */
#include "engine/platform/ImageRgba.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

size_t ImageRgba::DistinctColours() const {
  // Works on a sorted copy because std::unique only drops equal neighbours: {5, 7, 5} sorts to {5,
  // 5, 7} and counts 2.
  std::vector<uint32_t> sorted = pixels;
  std::sort(sorted.begin(), sorted.end());
  return static_cast<size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

bool LoadImageFile(const std::filesystem::path& file, ImageRgba& out) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    LogWarning("Image: cannot read " + file.string() + ": " + IMG_GetError());
    return false;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    LogWarning("Image: cannot convert " + file.string() + ": " + SDL_GetError());
    return false;
  }
  out.width = argb->w;
  out.height = argb->h;
  out.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // pitch is in bytes and may exceed w * 4 when SDL pads rows; copying row by row leaves the
    // padding out.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, out.pixels.begin() + static_cast<ptrdiff_t>(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return true;
}

}  // namespace engine
