// The drop-down through real pointer routing: opening, choosing, dismissing, and leaving the scene
// while it is open.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

const std::vector<std::string> kOptions = {"<color=#B1C7D3>Common</color>", "<color=#B6D7A8>Uncommon</color>",
                                           "<color=#A4C2F4>Rare</color>"};

class DropdownTest : public ::testing::Test {
protected:
  Runtime rt{1};
  // Points into the "Menu" scene, so it must not be used once that scene has been left.
  Dropdown* dropdown = nullptr;
  std::vector<int> reported;

  // Loads the scene and runs one frame before each test, so the drop-down is in place before the
  // first tap.
  void SetUp() override {
    rt.AddModule(std::make_unique<InputModule>());
    rt.scenes().Register(0, "Menu", [this](Runtime& r) {
      GameObject& canvas = ui::CreateCanvas(r, "Canvas");
      GameObject& d = ui::CreateDropdown(canvas, "Rarity", kOptions, 0);
      ui::RectOf(d).Place({0.5f, 0.5f}, {0, 0}, {320, 64});  // centred: opens downward
      dropdown = d.GetComponent<Dropdown>();
      dropdown->onValueChanged.AddListener([this](int v) { reported.push_back(v); });
    });
    rt.scenes().Register(1, "Empty", [](Runtime&) {});
    rt.scenes().LoadNow(0);
    rt.Step(1.0 / 60);
  }
  // Press and release are queued together and handled in a single frame.
  void Tap(Vec2 p) {
    Input::InjectPointer(PointerAction::Down, p);
    Input::InjectPointer(PointerAction::Up, p);
    rt.Step(1.0 / 60);
  }
  // Works only while the list is open, because the rows are looked up by path inside the list
  // object.
  Vec2 RowCentre(int i) {
    GameObject* row = dropdown->listObject()->FindChild("Viewport/Content/Item " + std::to_string(i));
    return row->GetComponent<RectTransform>()->CanvasPosition();
  }
};

TEST_F(DropdownTest, ChoosingAnOptionClosesTheListAndReportsIt) {
  EXPECT_EQ(dropdown->captionText->text, kOptions[0]);
  // The drop-down is centred, so this point is its middle.
  Tap({360, 640});
  ASSERT_TRUE(dropdown->isExpanded());
  const Vec2 row2 = RowCentre(2);
  // Y grows upward and the drop-down is 64 high, so its lower edge is at 608.
  EXPECT_LT(row2.y, 640 - 32);  // below the drop-down
  Tap(row2);
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(reported, std::vector<int>{2});
  EXPECT_EQ(dropdown->captionText->text, kOptions[2]);
}

TEST_F(DropdownTest, APressOutsideTheListClosesItUnchanged) {
  Tap({360, 640});
  ASSERT_TRUE(dropdown->isExpanded());
  // Far from the drop-down, which spans x 200 to 520, and above it, while the list opens downward.
  Tap({40, 1200});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_TRUE(reported.empty());
  // The list counts as closed at once, but its objects are checked only after another frame.
  rt.Step(1.0 / 60);
  EXPECT_EQ(rt.Find("Dropdown List"), nullptr);  // the list's objects are gone
}

TEST_F(DropdownTest, LeavingTheSceneWithTheListOpenIsSafe) {
  Tap({360, 640});
  ASSERT_TRUE(dropdown->isExpanded());
  // The level is requested while the list is still open, and the next two frames carry out the
  // change.
  rt.scenes().LoadLevelAsync(1);
  rt.Step(1.0 / 60);
  rt.Step(1.0 / 60);
  EXPECT_EQ(rt.Find("Dropdown List"), nullptr);
  EXPECT_EQ(rt.Find("Canvas"), nullptr);
}

}  // namespace
}  // namespace engine
