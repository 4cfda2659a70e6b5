#pragma once
// A plain image in memory: row-major from the top, one 0xAARRGGBB value per pixel. What screenshots are
// read back into and what tests compare.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct ImageRgba {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Number of different pixel values (alpha included).
  size_t DistinctColours() const;
};

// Reads a PNG (or any format SDL_image knows) into `out`; false, with a Warning naming the file, when it
// cannot.
bool LoadImageFile(const std::filesystem::path& file, ImageRgba& out);

}  // namespace engine
