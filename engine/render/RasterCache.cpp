/*
 * Saves rasters as a header followed by tightly packed pixel rows, and hands them back only when
 * the header matches the source bytes given. Load and Store build the same path from the requested
 * size and hash the source the same way, so both need the same name, size and bytes for a hit. A
 * miss or a rejected file gives nullptr, leaving the caller to rasterise.
 */
#include "engine/render/RasterCache.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic[8] = {'I', 'F', 'R', 'A', 'S', 'T', '0', '1'};

// Written and read as raw memory, so a change to the fields or their order needs a new kMagic, or
// older files would be misread.
struct Header {
  char magic[8];
  uint64_t sourceHash;
  uint64_t sourceSize;
  uint32_t format;  // SDL pixel format of the pixels
  int32_t width, height;
  int32_t pitch;  // bytes per stored row (width × 4)
};

}  // namespace

uint64_t RasterCache::Hash(std::string_view bytes) {
  uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
  // Unsigned matters: a signed char above 127 would sign-extend and flip the upper bits of the
  // hash too.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

// An empty result means no cache, because enabled() tests for an empty folder. A relative
// XDG_CACHE_HOME is ignored, and the user database is asked only when HOME is unset or empty.
fs::path RasterCache::DefaultFolder() {
  const char* off = std::getenv("IDLEFORT_CACHE");
  if (off && std::strcmp(off, "off") == 0) return {};
  fs::path base;
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* pw = getpwuid(getuid());
      home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || !*home) return {};
    base = fs::path(home) / ".cache";
  }
  return base / "idlefort" / "sprites";
}

fs::path RasterCache::FileOf(std::string_view sprite, int width, int height) const {
  // Sprite names are safe relative paths (checked by the asset lookup): one folder per name.
  return folder_ / std::string(sprite) / (std::to_string(width) + "x" + std::to_string(height) + ".raster");
}

SDL_Surface* RasterCache::Load(std::string_view sprite, int width, int height, std::string_view source) {
  if (!enabled()) return nullptr;
  const fs::path file = FileOf(sprite, width, height);
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  Header h{};
  const auto reject = [&](const char* why) -> SDL_Surface* {
    LogInfo("Sprite cache: " + file.string() + " " + why + "; rasterising again");
    return nullptr;
  };
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
    return reject("is not a raster file");
  }
  // Edited art is an ordinary miss, so it returns without the log line that reject writes. The
  // cheap size comparison comes first and spares the hash when lengths differ.
  if (h.sourceSize != source.size() || h.sourceHash != Hash(source)) return nullptr;  // the art changed
  // Checked before allocating, so a damaged header cannot ask for a huge surface; the 16384 limit
  // also keeps width * 4 within an int.
  if (h.width <= 0 || h.height <= 0 || h.width > 16384 || h.height > 16384 || h.pitch != h.width * 4 ||
      SDL_BYTESPERPIXEL(h.format) != 4) {
    return reject("holds no image of a size it could have");
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, h.format);
  if (!s) return nullptr;
  bool ok = true;
  // Rows are read one at a time because the new surface's pitch may be wider than the packed rows
  // in the file.
  for (int y = 0; y < h.height && ok; ++y) {
    ok = static_cast<bool>(in.read(static_cast<char*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, h.pitch));
  }
  if (!ok) {
    SDL_FreeSurface(s);
    return reject("is cut short");
  }
  ++loads_;
  return s;
}

void RasterCache::Store(std::string_view sprite, int width, int height, std::string_view source, SDL_Surface* s) {
  if (!enabled() || !s || s->format->BytesPerPixel != 4) return;
  const fs::path file = FileOf(sprite, width, height);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  // The process id keeps two running copies from writing into the same temporary file.
  const fs::path temp = file.string() + ".tmp" + std::to_string(::getpid());
  bool ok = !ec;
  if (ok) {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.sourceHash = Hash(source);
    h.sourceSize = source.size();
    h.format = s->format->format;
    h.width = s->w;
    h.height = s->h;
    // Only the visible pixels are stored: a surface 10 wide with a pitch of 48 writes 40 bytes a
    // row and skips the padding.
    h.pitch = s->w * 4;
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h && out; ++y) {
      out.write(static_cast<const char*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, h.pitch);
    }
    SDL_UnlockSurface(s);
    ok = static_cast<bool>(out);
  }
  if (ok) fs::rename(temp, file, ec);
  if (!ok || ec) {
    fs::remove(temp, ec);
    if (!writeFailureLogged_) {
      writeFailureLogged_ = true;
      LogWarning("Sprite cache: cannot write under " + folder_.string() + "; art is rasterised at every start");
    }
    return;
  }
  ++stores_;
}

}  // namespace engine
