// Rasterised SVGs kept on disk: a second start draws the same pixels from the file without
// rasterising; changed art, or a damaged file, is rasterised again and the file replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/platform/ImageRgba.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class RasterCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("idlefort-raster-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "assets" / "art" / "test");
    WriteArt("#3080ff");
    previous_ = Assets::Root();
    Assets::SetRoot(folder_ / "assets");
    SpriteLibrary::ClearCache();
    ScreenConfig c;
    c.mode = ScreenMode::Offscreen;
    c.width = Screen::kCanvasWidth;
    c.height = Screen::kCanvasHeight;
    screen_ = Screen::Open(c);
    ASSERT_NE(screen_, nullptr);
  }
  void TearDown() override {
    screen_.reset();
    Assets::SetRoot(previous_);
    SpriteLibrary::ClearCache();
    fs::remove_all(folder_);
  }
  void WriteArt(const char* fill) {
    std::ofstream(folder_ / "assets" / "art" / "test" / "Dot.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><circle cx=\"32\" cy=\"32\" r=\"28\" "
           "fill=\""
        << fill << "\" stroke=\"#102040\" stroke-width=\"3\"/></svg>";
  }
  // One start: a fresh painter (so a fresh sprite cache) draws the sprite at 90 px; its pixels, and the
  // cache's disk counts.
  struct Start {
    ImageRgba image;
    size_t loads = 0, stores = 0;
  };
  Start Draw() {
    Start out;
    Painter painter(screen_->sdlRenderer(), screen_->softwareRenderer());
    painter.sprites().SetDiskFolder(folder_ / "cache");
    screen_->Clear();
    painter.BeginFrame(screen_->OutputScale());
    painter.DrawSprite("test/Dot", Mat2D::Translate({200, 300}), {-45, -45, 90, 90}, Color::White());
    screen_->ReadPixels(out.image);
    painter.EndFrame();
    out.loads = painter.sprites().diskCache().loads();
    out.stores = painter.sprites().diskCache().stores();
    return out;
  }
  fs::path CacheFile() const { return folder_ / "cache" / "test" / "Dot" / "90x90.raster"; }

  fs::path folder_, previous_;
  std::unique_ptr<Screen> screen_;
};

TEST_F(RasterCacheTest, ALaterStartDrawsTheSamePixelsFromTheFile) {
  const Start first = Draw();
  EXPECT_EQ(first.loads, 0u);
  EXPECT_EQ(first.stores, 1u);
  EXPECT_TRUE(fs::exists(CacheFile()));
  const Start second = Draw();
  EXPECT_EQ(second.loads, 1u);
  EXPECT_EQ(second.stores, 0u);
  EXPECT_EQ(second.image.pixels, first.image.pixels);
  EXPECT_GT(first.image.DistinctColours(), 3u);  // the dot was drawn
}

TEST_F(RasterCacheTest, ChangedArtOrADamagedFileIsRasterisedAgain) {
  const Start blue = Draw();
  WriteArt("#ff3020");
  const Start red = Draw();
  EXPECT_EQ(red.loads, 0u);
  EXPECT_EQ(red.stores, 1u);
  EXPECT_NE(red.image.pixels, blue.image.pixels);
  EXPECT_EQ(Draw().loads, 1u);  // the replaced file serves the new art

  fs::resize_file(CacheFile(), fs::file_size(CacheFile()) / 2);  // cut short
  const Start afterDamage = Draw();
  EXPECT_EQ(afterDamage.loads, 0u);
  EXPECT_EQ(afterDamage.image.pixels, red.image.pixels);
  std::ofstream(CacheFile(), std::ios::trunc) << "not a raster";
  EXPECT_EQ(Draw().image.pixels, red.image.pixels);
  EXPECT_EQ(Draw().loads, 1u);  // rewritten whole each time
}

}  // namespace
}  // namespace engine
