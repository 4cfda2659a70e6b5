// The whole presentation path: a small scene rendered offscreen by the app, written as a PNG, read
// back. World and canvas coordinates land where they should and UI draws over the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/App.h"
#include "engine/platform/ImageRgba.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// Pixel (canvas units, y up) of a 720 x 1280 image.
uint32_t At(const ImageRgba& img, int x, int yUp) { return img.At(x, 1279 - yUp); }

TEST(Screenshot, ASmallSceneRendersToA720x1280Png) {
  LogCapture log;
  Runtime rt(3);
  GameObject& cam = rt.CreateObject("Camera");
  Camera& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = 6.4f;  // 100 canvas units per world unit
  camera.backgroundColor = Color::Hex(0x204060);

  GameObject& square = rt.CreateObject("Square");  // world (1, 2): canvas (460, 840)
  square.transform().SetPosition({1, 2, 0});
  auto& shape = square.AddComponent<ShapeRenderer>();
  shape.kind = ShapeKind::Rectangle;
  shape.size = {1, 1};
  shape.color = Color::Hex(0xff0000);

  GameObject& keep = rt.CreateObject("Keep");  // real art, mirrored, low on the screen
  keep.transform().SetPosition({-2, -3, 0});
  keep.transform().SetLocalEulerAngles({0, 180, 0});
  auto& sprite = keep.AddComponent<SpriteRenderer>();
  sprite.sprite = "tower/Skin_Tower_2_lv3";
  sprite.size = {0, 2};
  GameObject& lost = rt.CreateObject("Lost");  // missing art: the magenta and black checker
  lost.transform().SetPosition({2, -3, 0});
  auto& missing = lost.AddComponent<SpriteRenderer>();
  missing.sprite = "tower/Not_Drawn_Yet";
  missing.size = {1, 1};

  // The same art facing both ways: world (-2, 0) as drawn, (2, 0) turned about y (mirrored).
  for (float x : {-2.0f, 2.0f}) {
    GameObject& archer = rt.CreateObject("Archer");
    archer.transform().SetPosition({x, 0, 0});
    if (x > 0) archer.transform().SetLocalEulerAngles({0, 180, 0});
    auto& art = archer.AddComponent<SpriteRenderer>();
    art.sprite = "enemy/Enemy_Archer_1";
    art.size = {1, 1};
  }

  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  GameObject& panel = ui::CreateElement(canvas, "Panel");  // covers the square's right half
  ui::RectOf(panel).Place({0, 0}, {560, 840}, {200, 200});
  ui::AddImage(panel, "").color = Color::Hex(0x00ff00);
  GameObject& label = ui::CreateElement(canvas, "Label");
  ui::RectOf(label).Place({0.5f, 1}, {0, -80}, {700, 80});
  ui::AddText(label, "Sóng 12 – Tiếp tục", 48, Color::White());

  const auto file = std::filesystem::path(IDLEFORT_BINARY_DIR) / "render-test-screenshot.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(App::Screenshot(rt, 3, file));
  ImageRgba img;
  ASSERT_TRUE(LoadImageFile(file, img));
  ASSERT_EQ(img.width, 720);
  ASSERT_EQ(img.height, 1280);
  EXPECT_GT(img.DistinctColours(), 200u);  // art and antialiased text, not a blank frame

  EXPECT_EQ(At(img, 5, 5) & 0xffffff, 0x204060u);    // the camera's background
  EXPECT_EQ(At(img, 430, 840) & 0xffffff, 0xff0000u);  // the square's left half, where the world put it
  EXPECT_EQ(At(img, 500, 840) & 0xffffff, 0x00ff00u);  // its right half under the panel
  const uint32_t checker = At(img, 545, 345) & 0xffffff;
  EXPECT_TRUE(checker == 0xff00ffu || checker == 0x000000u) << std::hex << checker;
  EXPECT_TRUE(log.Contains("Not_Drawn_Yet"));
  // The mirrored archer is the plain one reversed (both span 100 canvas units; the scaler's filtering
  // may differ a little between the two directions, a wrong or missing mirror differs a lot).
  auto channelGap = [](uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift : {0, 8, 16}) gap = std::max(gap, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return gap;
  };
  int differing = 0, unmirrored = 0, inked = 0;
  for (int y = 595; y < 685; ++y) {
    for (int k = 0; k < 100; ++k) {
      const uint32_t plain = At(img, 110 + k, y);
      differing += channelGap(plain, At(img, 609 - k, y)) > 64;
      unmirrored += channelGap(plain, At(img, 510 + k, y)) > 64;
      inked += (plain & 0xffffff) != 0x204060u;
    }
  }
  EXPECT_GT(inked, 2000);
  EXPECT_LT(differing, inked / 20);
  EXPECT_GT(unmirrored, inked / 5);  // the check can tell: the art is not symmetric
  // Text: white pixels appear in the title band and nowhere near the panel.
  int white = 0;
  for (int x = 100; x < 620; ++x)
    for (int y = 1160; y < 1240; ++y) white += (At(img, x, y) & 0xffffff) == 0xffffffu;
  EXPECT_GT(white, 300);
}

}  // namespace
}  // namespace engine
