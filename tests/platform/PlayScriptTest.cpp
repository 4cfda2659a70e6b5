// Scripted play: the script format's errors, and a script played through the real input path on a
// small headless screen (taps by name and by point, holds, the back key, text checks, failures).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/platform/PlayScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// Parses scripts from text and plays them against a canvas holding buttons and a label. Error
// strings are compared whole, so rewording a parser or runner message means changing its row here.
// In the played tests, Runner turns a text into a runner and Play alternates its BeforeFrame with
// Runtime::Step until it stops running. Clicks, back presses and screenshot paths collect in
// fixture fields, which the tests compare once the run has ended.
TEST(PlayScriptTest, BadLinesAreNamedWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;  // empty: parses
  };
  const Case cases[] = {
      {"# comment\n\nwait 1\ntap BtnPlay\ntap 360 1100\nhold BtnAttack 1.5\nhold 10 20 0\nkey back\n"
       "expect-text \"Wave 3\"\nscreenshot out/a.png\nopen quit\nquit\n",
       ""},
      {"wait\n", "s.txt:1: wait needs a number of seconds, 0 or more"},
      {"wait -1\n", "s.txt:1: wait needs a number of seconds, 0 or more"},
      {"wait nan\n", "s.txt:1: wait needs a number of seconds, 0 or more"},
      {"wait 1\ntap\n", "s.txt:2: tap needs a widget name or two canvas coordinates"},
      {"tap 1 x\n", "s.txt:1: tap needs a widget name or two canvas coordinates"},
      {"hold BtnAttack\n", "s.txt:1: hold needs a widget name or two canvas coordinates, then seconds"},
      {"key home\n", "s.txt:1: key knows only 'back'"},
      {"expect-text \"Wave 3\n", "s.txt:1: a quote is not closed"},
      {"jump 3\n", "s.txt:1: unknown step 'jump' (wait, tap, hold, key, expect-text, screenshot, open, quit)"},
      {"quit now\n", "s.txt:1: quit takes nothing after it"},
      {"open\n", "s.txt:1: open needs one screen name"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto script = PlayScript::Parse(c.text, "s.txt", error);
    // A script comes back exactly when no error is expected, and on success the error string must
    // stay empty too.
    EXPECT_EQ(script.has_value(), std::string(c.error).empty()) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  std::string error;
  auto script = PlayScript::Parse(cases[0].text, "s.txt", error);
  ASSERT_TRUE(script);
  ASSERT_EQ(script->steps.size(), 10u);
  EXPECT_EQ(script->steps[1].line, 4);
  EXPECT_EQ(script->steps[5].name, "back");
  // The quotes only hold the words together; they are not part of the stored name.
  EXPECT_EQ(script->steps[6].name, "Wave 3");
}

// A counter screen: "Add" adds one, "Hold" counts the frames it is held down, the back key hides "Add".
class CounterScreen : public ::testing::Test {
protected:
  Runtime rt{1};
  int clicks = 0, backs = 0;
  Text* label = nullptr;
  GameObject* add = nullptr;
  // Screenshot paths in the order the runner asked for them; the callback made in Runner records
  // them here and writes no image.
  std::vector<std::string> shots;

  class Back : public Cloneable<Back> {
  public:
    std::function<void()> onBack;
    void Update() override {
      // The check on onBack matters because calling an empty std::function throws.
      if (Input::BackPressed() && onBack) onBack();
    }
  };

  void SetUp() override {
    rt.AddModule(std::make_unique<InputModule>());
    GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
    add = &ui::CreateButton(canvas, "Add", "+");
    ui::RectOf(*add).Place({0, 0}, {100, 100}, {200, 100});
    // The label is read when a click arrives, not here, so it may still be null at this point;
    // SetUp assigns it before any script plays.
    add->GetComponent<Button>()->onClick.AddListener([this] {
      ++clicks;
      label->text = "Count " + std::to_string(clicks);
    });
    // A tap by name has to pass over this twin. Once the back key has hidden the real button, the
    // twin is the only "Add" left showing, and "tap Add" must then fail rather than hit it.
    GameObject& hidden = ui::CreateButton(canvas, "Add", "hidden twin");  // same name, not interactable
    ui::RectOf(hidden).Place({0, 0}, {500, 500}, {100, 100});
    hidden.GetComponent<Button>()->interactable = false;
    GameObject& text = ui::CreateElement(canvas, "Label");
    ui::RectOf(text).Place({0, 0}, {360, 900}, {400, 80});
    label = &ui::AddText(text, "Count 0");
    canvas.AddComponent<Back>().onBack = [this] {
      ++backs;
      add->SetActive(false);
    };
  }

  // The runner acts before each step, so its input is there for the frame about to run, and the
  // loop leaves before stepping once the script is done or has failed. The frame limit keeps a
  // stuck script from hanging the test: 1000 frames are about 16.7 s of play.
  PlayScriptRunner::Status Play(PlayScriptRunner& runner, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (runner.BeforeFrame(rt) != PlayScriptRunner::Status::Running) break;
      rt.Step(PlayScriptRunner::kFrameSeconds);
    }
    return runner.status();
  }
  // The callback returns true to report each capture as successful. It holds a pointer to the
  // fixture, so a runner must not outlive the test that made it.
  PlayScriptRunner Runner(const std::string& text) {
    std::string error;
    auto script = PlayScript::Parse(text, "t.txt", error);
    EXPECT_TRUE(script) << error;
    return PlayScriptRunner(*script, "shots", [this](const std::filesystem::path& f) {
      shots.push_back(f.generic_string());
      return true;
    });
  }
};

TEST_F(CounterScreen, AScriptPlaysThroughTheInputPathAndCountsItsFrames) {
  const std::string text =
      "tap Add\n"           // 2 frames
      "tap 100 100\n"       // 2 frames, the same button by point
      "expect-text \"Count 2\"\n"
      "wait 0.5\n"          // 30 frames
      "hold Add 0.25\n"     // 16 frames; a hold on the button ends in a click
      "screenshot a/b.png\n"
      "key back\n"          // 1 frame; hides Add
      "expect-text \"Count 3\"\n"
      "quit\n"
      "tap Add\n";          // never reached
  PlayScriptRunner runner = Runner(text);
  // Done also proves that quit stopped the script: the back key has hidden Add, so the tap after
  // quit would have ended the run as Failed.
  EXPECT_EQ(Play(runner), PlayScriptRunner::Status::Done) << runner.failure();
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(backs, 1);
  // At 60 frames a second 0.5 s is 30 frames, and the 0.25 s hold is 15 plus one more. Text
  // checks, the screenshot and quit add no frames, which makes 51.
  EXPECT_EQ(runner.framesPlayed(), 2 + 2 + 30 + 16 + 1);
  EXPECT_EQ(shots, (std::vector<std::string>{"shots/a/b.png"}));
}

TEST_F(CounterScreen, AFailingStepEndsTheRunNamingItsLine) {
  struct Case {
    std::string text;
    std::string failure;
  };
  const Case cases[] = {
      {"tap Add\nexpect-text \"Count 9\"\n", "t.txt:2: no shown text contains \"Count 9\""},
      {"key back\nwait 0.1\ntap Add\n", "t.txt:3: no shown, interactable widget named 'Add'"},
      {"tap Nothing\n", "t.txt:1: no shown, interactable widget named 'Nothing'"},
  };
  for (const Case& c : cases) {
    // The cases share one screen, and the one that presses back leaves Add hidden, so it is shown
    // again before each run.
    add->SetActive(true);
    PlayScriptRunner runner = Runner(c.text);
    EXPECT_EQ(Play(runner), PlayScriptRunner::Status::Failed) << c.text;
    EXPECT_EQ(runner.failure(), c.failure);
  }
}

}  // namespace
}  // namespace engine
