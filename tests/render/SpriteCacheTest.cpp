// Sprites from SVG: rasterised once per size step, missing art drawn as a placeholder with one log
// line, sizes read headless.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

class SpriteCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    ScreenConfig c;
    c.mode = ScreenMode::Offscreen;
    c.width = 72;
    c.height = 128;
    screen = Screen::Open(c);
    ASSERT_NE(screen, nullptr);
    cache = std::make_unique<SpriteCache>(screen->sdlRenderer());
  }
  std::unique_ptr<Screen> screen;
  std::unique_ptr<SpriteCache> cache;  // destroyed before the screen
  void TearDown() override { cache.reset(); }
};

TEST_F(SpriteCacheTest, EachSpriteIsRasterisedOncePerSizeStep) {
  const SpriteTexture& a = cache->Get("icon/Icon_COIN", 96, 96);
  EXPECT_FALSE(a.placeholder);
  EXPECT_EQ(a.width, 96);  // the icon's native size
  EXPECT_EQ(cache->rasterisations(), 1u);
  cache->Get("icon/Icon_COIN", 95, 95);  // within the same step
  cache->Get("icon/Icon_COIN", 96, 90);
  EXPECT_EQ(cache->rasterisations(), 1u);
  const SpriteTexture& big = cache->Get("icon/Icon_COIN", 300, 300);  // a larger step: sharp when zoomed
  EXPECT_EQ(cache->rasterisations(), 2u);
  EXPECT_GE(big.width, 300);
  EXPECT_LT(big.width, 300 * 1.1f);
  const SpriteTexture& wide = cache->Get("ui/Button_Green", 384, 10);  // the larger scale wins; aspect kept
  EXPECT_EQ(wide.width, 384);
  EXPECT_EQ(wide.height, 160);
}

TEST_F(SpriteCacheTest, MissingArtIsAPlaceholderLoggedOnce) {
  LogCapture log;
  const SpriteTexture& p = cache->Get("icon/Icon_DOES_NOT_EXIST", 64, 64);
  EXPECT_TRUE(p.placeholder);
  EXPECT_NE(p.texture, nullptr);
  cache->Get("icon/Icon_DOES_NOT_EXIST", 200, 200);
  cache->Get("../../etc/passwd", 10, 10);  // a name outside the assets is missing too
  EXPECT_EQ(log.Count("Icon_DOES_NOT_EXIST"), 1);
  EXPECT_EQ(cache->rasterisations(), 0u);
}

TEST(SpriteLibrary, SizesComeFromTheSvgWithoutADisplay) {
  EXPECT_EQ(SpriteLibrary::NativeSize("tower/Skin_Tower_1_lv1"), (Vec2{256, 256}));
  EXPECT_EQ(SpriteLibrary::NativeSize("ui/Button_Green"), (Vec2{192, 80}));
  EXPECT_FALSE(SpriteLibrary::NativeSize("nothing/Here").has_value());
  EXPECT_FLOAT_EQ(SpriteLibrary::Aspect("ui/Bar_Back"), 8.0f);
  const struct {
    const char* svg;
    std::optional<Vec2> size;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="64" viewBox="0 0 10 10">)", Vec2{48, 64}},
      {R"(<svg width="48px" height='64px'>)", Vec2{48, 64}},
      {R"(<?xml version="1.0"?><svg viewBox="0 0 720 1280">)", Vec2{720, 1280}},
      {R"(<svg width="100%" height="100%" viewBox="0,0,30,20">)", Vec2{30, 20}},  // percentages: the viewBox
      {R"(<svg stroke-width="5">)", std::nullopt},
      {"not an svg", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    EXPECT_EQ(SpriteLibrary::ParseSvgSize(c.svg), c.size);
  }
}

}  // namespace
}  // namespace engine
