// Input routing without a display: injected events, the per-frame questions, UI before the world,
// clicks versus drags, focus and typed text, and the drawing area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/StrokeArea.h"
#include "engine/input/StrokeGraphic.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// Writes down the pointer hooks it receives and what Input says during its Update.
class Probe : public Cloneable<Probe> {
public:
  std::vector<std::string> log;
  std::vector<std::string> frames;
  Vec2 lastWorld;
  // Adds one entry per update, empty when nothing happened. The letters follow the order of these
  // checks, not the order in which the events came in.
  void Update() override {
    std::string f;
    if (Input::GetPointerDown()) f += "D";
    if (Input::GetPointer()) f += "H";
    if (Input::GetPointerUp()) f += "U";
    if (Input::BackPressed()) f += "B";
    frames.push_back(f);
  }
  void OnPointerDown(const PointerEvent& e) override { log.push_back("down"); lastWorld = e.worldPosition; }
  void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { log.push_back("click"); }
  void OnDrag(const PointerEvent& e) override {
    log.push_back(e.phase == DragPhase::Begin ? "begin" : e.phase == DragPhase::End ? "end" : "drag");
  }
};

// Gives each test a runtime with an input module, a camera and a canvas. Tests queue events with
// the Inject calls, and the queue is applied in order by the next Step, so several events can
// share one frame. The canvas member is built from rt and must stay declared after it.
class InputTest : public ::testing::Test {
protected:
  Runtime rt{1};
  void SetUp() override {
    rt.AddModule(std::make_unique<InputModule>());
    GameObject& cam = rt.CreateObject("Camera");
    cam.AddComponent<Camera>().orthographicSize = 6.4f;  // 100 canvas units per world unit
    // Moved off the origin so that a world point worked out without the camera's position would
    // come out wrong.
    cam.transform().SetPosition({1, 0, 0});
  }
  void Step() { rt.Step(1.0 / 60); }
  // Press and release go into the same frame, so a tap must count as a click even though no frame
  // passes between them.
  void Tap(Vec2 p) {
    Input::InjectPointer(PointerAction::Down, p);
    Input::InjectPointer(PointerAction::Up, p);
    Step();
  }
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
};

TEST_F(InputTest, FrameQuestionsAreTrueForTheFrameTheyHappenIn) {
  Probe& probe = rt.CreateObject("Probe").AddComponent<Probe>();
  Step();
  Input::InjectBack();
  Input::InjectPointer(PointerAction::Down, {100, 100});
  Step();
  Step();
  Input::InjectPointer(PointerAction::Up, {100, 100});
  Step();
  Step();
  // One entry per Step. The press frame reports down and held together, the next only held, and
  // the release frame only up, so held is already false when up is true. Back shows in its one
  // frame. The position stays at the last point after the release.
  EXPECT_EQ(probe.frames, (std::vector<std::string>{"", "DHB", "H", "U", ""}));
  EXPECT_EQ(Input::PointerPosition(), (Vec2{100, 100}));
}

TEST_F(InputTest, UiTakesPressesBeforeTheWorld) {
  GameObject& world = rt.CreateObject("Enemy");
  Probe& enemy = world.AddComponent<Probe>();
  std::vector<Vec2> picked;
  // The picker returns the enemy for whatever point it is asked about, so an empty list means that
  // the UI kept the press from reaching it.
  Input::SetWorldPicker([&](Vec2 p) {
    picked.push_back(p);
    return &world;
  });
  GameObject& b = ui::CreateButton(canvas, "Button", "Go");
  ui::RectOf(b).Place({0, 0}, {100, 100}, {200, 100});
  int clicks = 0;
  b.GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  GameObject& panel = ui::CreateElement(canvas, "Panel");
  ui::RectOf(panel).Place({0, 0}, {600, 600}, {200, 200});
  ui::AddImage(panel, "ui/Panel");

  Tap({150, 110});  // on the button's label: the button clicks
  EXPECT_EQ(clicks, 1);
  Tap({600, 600});  // on a plain panel: swallowed, the world sees nothing
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(enemy.log.empty());

  Tap({360, 1040});  // on no UI: the picker gets the world point under the camera
  ASSERT_EQ(picked.size(), 2u);  // asked at the press and again at the release
  // The point (360, 1040) is 400 canvas units above the middle of the view at (360, 640). At 100
  // units per world unit that is 4 up and 0 across, and the camera stands at x = 1, which gives
  // (1, 4).
  EXPECT_NEAR(picked[0].x, 1, 1e-4f);
  EXPECT_NEAR(picked[0].y, 4, 1e-4f);
  EXPECT_EQ(enemy.log, (std::vector<std::string>{"down", "up", "click"}));

  b.GetComponent<Button>()->interactable = false;
  Tap({150, 110});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ReleasingElsewhereIsNoClick) {
  GameObject& b = ui::CreateButton(canvas, "Button", "Go");
  ui::RectOf(b).Place({0, 0}, {100, 100}, {200, 100});
  // Sits on the same object as the Button, to show that the button does not keep the pointer hooks
  // to itself.
  Probe& probe = b.AddComponent<Probe>();
  Button& button = *b.GetComponent<Button>();
  std::string seen;
  button.onDown.AddListener([&] { seen += "d"; });
  button.onUp.AddListener([&] { seen += "u"; });
  button.onClick.AddListener([&] { seen += "c"; });
  Input::InjectPointer(PointerAction::Down, {100, 100});
  Step();
  EXPECT_TRUE(button.isPressed());
  Input::InjectPointer(PointerAction::Up, {500, 900});
  Step();
  EXPECT_EQ(probe.log, (std::vector<std::string>{"down", "up"}));  // every behaviour on it hears the press
  // The release far from the button still reaches the object that was pressed: onUp fires and the
  // pressed state ends, and only the click is left out.
  EXPECT_EQ(seen, "du");
  EXPECT_FALSE(button.isPressed());
}

TEST_F(InputTest, DraggingAButtonInAScrollViewScrollsAndCancelsTheClick) {
  GameObject& list = ui::CreateScrollView(canvas, "List");
  ui::RectOf(list).Place({0.5f, 0.5f}, {0, 0}, {400, 300});
  ScrollRect& scroll = *list.GetComponent<ScrollRect>();
  // Without elastic movement or inertia the content moves exactly as far as the pointer, so its
  // position can be compared with the drag distance. Eight rows of 80 in a view 300 high leave
  // enough room for the 60 units used below.
  scroll.movementType = MovementType::Clamped;
  scroll.inertia = false;
  GameObject& row = rt.CreateTemplate("Row");
  row.AddComponent<RectTransform>().sizeDelta = {0, 80};
  ui::AddImage(row, "");
  row.AddComponent<Button>();
  auto rows = FillRows(row, scroll.content->gameObject(), 8);
  int clicks = 0;
  rows[1]->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // Taken before any scrolling and kept as the fixed starting point; the row itself moves away
  // from it later.
  const Vec2 onRow1 = rows[1]->GetComponent<RectTransform>()->CanvasPosition();

  Tap(onRow1);
  EXPECT_EQ(clicks, 1);

  Input::InjectPointer(PointerAction::Down, onRow1);
  Step();
  EXPECT_TRUE(rows[1]->GetComponent<Button>()->isPressed());
  Input::InjectPointer(PointerAction::Move, onRow1 + Vec2{0, 5});  // within the threshold: still a press
  Step();
  EXPECT_TRUE(rows[1]->GetComponent<Button>()->isPressed());
  Input::InjectPointer(PointerAction::Move, onRow1 + Vec2{0, 60});
  Step();
  EXPECT_FALSE(rows[1]->GetComponent<Button>()->isPressed());  // let go as the drag began
  // The content follows the whole 60 units from the press, including the first 5 that were still
  // under the threshold.
  EXPECT_NEAR(scroll.content->anchoredPosition.y, 60, 1e-3f);
  // The row has moved up with the pointer, so this release is over the same row. The click count
  // stays at 1 because of the drag, not because of where the pointer was let go.
  Input::InjectPointer(PointerAction::Up, onRow1 + Vec2{0, 60});
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, FocusedFieldTakesTextUntilAPressElsewhere) {
  GameObject& f = ui::CreateInputField(canvas, "Field", "Name");
  ui::RectOf(f).Place({0, 0}, {200, 200}, {300, 64});
  InputField& field = *f.GetComponent<InputField>();
  std::string ended;
  field.onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  // No Step comes before the tap, so this text and the tap are handled in the same frame. Events
  // are applied in the order they were queued, and the text comes before the press that gives the
  // field its focus.
  Input::InjectText("lost");  // nothing is focused: dropped
  Tap({200, 200});
  ASSERT_TRUE(field.isFocused());
  EXPECT_TRUE(Input::WantsTextInput());
  Input::InjectText("Việt");
  Input::InjectText("x");
  // Takes away the "x" only, which leaves "Việt" with its multi-byte letter whole.
  Input::InjectKey(InputKey::Backspace);
  Step();
  EXPECT_EQ(field.text(), "Việt");
  // A press on empty canvas takes the focus away, and that is what ends the edit and hands the
  // final text to onEndEdit.
  Tap({600, 1100});
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(Input::WantsTextInput());
  EXPECT_EQ(ended, "Việt");
}

TEST_F(InputTest, DrawingAreaCollectsAStroke) {
  GameObject& pad = ui::CreateElement(canvas, "Pad");
  ui::RectOf(pad).Place({0, 0}, {360, 300}, {600, 400});
  pad.AddComponent<StrokeGraphic>();
  StrokeArea& area = pad.AddComponent<StrokeArea>();
  std::vector<Vec2> finished;
  area.onStrokeEnd.AddListener([&](const std::vector<Vec2>& s) { finished = s; });
  Input::InjectPointer(PointerAction::Down, {200, 200});
  // Ten moves of 20 units, from x = 220 to x = 400. They all arrive in one frame, so the area has
  // to receive each one and not just the last position.
  for (int i = 1; i <= 10; ++i) Input::InjectPointer(PointerAction::Move, {200.0f + 20 * i, 200});
  Input::InjectPointer(PointerAction::Move, {401, 200});  // closer than minPointDistance: skipped
  Input::InjectPointer(PointerAction::Up, {402, 200});
  Step();
  ASSERT_EQ(area.strokes().size(), 1u);
  // The press point plus ten moves make 11. Neither the move to 401 nor the release at 402 adds a
  // point, so the stroke ends at 400.
  EXPECT_EQ(area.strokes()[0].size(), 11u);
  EXPECT_EQ(finished, area.strokes()[0]);
  EXPECT_EQ(finished.front(), (Vec2{200, 200}));
  EXPECT_EQ(finished.back(), (Vec2{400, 200}));
  area.Clear();
  EXPECT_TRUE(area.strokes().empty());
}

// Uses a plain Runtime instead of the fixture, whose SetUp would add the input module.
TEST(InputWithoutModule, InjectedEventsWaitAndWidgetsStillWork) {
  Runtime rt(1);
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  Button& b = *ui::CreateButton(canvas, "B", "b").GetComponent<Button>();
  int clicks = 0;
  b.onClick.AddListener([&] { ++clicks; });
  Input::InjectPointer(PointerAction::Down, {360, 640});
  rt.Step(1.0 / 60);
  EXPECT_FALSE(Input::GetPointer());  // no input module: nothing applied
  // Press drives the button directly, without the event queue, so widgets can be used from code
  // even where no input is processed.
  b.Press();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
