// Reward icons fly from the pool to their counter one after another and go back to the pool.
#include <gtest/gtest.h>

#include <vector>

#include "core/AnimFly.h"
#include "core/PoolObject.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTrail.h"
#include "engine/ui/UiTree.h"

namespace idlefort {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Builds the small scene both tests share: a pooled icon template, a counter to fly to, a hidden
// label and the AnimFly on a chest. Members initialise in declaration order, so rt has to stay
// ahead of pools and canvas, which refer to objects it creates.
class AnimFlyTest : public ::testing::Test {
protected:
  engine::Runtime rt{5};
  PoolerController& pools = rt.CreateObject("Manager").AddComponent<PoolerController>();
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  AnimFly* fly = nullptr;
  engine::Text* goldLabel = nullptr;
  static constexpr Vec2 kGoldCounter{100, 1200};

  void SetUp() override {
    GameObject& icon = rt.CreateTemplate("Icon");
    ui::RectOf(icon);
    icon.AddComponent<PoolObject>().poolingKey = "FlyIcon";
    ui::AddImage(icon, "");
    // The trail hangs under the icon template, so a spawned copy carries its own and the reuse
    // check can reach it through GetComponentInChildren.
    GameObject& trail = rt.CreateObject("Trail", &icon);
    ui::AddTrail(trail);

    GameObject& layer = ui::CreateElement(canvas, "Fly Layer");
    ui::RectOf(layer).Stretch();
    GameObject& counter = ui::CreateElement(canvas, "Gold");
    ui::RectOf(counter).Place({0, 0}, kGoldCounter, {120, 48});
    GameObject& label = ui::CreateElement(canvas, "Gold Label");
    goldLabel = &ui::AddText(label, "");
    // Starts hidden, so finding it active later shows that AniGold switched it on.
    label.SetActive(false);

    GameObject& chest = ui::CreateElement(canvas, "Chest");
    ui::RectOf(chest).Place({0, 0}, {360, 400}, {200, 200});
    fly = &chest.AddComponent<AnimFly>();
    fly->iconPool = engine::Ref<PoolObject>(icon.GetComponent<PoolObject>());
    fly->goldText = engine::Ref<engine::Text>(goldLabel);
    fly->Point[AnimFly::kGold] = counter.ref();
    fly->parent = layer.ref();
    fly->imageIcons = {"icon/Icon_COIN", "icon/Icon_CRYSTAL", "icon/Icon_POISON"};
    fly->pooler = engine::Ref<PoolerController>(&pools);
  }
  // Before the first spawn there is no pool and Find gives null, which counts here as no idle
  // icons.
  size_t Idle() const {
    const PoolerController::Pool* p = pools.Find("FlyIcon");
    return p ? p->deactiveList.size() : 0;
  }
};

TEST_F(AnimFlyTest, TenGoldIconsArriveOneAfterAnother0075SecondsApart) {
  fly->AniGold(250);
  EXPECT_TRUE(goldLabel->gameObject().activeSelf());
  EXPECT_EQ(goldLabel->text, "+250");
  ASSERT_EQ(pools.Find("FlyIcon")->activeList.size(), 10u);

  // 25 ms frames; the time at which the k-th icon was handed back.
  std::vector<double> arrivals;
  // 80 frames make 2 s, enough for the last icon at 1.175 s and the label's 1.5 s. Two icons
  // handed back in one frame would get the same time and fail the spacing check.
  for (int frame = 1; frame <= 80; ++frame) {
    rt.Step(0.025);
    while (arrivals.size() < Idle()) arrivals.push_back(frame * 0.025);
  }
  ASSERT_EQ(arrivals.size(), 10u);
  for (size_t k = 0; k < arrivals.size(); ++k) {
    // The first icon lands on frame 20 (0.5 s) and the others follow every third frame, as 0.075 /
    // 0.025 = 3, up to icon 9 on frame 47.
    EXPECT_NEAR(arrivals[k], 0.5 + 0.075 * static_cast<double>(k), 1e-6) << "icon " << k;
  }
  for (const auto& ref : pools.Find("FlyIcon")->deactiveList) {
    GameObject& icon = ref->gameObject();
    EXPECT_FALSE(icon.activeSelf());
    const Vec2 at = engine::UiNodeOf(icon)->toCanvas.Apply({0, 0});
    EXPECT_NEAR(at.x, kGoldCounter.x, 1e-2f);
    EXPECT_NEAR(at.y, kGoldCounter.y, 1e-2f);
    EXPECT_EQ(icon.GetComponent<engine::Image>()->sprite, "icon/Icon_COIN");
  }
  EXPECT_FALSE(goldLabel->gameObject().activeSelf());  // popped, held, shrunk: 1.5 s

  // The next reward reuses the same ten icons, with fresh trails.
  const size_t objects = rt.ObjectCount();
  fly->AniGold(40);
  // An unchanged object count with no idle icon left means all ten came out of the pool and none
  // was built.
  EXPECT_EQ(rt.ObjectCount(), objects);
  EXPECT_EQ(Idle(), 0u);
  for (const auto& ref : pools.Find("FlyIcon")->activeList) {
    EXPECT_TRUE(ref->gameObject().GetComponentInChildren<engine::UiTrail>()->points().empty());
  }
}

TEST_F(AnimFlyTest, NothingFliesForAZeroAmount) {
  fly->AniGold(0);
  GameObject& shop = ui::CreateElement(canvas, "Shop");
  fly->AniGoldShop(0, shop, 6);
  rt.Step(0.025);
  // Null and not merely an empty pool: neither call got as far as spawning an icon.
  EXPECT_EQ(pools.Find("FlyIcon"), nullptr);
  EXPECT_FALSE(goldLabel->gameObject().activeSelf());
}

}  // namespace
}  // namespace idlefort
