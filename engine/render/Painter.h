#pragma once
// Drawing on the reference canvas: sprites (plain, 9-slice, or cut to a polygon for fills), texts,
// filled and stroked shapes and raw triangles. Every coordinate is in canvas units (720 x 1280, origin
// at the lower left, y up); the painter turns them into the renderer's pixels and picks the raster size
// of each sprite and text from how large it lands on the output.
//
// A painter exists only where there is a renderer (the render module owns one); widgets and renderers
// receive it in their Draw and must not keep it.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Mat2D.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct Vertex2D {
  Vec2 position;  // canvas units
  Color color;
  Vec2 uv;  // 0..1 across the texture, (0,0) at its lower left
};

class Painter {
public:
  // `software`: the renderer scales and mirrors slowly, so sprites are rasterised at their exact size
  // and mirrored in their textures (see SpriteCache::SetExactSizes).
  explicit Painter(SDL_Renderer* renderer, bool software = false);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Starts a frame: remembers the output scale and clears any clip.
  void BeginFrame(float outputScale);
  // Ends it: caches drop what was not used lately.
  void EndFrame();
  float outputScale() const { return scale_; }
  uint64_t frame() const { return frame_; }

  // The sprite stretched over `local` mapped through `m`; `uv` picks part of the image.
  void DrawSprite(std::string_view sprite, const Mat2D& m, Rect local, Color color, Rect uv = {0, 0, 1, 1});
  // 9-slice: `border` is in art pixels; corners are drawn `cornerScale` canvas units per art pixel
  // (shrunk evenly when the rectangle cannot hold two of them), edges stretch along, the middle both
  // ways.
  void DrawSliced(std::string_view sprite, const Mat2D& m, Rect local, Insets border, Color color,
                  float cornerScale = 1, bool fillCenter = true);
  // The part of the sprite (stretched over `local`) inside a polygon given in local units (a fan from
  // its first point, as FillPolygon).
  void DrawSpritePolygon(std::string_view sprite, const Mat2D& m, Rect local, std::span<const Vec2> polygon, Color color);
  // A texture already fetched (drawables that draw one sprite many times fetch it once). A texture that
  // holds mirrored pixels (SpriteTexture::flip) is drawn so that the result is the same.
  void DrawTexture(const SpriteTexture& tex, const Mat2D& m, Rect local, Rect uv, Color color);
  // A rendered text: its texture drawn over `local` (the caller sizes `local` from the texture size
  // divided by the output scale).
  void DrawText(const TextTexture& text, const Mat2D& m, Rect local, Color color);

  void FillRect(const Mat2D& m, Rect local, Color color);
  // A polygon drawn as a fan from its first point: convex, or star-shaped around that point.
  void FillPolygon(std::span<const Vec2> convex, Color color);
  void FillCircle(Vec2 center, float radius, Color color);
  // A circle's outline of the given width, centred on the radius.
  void Ring(Vec2 center, float radius, float width, Color color);
  void Line(Vec2 a, Vec2 b, float width, Color color);
  // Triangles (three indices each) over an optional texture.
  void Geometry(std::span<const Vertex2D> vertices, std::span<const int> indices, SDL_Texture* texture = nullptr);

  // Clipping to an axis-aligned canvas rectangle (nullptr-like: `SetClip(false)` removes it).
  void SetClip(bool on, Rect canvas = {});

  // Texture of `sprite` for an output size; exposed for drawables that batch quads themselves.
  const SpriteTexture& SpriteFor(std::string_view sprite, float pixelWidth, float pixelHeight) {
    return sprites_.Get(sprite, pixelWidth, pixelHeight);
  }
  TextCache& texts() { return texts_; }
  SpriteCache& sprites() { return sprites_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Number of segments for a circle of this radius (canvas units) on the output.
  int CircleSegments(float radius) const;

  // Whether exact 1:1 copies of sprites go straight onto the software renderer's surface (on by
  // default; the result is the same either way, which a test checks), and how many have so far.
  void SetDirectCopies(bool on) { directAllowed_ = on; }
  size_t directCopies() const { return directCopies_; }

private:

  SDL_Renderer* renderer_;
  FontLibrary fonts_;
  SpriteCache sprites_;
  TextCache texts_;
  float scale_ = 1;
  uint64_t frame_ = 0;
  bool software_ = false;
  // The software renderer's own surface when sprites may be copied onto it directly (no scale, no
  // viewport offset, no render target, XRGB8888 pixels); null otherwise. Found at each BeginFrame.
  SDL_Surface* direct_ = nullptr;
  bool directAllowed_ = true;
  size_t directCopies_ = 0;
  bool clipOn_ = false;
  Rect clip_;
};

}  // namespace engine
