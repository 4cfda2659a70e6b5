// The software renderer's fast path: sprites copied 1:1 onto the output by the painter itself must
// give exactly the pixels SDL's own copy gives, wherever they land (off the edges, on fractional
// canvas positions, mirrored, over one another) and whatever their art (opaque, translucent edges).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/platform/ImageRgba.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

ImageRgba Draw(Screen& screen, bool direct, size_t* copies) {
  Painter painter(screen.sdlRenderer(), screen.softwareRenderer());
  painter.SetDirectCopies(direct);
  const char* art[] = {"enemy/Enemy_Normal_1", "fx/Spark", "icon/Icon_COIN", "shot/Shot_Tower_4", "enemy/Boss_2"};
  ImageRgba out;
  // The art is rasterised a few dozen sizes a frame: by the last frame all of it comes from the cache.
  for (int frame = 0; frame < 16; ++frame) {
    Random rnd(5);
    screen.Clear();
    painter.BeginFrame(screen.OutputScale());
    painter.DrawSprite("zone/Zone_1", {}, {0, 0, 720, 1280}, Color::White());
    for (int i = 0; i < 300; ++i) {
      const float h = rnd.Range(20.0f, 140.0f);
      const Vec2 at{rnd.Range(-60.0f, 780.0f), rnd.Range(-60.0f, 1340.0f)};
      const float mirror = i % 3 == 0 ? -1.0f : 1.0f;
      painter.DrawSprite(art[i % 5], Mat2D::Translate(at) * Mat2D::Scale({mirror, 1}), {-h / 2, -h / 2, h, h},
                         Color::White());
    }
    if (frame == 15) screen.ReadPixels(out);
    painter.EndFrame();
    screen.Present();
  }
  *copies = painter.directCopies();
  return out;
}

TEST(DirectCopy, GivesTheSamePixelsAsSdlsCopy) {
  ScreenConfig c;
  c.mode = ScreenMode::Offscreen;
  c.width = Screen::kCanvasWidth;
  c.height = Screen::kCanvasHeight;
  auto screen = Screen::Open(c);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->softwareRenderer());
  size_t viaSdl = 0, direct = 0;
  const ImageRgba expected = Draw(*screen, false, &viaSdl);
  const ImageRgba actual = Draw(*screen, true, &direct);
  EXPECT_EQ(viaSdl, 0u);
  EXPECT_GT(direct, 16 * 150u);  // the fast path was taken for most sprites
  ASSERT_EQ(actual.pixels.size(), expected.pixels.size());
  size_t differ = 0;
  for (size_t i = 0; i < expected.pixels.size(); ++i) differ += (actual.pixels[i] & 0xffffff) != (expected.pixels[i] & 0xffffff);
  EXPECT_EQ(differ, 0u);
  EXPECT_GT(expected.DistinctColours(), 1000u);  // the scene is not blank
}

}  // namespace
}  // namespace engine
