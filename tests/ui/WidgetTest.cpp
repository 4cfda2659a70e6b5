// Widget state without a display: fills, scroll views, input fields, sliders, toggles, layouts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTween.h"

namespace engine {
namespace {

float Area(const std::vector<Vec2>& poly) {
  float a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(a) * 0.5f;
}

TEST(ImageFill, LinearFillsTakeTheirFractionFromTheOriginEdge) {
  const Rect r{10, 20, 200, 100};
  const struct {
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect expected;
  } cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.25f, {10, 20, 50, 100}},
      {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {160, 20, 50, 100}},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {10, 20, 200, 50}},
      {FillMethod::Vertical, FillOrigin::Top, 0.5f, {10, 70, 200, 50}},
      {FillMethod::Horizontal, FillOrigin::Left, 1.7f, {10, 20, 200, 100}},  // clamped
  };
  for (const auto& c : cases) {
    const auto shape = Image::FillShape(r, c.method, c.origin, c.amount, true);
    ASSERT_EQ(shape.size(), 4u);
    const Rect got = Rect::MinMax(shape[0], shape[2]);
    EXPECT_EQ(got, c.expected);
  }
  EXPECT_TRUE(Image::FillShape(r, FillMethod::Horizontal, FillOrigin::Left, 0, true).empty());
  EXPECT_TRUE(Image::FillShape(r, FillMethod::Radial360, FillOrigin::Top, -0.5f, true).empty());
}

TEST(ImageFill, RadialFillSweepsFromItsOriginInTheChosenDirection) {
  const Rect square{0, 0, 100, 100};
  // At every eighth of a turn the slice of a square is exactly that fraction of its area.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.0f}) {
    SCOPED_TRACE(amount);
    EXPECT_NEAR(Area(Image::FillShape(square, FillMethod::Radial360, FillOrigin::Top, amount, true)), amount * 10000, 1e-2f);
  }
  // A quarter clockwise from the top is the upper-right quarter; counter-clockwise the upper-left.
  for (const Vec2& p : Image::FillShape(square, FillMethod::Radial360, FillOrigin::Top, 0.25f, true)) {
    EXPECT_GE(p.x, 50 - 1e-3f);
    EXPECT_GE(p.y, 50 - 1e-3f);
  }
  for (const Vec2& p : Image::FillShape(square, FillMethod::Radial360, FillOrigin::Top, 0.25f, false)) {
    EXPECT_LE(p.x, 50 + 1e-3f);
    EXPECT_GE(p.y, 50 - 1e-3f);
  }
  // From the bottom, clockwise, a quarter is the lower-left quarter.
  for (const Vec2& p : Image::FillShape(square, FillMethod::Radial360, FillOrigin::Bottom, 0.25f, true)) {
    EXPECT_LE(p.x, 50 + 1e-3f);
    EXPECT_LE(p.y, 50 + 1e-3f);
  }
}

TEST(ImageFill, FillTweenDrivesTheAmountAndStopsWithItsObject) {
  Runtime rt(1);
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  GameObject& bar = ui::CreateElement(canvas, "Bar");
  Image& image = ui::AddImage(bar, "ui/Bar_Fill_Health", ImageType::Filled);
  image.fillAmount = 1;
  tween::Fill(image, 0.0f, 1.0).SetEase(Ease::Linear);
  for (int i = 0; i < 30; ++i) rt.Step(1.0 / 60);
  EXPECT_NEAR(image.fillAmount, 0.5f, 0.02f);
  rt.Destroy(bar);
  rt.Step(1.0 / 60);  // no step of the tween touches the destroyed image
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

class ScrollTest : public ::testing::Test {
protected:
  Runtime rt{1};
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  GameObject& view = ui::CreateScrollView(canvas, "List");
  ScrollRect& scroll = *view.GetComponent<ScrollRect>();
  RectTransform& content = *scroll.content;

  void SetUp() override {
    // A 400 x 300 view with 12 px of padding: a viewport 276 high over rows of 60 + 8 spacing.
    GameObject& row = rt.CreateTemplate("Row");
    row.AddComponent<RectTransform>().sizeDelta = {0, 60};
    FillRows(row, content.gameObject(), 10);  // 10 × 60 + 9 × 8 = 672 high
    scroll.movementType = MovementType::Clamped;
  }
  float ContentTop() const { return content.anchoredPosition.y; }
};

TEST_F(ScrollTest, NormalisedPositionMapsTheHiddenLengthAndIsClamped) {
  ASSERT_NEAR(content.Size().y, 672, 1e-3f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);  // the first row at the top
  scroll.SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(ContentTop(), 672 - 276, 1e-3f);  // the last row at the bottom
  scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(ContentTop(), (672 - 276) * 0.5f, 1e-3f);
  scroll.SetVerticalNormalizedPosition(-3);  // out of range: the end
  EXPECT_NEAR(ContentTop(), 672 - 276, 1e-3f);
  scroll.SetVerticalNormalizedPosition(7);
  EXPECT_NEAR(ContentTop(), 0, 1e-3f);
}

TEST_F(ScrollTest, ClampedDragAndInertiaStopAtTheEnds) {
  PointerEvent e;
  e.phase = DragPhase::Begin;
  e.position = e.pressPosition = {360, 600};
  scroll.OnDrag(e);
  e.phase = DragPhase::Move;
  e.position = {360, 900};  // pushing the content up by 300 scrolls toward the end
  scroll.OnDrag(e);
  EXPECT_NEAR(ContentTop(), 300, 1e-3f);
  e.position = {360, 3000};  // far past the end: held at the end
  scroll.OnDrag(e);
  EXPECT_NEAR(ContentTop(), 672 - 276, 1e-3f);
  e.phase = DragPhase::End;
  scroll.OnDrag(e);

  scroll.SetVerticalNormalizedPosition(1);
  scroll.SetVelocity({0, 3000});  // a fling toward the end
  for (int i = 0; i < 120; ++i) rt.Step(1.0 / 60);
  EXPECT_NEAR(ContentTop(), 672 - 276, 1e-3f);
  EXPECT_EQ(scroll.velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollTest, ElasticDragOvershootsWithResistanceAndSpringsBack) {
  scroll.movementType = MovementType::Elastic;
  PointerEvent e;
  e.phase = DragPhase::Begin;
  e.position = e.pressPosition = {360, 600};
  scroll.OnDrag(e);
  e.phase = DragPhase::Move;
  e.position = {360, 400};  // pulling the content down past its top by 200
  scroll.OnDrag(e);
  EXPECT_LT(ContentTop(), 0);
  EXPECT_GT(ContentTop(), -200);  // resisted
  e.phase = DragPhase::End;
  scroll.OnDrag(e);
  for (int i = 0; i < 90; ++i) rt.Step(1.0 / 60);
  EXPECT_NEAR(ContentTop(), 0, 0.5f);
}

TEST_F(ScrollTest, ReportsThePositionAfterEachMovedFrameAndNothingWhileStill) {
  std::vector<float> reported;
  scroll.onValueChanged.AddListener([&](Vec2 p) { reported.push_back(p.y); });
  for (int i = 0; i < 3; ++i) rt.Step(1.0 / 60);
  EXPECT_TRUE(reported.empty());  // still: nothing to report

  scroll.SetVelocity({0, 600});  // a fling toward the end
  int moving = 0;
  for (int i = 0; i < 30; ++i) {
    const float before = ContentTop();
    const size_t count = reported.size();
    rt.Step(1.0 / 60);
    if (ContentTop() == before) continue;
    ++moving;
    // Once per frame that moved, and where the content is after the move, not where it was.
    ASSERT_EQ(reported.size(), count + 1) << "frame " << i;
    EXPECT_FLOAT_EQ(reported.back(), scroll.verticalNormalizedPosition()) << "frame " << i;
  }
  EXPECT_GT(moving, 10);

  scroll.StopMovement();
  rt.Step(1.0 / 60);
  const size_t settled = reported.size();
  for (int i = 0; i < 3; ++i) rt.Step(1.0 / 60);
  EXPECT_EQ(reported.size(), settled);

  // The content growing under a still view changes the position without any movement.
  GameObject& row = rt.CreateTemplate("More");
  row.AddComponent<RectTransform>().sizeDelta = {0, 60};
  FillRows(row, content.gameObject(), 14);
  rt.Step(1.0 / 60);
  rt.Step(1.0 / 60);
  ASSERT_GT(reported.size(), settled);
  EXPECT_FLOAT_EQ(reported.back(), scroll.verticalNormalizedPosition());
}

TEST_F(ScrollTest, RowsAreReusedAndLaidOutTopDown) {
  GameObject& row = rt.CreateTemplate("Row2");
  row.AddComponent<RectTransform>().sizeDelta = {0, 50};
  auto rows = FillRows(row, content.gameObject(), 3);  // the 10 rows of 60 are reused, 7 hidden
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(content.gameObject().children().size(), 10u);
  EXPECT_FALSE(content.gameObject().children()[5]->activeSelf());
  EXPECT_NEAR(content.Size().y, 3 * 60 + 2 * 8, 1e-3f);
  const Rect first = rows[0]->GetComponent<RectTransform>()->CanvasRect();
  const Rect second = rows[1]->GetComponent<RectTransform>()->CanvasRect();
  EXPECT_NEAR(first.y - second.yMax(), 8, 1e-3f);  // spacing between rows
  EXPECT_NEAR(first.width, 376, 1e-3f);            // stretched across the viewport
}

TEST(InputFieldText, AnEmptyFieldReadsAsTheZeroWidthSpace) {
  Runtime rt(1);
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  GameObject& f = ui::CreateInputField(canvas, "Field", "Name");
  InputField& field = *f.GetComponent<InputField>();
  Text& shown = *field.textComponent;
  EXPECT_EQ(shown.text, "\u200B");
  EXPECT_EQ(field.text(), "");
  EXPECT_TRUE(field.placeholder->enabled);

  field.ActivateInputField();
  field.OnTextInput("Tiến");
  EXPECT_EQ(shown.text, "Tiến\u200B");  // the typed characters, then the zero-width space
  EXPECT_FALSE(field.placeholder->enabled);
  for (int i = 0; i < 4; ++i) field.OnBackspace();  // removes whole characters, "ế" included
  EXPECT_EQ(shown.text, "\u200B");
  EXPECT_EQ(field.text(), "");

  field.characterLimit = 3;
  field.OnTextInput("abcdef");
  EXPECT_EQ(field.text(), "abc");
  field.contentType = InputContentType::IntegerNumber;
  field.SetText("-12x3.5");
  EXPECT_EQ(field.text(), "-12");
}

TEST(SliderValue, ValuesClampRoundAndMoveTheFill) {
  Runtime rt(1);
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  Slider& s = *ui::CreateSlider(canvas, "S", 0, 10, 0).GetComponent<Slider>();
  float reported = -1;
  s.onValueChanged.AddListener([&](float v) { reported = v; });
  s.SetValue(2.5f);
  EXPECT_FLOAT_EQ(reported, 2.5f);
  EXPECT_FLOAT_EQ(s.fillRect->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(s.handleRect->anchorMin.x, 0.25f);
  s.SetValue(42);
  EXPECT_FLOAT_EQ(s.value(), 10);
  s.wholeNumbers = true;
  s.SetValue(3.4f);
  EXPECT_FLOAT_EQ(s.value(), 3);
  reported = -1;
  s.SetValue(3.2f);  // rounds to the same value: no report
  EXPECT_FLOAT_EQ(reported, -1);
}

// A button's look follows its own flag and the canvas groups above it at the next frame, however the
// groups are nested and whichever of them changes.
TEST(SelectableState, TheLookFollowsTheGroupsAboveAtTheNextFrame) {
  Runtime rt(1);
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  GameObject& outer = ui::CreateElement(canvas, "Outer");
  GameObject& inner = ui::CreateElement(outer, "Inner");
  GameObject& swap = ui::CreateButton(inner, "Swap", "swap");
  GameObject& tint = ui::CreateButton(inner, "Tint", "tint");
  CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
  CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
  Button& swapButton = *swap.GetComponent<Button>();
  Button& tintButton = *tint.GetComponent<Button>();
  swapButton.transition = Transition::SpriteSwap;
  swapButton.disabledSprite = "ui/Button_Grey";
  Image& swapImage = *swap.GetComponent<Image>();
  Graphic& tintGraphic = *tint.GetComponent<Graphic>();

  const struct {
    bool outer, inner, ignoreParent, button, usable;
  } cases[] = {
      {true, true, false, true, true},   {false, true, false, true, false}, {true, false, false, true, false},
      {false, true, true, true, true},   // the inner group starts again from itself
      {true, true, false, false, false}, {false, false, true, true, false}, {true, true, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outer << c.inner << c.ignoreParent << c.button);
    outerGroup.interactable = c.outer;
    innerGroup.interactable = c.inner;
    innerGroup.ignoreParentGroups = c.ignoreParent;
    swapButton.interactable = tintButton.interactable = c.button;
    rt.Step(1.0 / 60);
    EXPECT_EQ(tintButton.IsInteractable(), c.usable);
    EXPECT_EQ(swapImage.overrideSprite, c.usable ? "" : "ui/Button_Grey");
    EXPECT_EQ(tintGraphic.tint, c.usable ? tintButton.normalColor : tintButton.disabledColor);
  }
}

TEST(LayoutFollows, AChildsNewSizeOrVisibilityIsLaidOutAtTheNextFrame) {
  Runtime rt(1);
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  GameObject& column = ui::CreateElement(canvas, "Column");
  column.GetComponent<RectTransform>()->pivot = {0.5f, 1};  // grows downward
  auto& layout = column.AddComponent<LayoutGroup>();
  layout.spacing = 10;
  layout.fitContent = true;
  RectTransform* rows[3];
  for (int i = 0; i < 3; ++i) {
    GameObject& row = ui::CreateElement(column, "Row");
    rows[i] = row.GetComponent<RectTransform>();
    rows[i]->sizeDelta = {100, 40};
  }
  rt.Step(1.0 / 60);
  const float top = rows[0]->CanvasRect().yMax();
  EXPECT_NEAR(rows[2]->CanvasRect().yMax(), top - 2 * 50, 1e-3f);
  EXPECT_NEAR(column.GetComponent<RectTransform>()->Size().y, 3 * 40 + 2 * 10, 1e-3f);

  rows[0]->sizeDelta.y = 70;  // the first row grows: the others move down, the column grows
  rt.Step(1.0 / 60);
  EXPECT_NEAR(rows[0]->CanvasRect().yMax(), top, 1e-3f);
  EXPECT_NEAR(rows[2]->CanvasRect().yMax(), top - 80 - 50, 1e-3f);
  EXPECT_NEAR(column.GetComponent<RectTransform>()->Size().y, 70 + 2 * 40 + 2 * 10, 1e-3f);

  rows[1]->gameObject().SetActive(false);  // a hidden row leaves no gap
  rt.Step(1.0 / 60);
  EXPECT_NEAR(rows[2]->CanvasRect().yMax(), top - 80, 1e-3f);
  EXPECT_NEAR(column.GetComponent<RectTransform>()->Size().y, 70 + 40 + 10, 1e-3f);
}

TEST(ToggleGroups, TurningOneOnTurnsTheOthersOff) {
  Runtime rt(1);
  GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  auto& group = canvas.AddComponent<ToggleGroup>();
  Toggle& a = *ui::CreateToggle(canvas, "A", "a", true).GetComponent<Toggle>();
  Toggle& b = *ui::CreateToggle(canvas, "B", "b", false).GetComponent<Toggle>();
  a.group = b.group = Ref<ToggleGroup>(&group);
  b.OnPointerClick({});
  EXPECT_TRUE(b.isOn());
  EXPECT_FALSE(a.isOn());
  EXPECT_FALSE(a.graphic->enabled);  // the check mark follows
  b.OnPointerClick({});              // the one that is on stays on in a group
  EXPECT_TRUE(b.isOn());
}

}  // namespace
}  // namespace engine
