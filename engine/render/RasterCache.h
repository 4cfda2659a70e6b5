#pragma once
// Rasterised SVGs kept on disk between runs, one file per sprite and pixel size, so a start does not
// pay for rasterising the same art again (a zone backdrop takes tens of milliseconds).
//
// A file holds the raw pixels with the length and a 64-bit hash of the SVG they were made from; a
// file whose source has changed since (or that is damaged, or of another format) is not used, and the
// new raster overwrites it. Files are written whole to a temporary name and renamed, so a crash never
// leaves half a file under the real name. Nothing here is fatal: a folder that cannot be written only
// costs the rasterisation (logged once).
//
// The default folder is $XDG_CACHE_HOME/idlefort/sprites when that is an absolute path, otherwise
// ~/.cache/idlefort/sprites; IDLEFORT_CACHE=off (or an empty folder) turns the cache off.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class RasterCache {
public:
  explicit RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  static std::filesystem::path DefaultFolder();

  bool enabled() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }

  // The raster of `sprite` asked for at width x height (the file's name; the image keeps the size it
  // was made at), made from an SVG whose bytes are `source`, or nullptr. The caller frees the surface.
  SDL_Surface* Load(std::string_view sprite, int width, int height, std::string_view source);
  // Keeps the surface (32 bits per pixel) for the next runs.
  void Store(std::string_view sprite, int width, int height, std::string_view source, SDL_Surface* surface);

  size_t loads() const { return loads_; }
  size_t stores() const { return stores_; }

  static uint64_t Hash(std::string_view bytes);

private:
  std::filesystem::path FileOf(std::string_view sprite, int width, int height) const;

  std::filesystem::path folder_;
  size_t loads_ = 0, stores_ = 0;
  bool writeFailureLogged_ = false;
};

}  // namespace engine
