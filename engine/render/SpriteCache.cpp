/*
 * Hands out textures for sprite names and makes them on demand. Get looks up the name's facts,
 * picks a raster size, returns the texture already made at that size or calls Rasterise, and falls
 * back to the shared placeholder when that fails. entries_ owns the textures while each name's
 * size list holds plain pointers into it, so the two must change together. EndFrame advances the
 * frame count that ages textures and resets the per-frame limit.
 */
#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {
constexpr int kStepsPerDoubling = 8;
constexpr int kMaxTexturePixels = 4096;
// Frames, counted by EndFrame, that a texture must go without a hit in Get before it may be
// evicted.
constexpr uint64_t kKeepFrames = 120;
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer), disk_(RasterCache::DefaultFolder()) {}

SpriteCache::~SpriteCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.tex.texture);
  if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

int SpriteCache::ScaleStep(float scale) {
  // Written as a negation so that NaN lands here too; the result is step -64, a scale of 1/256.
  if (!(scale > 0)) return -8 * kStepsPerDoubling;
  // Scale 1.05 gives about 0.56, which rounds up to step 1, a scale of about 1.09.
  const float k = std::log2(scale) * kStepsPerDoubling;
  return static_cast<int>(std::ceil(k - 1e-3f));  // a scale a hair above a step keeps that step
}

float SpriteCache::StepScale(int step) { return std::exp2(static_cast<float>(step) / kStepsPerDoubling); }

// The returned reference stays valid while other names are added, since unordered_map does not
// move its elements.
SpriteCache::NameInfo& SpriteCache::Info(std::string_view sprite) {
  auto it = names_.find(sprite);
  if (it != names_.end()) return it->second;
  NameInfo info;
  info.native = SpriteLibrary::NativeSize(sprite);
  info.missing = missingLogged_.count(sprite) > 0 || (!info.native && !SpriteLibrary::Exists(sprite));
  info.svg = SpriteLibrary::FileOf(sprite).extension() == ".svg";
  return names_.emplace(std::string(sprite), std::move(info)).first->second;
}

const SpriteTexture& SpriteCache::Placeholder(std::string_view sprite) {
  // Marks the name so that later calls to Get stop at once instead of trying the file again.
  Info(sprite).missing = true;
  if (missingLogged_.find(sprite) == missingLogged_.end()) {
    missingLogged_.emplace(sprite);
    LogWarning("Sprite missing or unreadable: \"" + std::string(sprite) + "\" (drawn as a placeholder)");
  }
  if (!placeholder_.texture) {
    constexpr int n = 8;  // 2 x 2 pixel cells, scaled without filtering so the checker stays crisp
    std::vector<uint32_t> px(n * n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) px[y * n + x] = ((x / 2 + y / 2) % 2) ? 0xff000000u : 0xffff00ffu;
    placeholder_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, n, n);
    if (placeholder_.texture) {
      SDL_UpdateTexture(placeholder_.texture, nullptr, px.data(), n * 4);
      SDL_SetTextureBlendMode(placeholder_.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
    }
    placeholder_.width = placeholder_.height = n;
    placeholder_.placeholder = true;
  }
  return placeholder_;
}

static bool FullyOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (s->format->BytesPerPixel != 4) return false;
  SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] & s->format->Amask) != s->format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

// Mirrors the pixels in place (32-bit surface).
static void FlipSurface(SDL_Surface* s, int flip) {
  SDL_LockSurface(s);
  auto* base = static_cast<uint8_t*>(s->pixels);
  if (flip & SpriteCache::kFlipHorizontal) {
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(base + y * s->pitch);
      std::reverse(row, row + s->w);
    }
  }
  if (flip & SpriteCache::kFlipVertical) {
    std::vector<uint8_t> tmp(static_cast<size_t>(s->pitch));
    // Rows are swapped in pairs from the outside in; with an odd height the middle one stays: 5
    // rows swap 0 with 4 and 1 with 3.
    for (int y = 0; y < s->h / 2; ++y) {
      uint8_t* a = base + y * s->pitch;
      uint8_t* b = base + (s->h - 1 - y) * s->pitch;
      std::copy(a, a + s->pitch, tmp.data());
      std::copy(b, b + s->pitch, a);
      std::copy(tmp.begin(), tmp.end(), b);
    }
  }
  SDL_UnlockSurface(s);
}

// Makes one texture from the sprite's file; a null texture in the result means failure, which Get
// turns into the placeholder. A width of 0 loads the art at its own size.
SpriteTexture SpriteCache::Rasterise(std::string_view sprite, int width, int height, int flip,
                                     std::unique_ptr<SpanImage>& span) {
  SpriteTexture out;
  const auto file = SpriteLibrary::FileOf(sprite);
  if (file.empty()) return out;
  SDL_Surface* surface = nullptr;
  if (file.extension() == ".svg" && width > 0) {
    std::ifstream in(file, std::ios::binary);
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (source.empty()) return out;
    surface = disk_.Load(sprite, width, height, source);
    if (!surface) {
      SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
      surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
      if (rw) SDL_RWclose(rw);
      // Stored before the mirroring below, so the disk copy is the plain art and serves every
      // flip.
      if (surface) disk_.Store(sprite, width, height, source, surface);
    }
  } else {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return out;
    surface = IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
  }
  if (!surface) return out;
  if (flip && surface->format->BytesPerPixel == 4) {
    FlipSurface(surface, flip);
    out.flip = flip;
  }
  out.opaque = FullyOpaque(surface);
  out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (exact_ && out.texture) {
    // Taken after the flip so that these pixels match the texture. out.span stays valid when the
    // caller moves the owning pointer, as the image itself stays put on the heap.
    SpanImage image = SpanImage::From(surface);
    if (!image.empty()) {
      span = std::make_unique<SpanImage>(std::move(image));
      out.span = span.get();
    }
  }
  out.width = surface->w;
  out.height = surface->h;
  SDL_FreeSurface(surface);
  if (out.texture) {
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    ++rasterisations_;
    ++madeThisFrame_;
  }
  return out;
}

const SpriteTexture* SpriteCache::Nearest(const Key& key) const {
  const SpriteTexture* best = nullptr;
  int bestGap = 0;
  for (auto it = entries_.lower_bound(Key{key.sprite, key.flip, INT32_MIN, INT32_MIN});
       it != entries_.end() && it->first.sprite == key.sprite && it->first.flip == key.flip; ++it) {
    // The gap is the sum of both differences: for a wanted 100 x 50, a 90 x 45 texture (15) beats
    // a 128 x 64 one (42).
    const int gap = std::abs(it->first.width - key.width) + std::abs(it->first.height - key.height);
    if (!best || gap < bestGap) {
      best = &it->second.tex;
      bestGap = gap;
    }
  }
  return best;
}

const SpriteTexture& SpriteCache::Get(std::string_view sprite, float pixelWidth, float pixelHeight, int flip) {
  // A name that failed once keeps failing (art does not appear while the game runs): no retries.
  NameInfo& info = Info(sprite);
  if (info.missing) return Placeholder(sprite);
  const std::optional<Vec2>& native = info.native;
  // Without exact sizes the flip is dropped and the texture's own flip stays 0, which tells the
  // caller it is not mirrored. Height -1 keeps stepped sizes apart from exact ones.
  Size size{exact_ ? flip : 0, 0, -1};
  int w = 0, h = 0;  // raster size; 0 for the art's own
  if (info.svg && native) {
    // The larger ratio covers both sides: 128 x 64 art asked for at 64 x 48 gives 0.5 and 0.75, so
    // exact mode makes 96 x 48; stepped mode takes step -3 (about 0.77) and makes 99 x 50.
    const float wanted = std::max(std::fabs(pixelWidth) / native->x, std::fabs(pixelHeight) / native->y);
    const float scale = std::min(wanted, kMaxTexturePixels / std::max(native->x, native->y));
    if (exact_) {
      w = std::clamp(static_cast<int>(std::lround(native->x * scale)), 1, kMaxTexturePixels);
      h = std::clamp(static_cast<int>(std::lround(native->y * scale)), 1, kMaxTexturePixels);
      size.width = w;
      size.height = h;
    } else {
      size.width = ScaleStep(scale);
      const float s = StepScale(size.width);
      w = std::clamp(static_cast<int>(std::ceil(native->x * s)), 1, kMaxTexturePixels);
      h = std::clamp(static_cast<int>(std::ceil(native->y * s)), 1, kMaxTexturePixels);
    }
  } else if (exact_) {
    size.width = size.height = 0;
  }
  // Comparing sizes here avoids building a Key with its string on a hit; a hit also refreshes
  // lastUsed.
  for (auto& [made, entry] : info.sizes) {
    if (made == size) {
      entry->lastUsed = frame_;
      return entry->tex;
    }
  }
  Key key{std::string(sprite), size.flip, size.width, size.height};
  // Past the limit, a sprite with no texture yet in this orientation is still made, as nothing can
  // stand in for it.
  if (exact_ && madeThisFrame_ >= kRasterisationsPerFrame) {
    if (const SpriteTexture* near = Nearest(key)) return *near;  // made exactly in a later frame
  }
  std::unique_ptr<SpanImage> span;
  SpriteTexture tex = Rasterise(sprite, w, h, key.flip, span);
  if (!tex.texture) return Placeholder(sprite);
  // Four bytes a pixel for the texture and four more for the span's copy; EndFrame has to subtract
  // by the same formula.
  bytes_ += static_cast<size_t>(tex.width) * tex.height * (span ? 8 : 4);
  auto it = entries_.emplace(std::move(key), Entry{tex, frame_, std::move(span)}).first;
  // Map elements do not move, so this pointer holds until EndFrame erases the entry.
  info.sizes.push_back({size, &it->second});
  return it->second.tex;
}

void SpriteCache::EndFrame() {
  ++frame_;
  madeThisFrame_ = 0;
  if (bytes_ <= budget_) return;
  std::vector<std::map<Key, Entry>::iterator> old;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    // Textures in recent use are kept even if that leaves the cache over budget.
    if (frame_ - it->second.lastUsed > kKeepFrames) old.push_back(it);
  }
  std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : old) {
    if (bytes_ <= budget_) break;
    bytes_ -= static_cast<size_t>(it->second.tex.width) * it->second.tex.height * (it->second.span ? 8 : 4);
    SDL_DestroyTexture(it->second.tex.texture);
    // The name's pointer goes before the entry does, or Get would later follow it into freed
    // memory.
    if (auto name = names_.find(it->first.sprite); name != names_.end()) {
      auto& sizes = name->second.sizes;
      std::erase_if(sizes, [&](const auto& made) { return made.second == &it->second; });
    }
    entries_.erase(it);
  }
}

}  // namespace engine
