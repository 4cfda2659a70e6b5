#pragma once
// Sprites turned into textures: each SVG is rasterised at the size it is drawn (so it stays sharp at
// every zoom) and kept, by name and size step, until it has not been drawn for a while and memory is
// needed. A sprite without a file is drawn as a magenta and black checker (logged once per name), so a
// missing piece of art is visible and never fatal.
//
// GPU renderers scale for free, so there sizes come in steps of 2^(1/8) (about 9 %) of the native
// size: a sprite scaled smoothly by an animation is rasterised a handful of times and drawn at most
// 9 % smaller than its texture. The software renderer pays dearly for scaling and for mirroring, so
// with exact sizes on (SetExactSizes) textures are made at the exact pixel size asked for, mirrored
// when asked, and copied 1:1; at most kRasterisationsPerFrame new ones a frame, after which the nearest
// existing size is used. PNG sprites are loaded once at their own size. SVG rasters are also kept on
// disk between runs (RasterCache), so a start loads them instead of rasterising them again. With exact sizes each texture
// also keeps its pixels as a SpanImage, which the painter copies itself in the renderer's fastest case.
//
// A name's facts (its file, native size, whether it is missing) are looked up once and remembered for
// the cache's life, with the sizes made of it: a draw costs one hash lookup of the name.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SpanImage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;  // pixels
  int height = 0;
  bool placeholder = false;
  int flip = 0;  // SpriteCache::kFlip* bits already applied to the pixels
  bool opaque = false;  // every pixel fully opaque (a backdrop): may be copied without blending
  const SpanImage* span = nullptr;  // the pixels, for a 1:1 copy by the painter (exact sizes only)
};

class SpriteCache {
public:
  explicit SpriteCache(SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  static constexpr int kFlipHorizontal = 1, kFlipVertical = 2;
  static constexpr int kRasterisationsPerFrame = 24;

  // The sprite as a texture of at least `pixelWidth` x `pixelHeight` output pixels, keeping the art's
  // aspect (the larger of the two scales wins). `flip` (exact sizes only) asks for the art mirrored in
  // the texture itself; SpriteTexture::flip says what the texture holds. Never fails: missing or
  // unreadable art gives the placeholder.
  const SpriteTexture& Get(std::string_view sprite, float pixelWidth, float pixelHeight, int flip = 0);
  void SetExactSizes(bool on) { exact_ = on; }
  bool exactSizes() const { return exact_; }

  // Call once per frame after drawing: drops textures not drawn for two seconds' worth of frames when
  // the cache holds more than its memory budget.
  void EndFrame();

  size_t rasterisations() const { return rasterisations_; }  // textures made so far (placeholder excluded)
  // Rasters kept on disk between runs (RasterCache); set an empty folder to turn it off.
  RasterCache& diskCache() { return disk_; }
  void SetDiskFolder(std::filesystem::path folder) { disk_ = RasterCache(std::move(folder)); }
  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  void SetBudgetBytes(size_t bytes) { budget_ = bytes; }

  // The size step for a scale factor: the smallest 2^(k/8) at or above it (k may be negative).
  static int ScaleStep(float scale);
  static float StepScale(int step);

private:
  // Ordered by sprite first, so the sizes of one sprite are neighbours.
  struct Key {
    std::string sprite;
    int flip;
    int width;   // exact pixels, or the size step when not exact
    int height;  // exact pixels, or -1 when not exact
    bool operator<(const Key& o) const {
      if (sprite != o.sprite) return sprite < o.sprite;
      if (flip != o.flip) return flip < o.flip;
      if (width != o.width) return width < o.width;
      return height < o.height;
    }
  };
  struct Entry {
    SpriteTexture tex;
    uint64_t lastUsed = 0;
    std::unique_ptr<SpanImage> span;
  };
  // What is known of one sprite name, and the textures made of it.
  struct Size {
    int flip, width, height;
    bool operator==(const Size&) const = default;
  };
  struct NameInfo {
    bool missing = false;
    bool svg = false;
    std::optional<Vec2> native;
    std::vector<std::pair<Size, Entry*>> sizes;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  const SpriteTexture& Placeholder(std::string_view sprite);
  NameInfo& Info(std::string_view sprite);
  SpriteTexture Rasterise(std::string_view sprite, int width, int height, int flip, std::unique_ptr<SpanImage>& span);
  const SpriteTexture* Nearest(const Key& key) const;

  SDL_Renderer* renderer_;
  RasterCache disk_;
  std::map<Key, Entry> entries_;
  std::set<std::string, std::less<>> missingLogged_;
  std::unordered_map<std::string, NameInfo, NameHash, std::equal_to<>> names_;
  SpriteTexture placeholder_;
  uint64_t frame_ = 0;
  size_t bytes_ = 0;
  size_t budget_ = size_t(192) << 20;
  size_t rasterisations_ = 0;
  int madeThisFrame_ = 0;
  bool exact_ = false;
};

}  // namespace engine
