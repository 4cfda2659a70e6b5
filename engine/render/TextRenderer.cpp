/*
 * Draws a world text by asking the painter's text cache for a texture at the current output
 * resolution and mapping it back to world units around the object's origin. The object's own scale
 * enters only through the matrix, so animating it reuses the texture.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Mat2D.h"
#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"

namespace engine {

void TextRenderer::DrawWorld(Painter& painter, const WorldView& view) const {
  if (text.empty() || color.a <= 0) return;
  const float pixelsPerUnit = view.canvasPerUnit * painter.outputScale();
  TextStyle style;
  // At 100 canvas units per world unit and output scale 2, a height of 0.3 gives 60 pixels.
  style.pixelSize = std::max(1, static_cast<int>(std::lround(height * pixelsPerUnit)));
  style.bold = bold;
  style.align = HAlign::Center;
  // Alpha is fixed at 1 so that fading does not change the cached style.
  style.color = {color.r, color.g, color.b, 1};
  const TextTexture* tex = painter.texts().Get(this, gameObject().Id().serial, text, style);
  if (!tex) return;
  const float w = static_cast<float>(tex->width) / pixelsPerUnit, h = static_cast<float>(tex->height) / pixelsPerUnit;
  const Mat2D m = view.worldToCanvas * Mat2D::FromAffine(transform().LocalToWorld());
  // Text with markup already holds its colours, so only the fade is applied.
  const Color drawColor = tex->tintable ? color : Color{1, 1, 1, color.a};
  painter.DrawText(*tex, m, {-w * 0.5f, -h * 0.5f, w, h}, drawColor);
}

}  // namespace engine
