// The snapping carousel: a release settles on the nearer page, a single page sits at the start, and
// hiding a carousel stops only its own move.
#include <gtest/gtest.h>

#include <cmath>

#include "core/SwipeBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace idlefort {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

// A carousel 720 wide over `pages` pages of 720, with `padding` more content past the last one.
struct Carousel {
  engine::Runtime rt{1};
  GameObject* root = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  SwipeBase* swipe = nullptr;

  explicit Carousel(int pages, float padding = 0) {
    rt.AddModule(std::make_unique<engine::InputModule>());
    rt.BeginBuild();
    GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
    root = &ui::CreateElement(canvas, "Zones");
    ui::RectOf(*root).Place({0.5f, 0.5f}, {0, 0}, {720, 400});
    GameObject& c = ui::CreateElement(*root, "Content");
    content = &ui::RectOf(c).Place({0, 0.5f}, {0, 0}, {720.0f * static_cast<float>(pages) + padding, 400}, {0, 0.5f});
    for (int i = 0; i < pages; ++i) {
      ui::RectOf(ui::CreateElement(c, "Page")).Place({0, 0.5f}, {720.0f * static_cast<float>(i), 0}, {720, 400}, {0, 0.5f});
    }
    left = &ui::CreateElement(canvas, "BtnLeft");
    right = &ui::CreateElement(canvas, "BtnRight");
    scroll = &root->AddComponent<engine::ScrollRect>();
    scroll->content = engine::Ref<engine::RectTransform>(content);
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = engine::MovementType::Clamped;
    swipe = &root->AddComponent<SwipeBase>();
    swipe->scrollbar = engine::Ref<engine::ScrollRect>(scroll);
    swipe->parent = c.ref();
    swipe->btnLeft = left->ref();
    swipe->btnRight = right->ref();
    rt.EndBuild();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Step(1.0 / 60);
  }
  // Holds the pointer (away from the carousel), puts the carousel at `at` as a drag would, lets go.
  void DragAndRelease(float at) {
    engine::Input::InjectPointer(engine::PointerAction::Down, {10, 10});
    Frames(1);
    scroll->SetHorizontalNormalizedPosition(at);
    Frames(1);
    engine::Input::InjectPointer(engine::PointerAction::Up, {10, 10});
    Frames(1);
  }
  float value() const { return scroll->horizontalNormalizedPosition(); }
};

TEST(SwipeBaseTest, ReleasedBetweenPagesSettlesOnTheNearerOne) {
  struct Case {
    float releasedAt;
    int page;
  };
  // Three pages at 0, 0.5 and 1.
  const Case cases[] = {{0.2f, 0}, {0.3f, 1}, {0.6f, 1}, {0.8f, 2}, {0.74f, 1}, {0.99f, 2}};
  for (const Case& c : cases) {
    Carousel carousel(3);
    carousel.Frames(2);
    ASSERT_EQ(carousel.swipe->pos, (std::vector<float>{0, 0.5f, 1}));
    carousel.DragAndRelease(c.releasedAt);
    carousel.Frames(120);
    EXPECT_NEAR(carousel.value(), carousel.swipe->pos[static_cast<size_t>(c.page)], 1e-3f) << "released at " << c.releasedAt;
    EXPECT_EQ(carousel.swipe->forcus, c.page) << "released at " << c.releasedAt;
    EXPECT_EQ(carousel.left->activeSelf(), c.page > 0) << "released at " << c.releasedAt;
    EXPECT_EQ(carousel.right->activeSelf(), c.page < 2) << "released at " << c.releasedAt;
  }
}

TEST(SwipeBaseTest, SwipesMoveOnePageWithinBounds) {
  Carousel carousel(3);
  carousel.Frames(2);
  carousel.swipe->SwipeLeft();  // already at the first page
  EXPECT_FALSE(carousel.swipe->moving());
  carousel.swipe->SwipeRight();
  carousel.Frames(31);  // 0.5 s and a frame
  EXPECT_FLOAT_EQ(carousel.value(), 0.5f);
  EXPECT_EQ(carousel.swipe->forcus, 1);
  carousel.swipe->SwipeRight();
  carousel.Frames(31);
  carousel.swipe->SwipeRight();  // already at the last page
  EXPECT_FALSE(carousel.swipe->moving());
  carousel.Frames(60);
  EXPECT_FLOAT_EQ(carousel.value(), 1.0f);
  EXPECT_TRUE(carousel.left->activeSelf());
  EXPECT_FALSE(carousel.right->activeSelf());
}

TEST(SwipeBaseTest, ASinglePageSitsAtTheStart) {
  // Content wider than the view, so a bad page position would move it.
  Carousel carousel(1, 300);
  ASSERT_EQ(carousel.swipe->pos.size(), 1u);
  EXPECT_EQ(carousel.swipe->pos[0], 0.0f);
  carousel.scroll->SetHorizontalNormalizedPosition(1);
  carousel.Frames(120);
  carousel.swipe->SetFocus(0, 0.25f);
  carousel.Frames(30);
  EXPECT_EQ(carousel.swipe->pos[0], 0.0f);
  EXPECT_TRUE(std::isfinite(carousel.content->anchoredPosition.x));
  EXPECT_NEAR(carousel.value(), 0, 1e-3f);
  EXPECT_FALSE(carousel.left->activeSelf());
  EXPECT_FALSE(carousel.right->activeSelf());
}

TEST(SwipeBaseTest, HidingACarouselStopsOnlyItsOwnMove) {
  Carousel carousel(3);
  carousel.Frames(2);
  // Another screen's animation with a flow waiting on its completion.
  GameObject& icon = carousel.rt.CreateObject("Icon");
  int arrived = 0;
  engine::tween::MoveX(icon, 5, 0.5).OnComplete([&] { ++arrived; });
  carousel.swipe->SetFocus(2, 1.0f);
  carousel.Frames(10);
  ASSERT_TRUE(carousel.swipe->moving());
  const float stoppedAt = carousel.value();
  carousel.root->SetActive(false);
  EXPECT_FALSE(carousel.swipe->moving());
  carousel.Frames(60);
  EXPECT_EQ(arrived, 1);
  EXPECT_FLOAT_EQ(icon.transform().position().x, 5);
  EXPECT_FLOAT_EQ(carousel.value(), stoppedAt);
}

}  // namespace
}  // namespace idlefort
