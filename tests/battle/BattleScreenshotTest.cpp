// A running battle at wave 5, drawn offscreen to a PNG that reviewers can look at
// (build/battle-wave5.png). Checked only to be a real frame, not compared.
#include "battle/BattleFixture.h"

#include <filesystem>

#include "engine/platform/App.h"
#include "engine/platform/ImageRgba.h"

namespace idlefort::test {
namespace {

TEST_F(BattleTest, RunningBattleAtWave5RendersToAPng) {
  for (auto& [zone, kinds] : tables["Data Enemy"]["Data"].items())
    for (auto& kind : kinds) kind["speed"] = 0.4;
  SetStat(GameStats::Attack, 8);
  SetStat(GameStats::Health, 5000);
  SetStat(GameStats::Regeneration, 5);
  SetStat(GameStats::Number_of_Bomb, 2);
  SetStat(GameStats::Number_Trap, 4);
  Start();
  while (gp->bestIndex < 4 && rt->clock().time() < 1200) rt->Step(1.0 / 60);
  ASSERT_EQ(gp->bestIndex, 4) << "wave 5 reached";
  Seconds(8);  // into the wave, enemies on the field
  const auto file = std::filesystem::path(IDLEFORT_BINARY_DIR) / "battle-wave5.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(engine::App::Screenshot(*rt, 2, file));
  engine::ImageRgba img;
  ASSERT_TRUE(engine::LoadImageFile(file, img));
  EXPECT_EQ(img.width, 720);
  EXPECT_EQ(img.height, 1280);
  EXPECT_GT(img.DistinctColours(), 500u);  // the field, the fortress, the HUD: not a blank frame
}

}  // namespace
}  // namespace idlefort::test
