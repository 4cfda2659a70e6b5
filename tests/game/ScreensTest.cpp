// Opening screens by name, the quit dialog played through the input path, and the one way out of a
// scene (pools emptied, value animations stopped, time scale reset where asked).
#include <gtest/gtest.h>

#include "core/PoolObject.h"
#include "core/PoolerController.h"
#include "core/UIBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/input/InputModule.h"
#include "engine/platform/PlayScript.h"
#include "engine/ui/UiFactory.h"
#include "game/ExitController.h"
#include "game/GameManager.h"
#include "game/SceneLoadingManager.h"
#include "game/ScreenDirectory.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

// Checks how screens are opened by name, how the back key leads to the quit dialog, and what
// leaving a scene cleans up. Play drives a runtime with a text script of taps and keys, so the
// dialog is reached through the input module and not by direct calls. The scene test calls
// LeaveScene twice, first with default options and then with both options on, to show which
// clean-up is optional.
class ScreensTest : public test::StoreTest {
protected:
  engine::Runtime rt{1};

  // Plays a script to its end; returns its failure message (empty when it succeeded).
  std::string Play(const std::string& text) {
    // A script that does not parse returns its parse error in the same way as a failed step, so
    // the caller compares one string for both.
    std::string error;
    auto script = engine::PlayScript::Parse(text, "s.txt", error);
    if (!script) return error;
    engine::PlayScriptRunner runner(*script, {}, nullptr);
    // The runner acts before each frame, and the step that follows lets the game react to it. The
    // limit of 600 frames ends the loop even if the script keeps running.
    for (int i = 0; i < 600 && runner.BeforeFrame(rt) == engine::PlayScriptRunner::Status::Running; ++i)
      rt.Step(engine::PlayScriptRunner::kFrameSeconds);
    return runner.failure();
  }
};

TEST_F(ScreensTest, AnUnknownNameListsTheKnownOnes) {
  int opened = 0;
  ScreenDirectory::Register("quit", [&](engine::Runtime&, std::string&) { return ++opened, true; });
  // A screen that is known but refuses to open reports its own reason, which Open must pass on
  // unchanged.
  ScreenDirectory::Register("demoads", [](engine::Runtime&, std::string& e) { return e = "no ads here", false; });
  std::string error;
  EXPECT_TRUE(ScreenDirectory::Open(rt, "quit", error));
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(ScreenDirectory::Open(rt, "demoads", error));
  EXPECT_EQ(error, "no ads here");
  EXPECT_FALSE(ScreenDirectory::Open(rt, "shop", error));
  // The names come out in alphabetical order, although quit was registered first.
  EXPECT_EQ(error, "no screen is called 'shop'; known screens: demoads quit");
}

TEST_F(ScreensTest, TheBackKeyOpensTheQuitDialogWhoseButtonsStayOrQuit) {
  rt.AddModule(std::make_unique<engine::InputModule>());
  // The canvas has to exist before ForScene is called, as the dialog is expected to be its child.
  engine::GameObject& canvas = engine::ui::CreateCanvas(rt, "Canvas");
  auto& stack = rt.CreateObject("BDLobby").AddComponent<BDLobby>();
  ExitController* dialog = ExitController::ForScene();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->gameObject().parent(), &canvas);
  EXPECT_EQ(ExitController::ForScene(), dialog);  // built once per scene
  // The link goes both ways: the stack needs the dialog to open on the back key, and the dialog
  // needs the stack it belongs to.
  dialog->_bdLobby = engine::Ref<BDLobby>(&stack);
  stack.uiExit = engine::Ref<UIBase>(dialog);

  // The dialog is built hidden, and a tap must not reach a button on it until the back key has
  // shown it.
  EXPECT_EQ(Play("tap BtnStay\n"), "s.txt:1: no shown, interactable widget named 'BtnStay'");
  EXPECT_EQ(Play("key back\nexpect-text \"leave the fortress\"\ntap BtnStay\nwait 0.1\n"), "");
  EXPECT_FALSE(dialog->gameObject().activeSelf());
  // Staying must also take the dialog off the stack; the next back key then opens it again.
  EXPECT_TRUE(stack.listUIActive.empty());
  EXPECT_FALSE(rt.quitRequested());
  EXPECT_EQ(Play("key back\ntap BtnQuit\n"), "");
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(ScreensTest, LeavingASceneEmptiesThePoolsAndStopsWhatTheCallerAsks) {
  GameManager& gm = GameManager::Create(rt);
  rt.scenes().Register(SceneLoadingManager::IndexSceneGameplay, "Battle", [](engine::Runtime&) {});
  rt.scenes().LoadNow(SceneLoadingManager::IndexSceneGameplay);
  auto& tpl = rt.CreateTemplate("Shot");
  // Find looks the pool up under this key.
  tpl.AddComponent<PoolObject>().poolingKey = "Shot";
  gm.Pooler().Spawn(*tpl.GetComponent<PoolObject>());
  float value = 0;
  // No frame runs before the two LeaveScene calls, so this animation cannot finish by itself and
  // only a call can stop it.
  engine::tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5);
  rt.SetTimeScale(2.4);
  ASSERT_EQ(gm.Pooler().Find("Shot")->activeList.size(), 1u);

  // With default options the pools are emptied, but the animation and the time scale stay as they
  // were.
  SceneLoadingManager::LeaveScene(SceneLoadingManager::IndexSceneGameplay, {});
  EXPECT_TRUE(gm.Pooler().Find("Shot")->activeList.empty());
  EXPECT_EQ(rt.tweens().ActiveCount(), 1u);
  EXPECT_DOUBLE_EQ(rt.timeScale(), 2.4);
  // The load is only requested here; the scene does not change inside the call.
  EXPECT_TRUE(rt.scenes().loadPending());

  SceneLoadingManager::LeaveScene(SceneLoadingManager::IndexSceneGameplay, {.killTweens = true, .resetTimeScale = true});
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
  EXPECT_DOUBLE_EQ(rt.timeScale(), 1);
  rt.Step();
  EXPECT_EQ(GameManager::Instance(), &gm);  // the manager survives the change
}

}  // namespace
}  // namespace idlefort
