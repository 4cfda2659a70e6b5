#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

constexpr float kCanvasH = static_cast<float>(Screen::kCanvasHeight);
constexpr float kCanvasW = static_cast<float>(Screen::kCanvasWidth);
constexpr float kPi = 3.14159265358979f;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

std::vector<SDL_Vertex>& VertexBuffer() {
  static std::vector<SDL_Vertex> buffer;  // main thread only; reused to avoid per-draw allocations
  return buffer;
}

float AxisLength(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

Painter::Painter(SDL_Renderer* renderer, bool software)
    : renderer_(renderer), sprites_(renderer), texts_(renderer, fonts_), software_(software) {
  sprites_.SetExactSizes(software);
}

void Painter::BeginFrame(float outputScale) {
  scale_ = outputScale > 0 ? outputScale : 1;
  SetClip(false);
  direct_ = nullptr;
  if (software_ && directAllowed_ && !SDL_GetRenderTarget(renderer_)) {
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (sx == 1 && sy == 1 && viewport.x == 0 && viewport.y == 0 && surface &&
        surface->format->format == SDL_PIXELFORMAT_RGB888) {
      direct_ = surface;
    }
  }
}

void Painter::EndFrame() {
  SetClip(false);
  sprites_.EndFrame();
  texts_.EndFrame();
  ++frame_;
}

int Painter::CircleSegments(float radius) const {
  const float px = std::fabs(radius) * scale_;
  return std::clamp(static_cast<int>(px * 0.5f), 12, 96);
}

void Painter::SetClip(bool on, Rect canvas) {
  if (!on) {
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    return;
  }
  if (clipOn_ && clip_ == canvas) return;
  clipOn_ = true;
  clip_ = canvas;
  // Whole logical pixels, rounded outward so the edge rows of a list are not lost.
  const int x0 = static_cast<int>(std::floor(canvas.x));
  const int y0 = static_cast<int>(std::floor(kCanvasH - canvas.yMax()));
  const int x1 = static_cast<int>(std::ceil(canvas.xMax()));
  const int y1 = static_cast<int>(std::ceil(kCanvasH - canvas.y));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::Geometry(std::span<const Vertex2D> vertices, std::span<const int> indices, SDL_Texture* texture) {
  if (vertices.empty()) return;
  auto& buf = VertexBuffer();
  buf.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex2D& v = vertices[i];
    buf[i].position = {v.position.x, kCanvasH - v.position.y};
    buf[i].color = ToSdl(v.color);
    buf[i].tex_coord = {v.uv.x, 1.0f - v.uv.y};
  }
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, texture, buf.data(), static_cast<int>(buf.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

namespace {
// A copy reaching far outside the canvas (a dim strip scaled up thirty times) is cut to the canvas
// first, its source cut in proportion: SDL's software renderer fails, or takes seconds, on destinations
// of tens of thousands of pixels. Copies within the margin are left exactly as they are. True when
// nothing of it is on the canvas.
bool ClipFar(SDL_FRect& dst, SDL_Rect& src) {
  constexpr float kMargin = 2048;
  if (dst.x >= -kMargin && dst.y >= -kMargin && dst.x + dst.w <= kCanvasW + kMargin && dst.y + dst.h <= kCanvasH + kMargin) {
    return false;
  }
  if (dst.x + dst.w <= 0 || dst.y + dst.h <= 0 || dst.x >= kCanvasW || dst.y >= kCanvasH) return true;
  const float cx0 = std::max(dst.x, 0.0f), cy0 = std::max(dst.y, 0.0f);
  const float cx1 = std::min(dst.x + dst.w, kCanvasW), cy1 = std::min(dst.y + dst.h, kCanvasH);
  const float fx0 = (cx0 - dst.x) / dst.w, fx1 = (cx1 - dst.x) / dst.w;
  const float fy0 = (cy0 - dst.y) / dst.h, fy1 = (cy1 - dst.y) / dst.h;
  const SDL_Rect s = src;
  src.x = s.x + static_cast<int>(std::floor(fx0 * static_cast<float>(s.w)));
  src.y = s.y + static_cast<int>(std::floor(fy0 * static_cast<float>(s.h)));
  src.w = std::max(1, static_cast<int>(std::ceil(fx1 * static_cast<float>(s.w))) - (src.x - s.x));
  src.h = std::max(1, static_cast<int>(std::ceil(fy1 * static_cast<float>(s.h))) - (src.y - s.y));
  dst = {cx0, cy0, cx1 - cx0, cy1 - cy0};
  return false;
}
}  // namespace

void Painter::DrawTexture(const SpriteTexture& tex, const Mat2D& m, Rect local, Rect uv, Color color) {
  if (!tex.texture || color.a <= 0.0f || local.width == 0 || local.height == 0) return;
  const float sx = AxisLength(m.a, m.b), sy = AxisLength(m.c, m.d);
  if (sx <= 0 || sy <= 0) return;
  const float orthogonality = (m.a * m.c + m.b * m.d) / (sx * sy);
  if (std::fabs(orthogonality) < 1e-3f) {
    // A turned, scaled and possibly mirrored rectangle: one copy with SDL's angle and flip flags. (The
    // software renderer mangles textured triangles whose texture is turned against the screen, so
    // sprites never go through Geometry for a turn.)
    const float det = m.Determinant();
    double angle = -std::atan2(m.b, m.a) * kRad2Deg;  // SDL turns clockwise on its y-down screen
    int flip = det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (local.width < 0) flip ^= SDL_FLIP_HORIZONTAL;
    if (local.height < 0) flip ^= SDL_FLIP_VERTICAL;
    if (tex.flip & SpriteCache::kFlipHorizontal) flip ^= SDL_FLIP_HORIZONTAL;  // already in the pixels
    if (tex.flip & SpriteCache::kFlipVertical) flip ^= SDL_FLIP_VERTICAL;
    // Snap the common right angles so plain and mirrored sprites take the unrotated fast path.
    const double snapped = std::round(angle / 90.0) * 90.0;
    if (std::fabs(angle - snapped) < 1e-3) angle = snapped;
    if (std::fabs(std::fabs(angle) - 180.0) < 1e-9) {
      angle = 0;
      flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;  // a half turn is both flips
    }
    const Vec2 c = m.Apply(local.center());
    float w = std::fabs(local.width) * sx, h = std::fabs(local.height) * sy;
    SDL_Rect src{static_cast<int>(std::lround(uv.x * tex.width)),
                       static_cast<int>(std::lround((1.0f - uv.yMax()) * tex.height)),
                       std::max(1, static_cast<int>(std::lround(uv.width * tex.width))),
                       std::max(1, static_cast<int>(std::lround(uv.height * tex.height)))};
    SDL_FRect dst{c.x - w * 0.5f, kCanvasH - c.y - h * 0.5f, w, h};
    if (angle == 0 && flip == SDL_FLIP_NONE && ClipFar(dst, src)) return;
    if (software_ && angle == 0) {
      // Within a pixel and a half of the texture's own size: copy it 1:1 onto whole output pixels,
      // which the software renderer does several times faster than a scaled copy. (SDL truncates
      // output coordinates, hence the small nudge up.)
      auto snap = [&](float& at, float& size, int pixels) {
        if (std::fabs(size * scale_ - pixels) >= 1.5f) return;
        at = (std::round((at + size * 0.5f) * scale_ - pixels * 0.5f) + 0.01f) / scale_;
        size = (pixels + 0.02f) / scale_;
      };
      snap(dst.x, dst.w, src.w);
      snap(dst.y, dst.h, src.h);
    }
    const Uint8 r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
    if (direct_ && tex.span && angle == 0 && flip == SDL_FLIP_NONE && !clipOn_ && (r & g & b & a) == 255 &&
        static_cast<int>(dst.w) == src.w && static_cast<int>(dst.h) == src.h) {
      // The exact 1:1 case: copy the spans ourselves, as SDL would place them (coordinates truncated),
      // after whatever SDL still holds queued.
      SDL_RenderFlush(renderer_);
      ++directCopies_;
      tex.span->Blit(src.x, src.y, src.w, src.h, static_cast<uint32_t*>(direct_->pixels), direct_->pitch, direct_->w,
                     direct_->h, static_cast<int>(dst.x), static_cast<int>(dst.y));
      return;
    }
    SDL_SetTextureColorMod(tex.texture, r, g, b);
    SDL_SetTextureAlphaMod(tex.texture, a);
    // Opaque art drawn at full opacity and unturned needs no blending (a backdrop: a plain copy).
    const bool copy = tex.opaque && a == 255 && angle == 0;
    SDL_SetTextureBlendMode(tex.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, tex.texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const Vertex2D v[4] = {{m.Apply(local.min()), color, uv.min()},
                         {m.Apply({local.xMax(), local.y}), color, {uv.xMax(), uv.y}},
                         {m.Apply(local.max()), color, uv.max()},
                         {m.Apply({local.x, local.yMax()}), color, {uv.x, uv.yMax()}}};
  static constexpr int idx[6] = {0, 1, 2, 0, 2, 3};
  Geometry(v, idx, tex.texture);
}

void Painter::DrawSprite(std::string_view sprite, const Mat2D& m, Rect local, Color color, Rect uv) {
  if (color.a <= 0.0f) return;
  const float sx = AxisLength(m.a, m.b), sy = AxisLength(m.c, m.d);
  const float pw = std::fabs(local.width) * sx * scale_ / std::max(uv.width, 1e-3f);
  const float ph = std::fabs(local.height) * sy * scale_ / std::max(uv.height, 1e-3f);
  int flip = 0;
  if (software_ && uv == Rect{0, 0, 1, 1} && std::fabs(m.b) <= 1e-5f * sx && std::fabs(m.c) <= 1e-5f * sy) {
    // Unturned: ask for the mirror in the texture (the software renderer mirrors copies slowly).
    if ((m.a < 0) != (local.width < 0)) flip |= SpriteCache::kFlipHorizontal;
    if ((m.d < 0) != (local.height < 0)) flip |= SpriteCache::kFlipVertical;
  }
  DrawTexture(sprites_.Get(sprite, pw, ph, flip), m, local, uv, color);
}

void Painter::DrawSliced(std::string_view sprite, const Mat2D& m, Rect local, Insets border, Color color,
                         float cornerScale, bool fillCenter) {
  if (color.a <= 0.0f || local.width <= 0 || local.height <= 0) return;
  const float sx = AxisLength(m.a, m.b), sy = AxisLength(m.c, m.d);
  // Corners shrink evenly when the rectangle cannot hold two of them.
  const float cl = border.left * cornerScale, cr = border.right * cornerScale;
  const float cb = border.bottom * cornerScale, ct = border.top * cornerScale;
  float shrinkX = 1, shrinkY = 1;
  if (cl + cr > local.width) shrinkX = local.width / (cl + cr);
  if (cb + ct > local.height) shrinkY = local.height / (cb + ct);
  const float shrink = std::min(shrinkX, shrinkY);
  const float l = cl * shrink, r = cr * shrink, b = cb * shrink, t = ct * shrink;
  // Rasterise at the scale that draws the corners one texture pixel per output pixel.
  const auto native = SpriteLibrary::NativeSize(sprite);
  const Vec2 art = native ? *native : Vec2{local.width, local.height};
  const float px = scale_ * std::max(sx, sy) * shrink * cornerScale;
  const SpriteTexture& tex = sprites_.Get(sprite, art.x * px, art.y * px);
  if (!native || tex.placeholder) {
    DrawTexture(tex, m, local, {0, 0, 1, 1}, color);
    return;
  }
  // The border as fractions of the art.
  const float ul = border.left / art.x, ur = border.right / art.x;
  const float ub = border.bottom / art.y, ut = border.top / art.y;
  float xs[4] = {local.x, local.x + l, local.xMax() - r, local.xMax()};
  float ys[4] = {local.y, local.y + b, local.yMax() - t, local.yMax()};
  const float us[4] = {0, ul, 1 - ur, 1};
  const float vs[4] = {0, ub, 1 - ut, 1};
  Mat2D cellMap = m;
  if (m.IsAxisAligned() && m.a > 0 && m.d > 0) {
    // Put the cell edges on output pixels: neighbouring cells then meet exactly, without the seams a
    // translucent panel would show where rounding leaves a gap or an overlap.
    for (float& x : xs) x = std::round((m.a * x + m.tx) * scale_) / scale_;
    for (float& y : ys) y = std::round((m.d * y + m.ty) * scale_) / scale_;
    cellMap = Mat2D{};
  }
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      const Rect cell = Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
      if (cell.width <= 0 || cell.height <= 0) continue;
      DrawTexture(tex, cellMap, cell, Rect::MinMax({us[i], vs[j]}, {us[i + 1], vs[j + 1]}), color);
    }
  }
}

void Painter::DrawSpritePolygon(std::string_view sprite, const Mat2D& m, Rect local, std::span<const Vec2> polygon,
                                Color color) {
  if (polygon.size() < 3 || color.a <= 0.0f || local.width == 0 || local.height == 0) return;
  const float pw = std::fabs(local.width) * AxisLength(m.a, m.b) * scale_;
  const float ph = std::fabs(local.height) * AxisLength(m.c, m.d) * scale_;
  const SpriteTexture& tex = sprites_.Get(sprite, pw, ph);
  std::vector<Vertex2D> v;
  v.reserve(polygon.size());
  for (Vec2 p : polygon) {
    v.push_back({m.Apply(p), color, {(p.x - local.x) / local.width, (p.y - local.y) / local.height}});
  }
  std::vector<int> idx;
  for (size_t i = 1; i + 1 < polygon.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
  Geometry(v, idx, tex.texture);
}

void Painter::DrawText(const TextTexture& text, const Mat2D& m, Rect local, Color color) {
  if (!text.texture) return;
  SpriteTexture t{text.texture, text.width, text.height, false};
  DrawTexture(t, m, local, {0, 0, 1, 1}, color);
}

void Painter::FillRect(const Mat2D& m, Rect local, Color color) {
  if (color.a <= 0.0f) return;
  if (m.IsAxisAligned()) {
    const Vec2 p0 = m.Apply(local.min()), p1 = m.Apply(local.max());
    SDL_FRect r{std::min(p0.x, p1.x), kCanvasH - std::max(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // An opaque fill needs no blending, and the software renderer's blended fill is ten times slower.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  const Vec2 pts[4] = {m.Apply(local.min()), m.Apply({local.xMax(), local.y}), m.Apply(local.max()),
                       m.Apply({local.x, local.yMax()})};
  FillPolygon(pts, color);
}

void Painter::FillPolygon(std::span<const Vec2> convex, Color color) {
  if (convex.size() < 3 || color.a <= 0.0f) return;
  std::vector<Vertex2D> v;
  v.reserve(convex.size());
  for (Vec2 p : convex) v.push_back({p, color, {}});
  std::vector<int> idx;
  for (size_t i = 1; i + 1 < convex.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
  Geometry(v, idx);
}

void Painter::FillCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0 || color.a <= 0.0f) return;
  const int n = CircleSegments(radius);
  std::vector<Vertex2D> v;
  v.reserve(n + 1);
  v.push_back({center, color, {}});
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * i / n;
    v.push_back({{center.x + radius * std::cos(a), center.y + radius * std::sin(a)}, color, {}});
  }
  std::vector<int> idx;
  idx.reserve(n * 3);
  for (int i = 0; i < n; ++i) idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
  Geometry(v, idx);
}

void Painter::Ring(Vec2 center, float radius, float width, Color color) {
  if (radius <= 0 || width <= 0 || color.a <= 0.0f) return;
  const float r0 = std::max(0.0f, radius - width * 0.5f), r1 = radius + width * 0.5f;
  const int n = CircleSegments(r1);
  std::vector<Vertex2D> v;
  v.reserve(2 * n);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * i / n, c = std::cos(a), s = std::sin(a);
    v.push_back({{center.x + r0 * c, center.y + r0 * s}, color, {}});
    v.push_back({{center.x + r1 * c, center.y + r1 * s}, color, {}});
  }
  std::vector<int> idx;
  idx.reserve(n * 6);
  for (int i = 0; i < n; ++i) {
    const int a = 2 * i, b = 2 * ((i + 1) % n);
    idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
  Geometry(v, idx);
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color color) {
  const Vec2 d = b - a;
  const float len = d.Length();
  if (len <= 1e-6f || width <= 0 || color.a <= 0.0f) return;
  const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
  const Vec2 pts[4] = {a + n, a - n, b - n, b + n};
  FillPolygon(pts, color);
}

}  // namespace engine
