/*
 * Draws a text by fetching its texture from the painter's text store in output pixels, converting
 * the size back to canvas units and aligning that block in the element's rectangle. A caret, when
 * wanted, is drawn from the same block's measurements.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

// Both rely on the order of TextAnchor: MiddleRight is 5, giving column 2 and row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

void Text::Draw(Painter& painter, const UiNode& node) const {
  const Color c = DrawColor(node);
  if (c.a <= 0) return;
  const float scale = painter.outputScale();
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  style.bold = bold;
  style.align = static_cast<HAlign>(Column(alignment));
  style.wrapWidth = wrap ? node.rect.width * scale : 0;
  style.lineSpacing = lineSpacing;
  style.richText = richText;
  // Alpha is left at 1 and applied only when drawing, so fading does not change the style that the
  // texture is requested with.
  style.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, 1};
  const TextTexture* tex = painter.texts().Get(this, gameObject().Id().serial, text, style);
  const Rect& r = node.rect;
  // Without a texture the block still gets a height, so the caret of an empty field is aligned
  // like text.
  const float w = tex ? tex->width / scale : 0, h = tex ? tex->height / scale : fontSize * 1.2f;
  const int col = Column(alignment), row = Row(alignment);
  const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
  const float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
  if (tex) {
    // A texture that is not tintable is drawn with white, which keeps its own colours and applies
    // just the fade.
    const Color drawColor = tex->tintable ? c : Color{1, 1, 1, c.a};
    painter.DrawText(*tex, node.toCanvas, {x, y, w, h}, drawColor);
  }
  if (caret && std::fmod(node.realTime, 1.0) < 0.5) {
    // After the last line's text, which sits at the block's bottom.
    const float last = tex ? tex->lastLineWidth / scale : 0;
    const float lineH = fontSize * 1.15f;
    // A centred last line of 100 in a block of 200 runs from 50 to 150, and (200 + 100) / 2 gives
    // that end.
    const float lx = col == 0 ? x + last : col == 1 ? x + (w + last) * 0.5f : x + w;
    const Vec2 a = node.toCanvas.Apply({lx + 2, y + (tex ? 0 : (h - lineH) * 0.5f)});
    const Vec2 b = node.toCanvas.Apply({lx + 2, y + (tex ? 0 : (h - lineH) * 0.5f) + lineH});
    painter.Line(a, b, std::max(2.0f, fontSize * 0.08f), c);
  }
}

}  // namespace engine
