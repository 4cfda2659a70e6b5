// The lobby's back-key stack and the buttons' press feedback.
#include <gtest/gtest.h>

#include "game/ClickButton.h"
#include "game/GameManager.h"
#include "core/UIBase.h"
#include "data/GameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vibration.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Button.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

class DialogTest : public test::StoreTest {
protected:
  engine::Runtime rt{1};
  // The object is switched off before the component is added, so a dialog starts hidden and
  // activeSelf later tells whether it is open. The link to the stack is set by hand and must be
  // there before ShowUi.
  UIBase& Dialog(BDLobby& stack, const char* name) {
    auto& o = rt.CreateObject(name);
    o.SetActive(false);
    auto& d = o.AddComponent<UIBase>();
    d._bdLobby = engine::Ref<BDLobby>(&stack);
    return d;
  }
};

TEST_F(DialogTest, BackKeyClosesTheNewestDialogAndOpensTheQuitDialogWhenNoneIsOpen) {
  rt.AddModule(std::make_unique<engine::InputModule>());
  auto& stack = rt.CreateObject("BDLobby").AddComponent<BDLobby>();
  UIBase& exit = Dialog(stack, "Exit");
  // The quit dialog is only referenced here, not shown, so it is not in listUIActive until the
  // back key finds that list empty.
  stack.uiExit = engine::Ref<UIBase>(&exit);
  UIBase& a = Dialog(stack, "A");
  UIBase& b = Dialog(stack, "B");
  a.ShowUi();
  b.ShowUi();
  rt.Step();
  engine::Input::InjectBack();  // the back key goes down in the next frame
  rt.Step();
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_TRUE(a.gameObject().activeSelf());
  // Calling the handler directly needs no frame. The first call closes A and empties the list; the
  // second finds nothing open and shows the quit dialog, which then becomes the list's one entry.
  stack.OnBackKey();
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_TRUE(stack.listUIActive.empty());
  stack.OnBackKey();
  EXPECT_TRUE(exit.gameObject().activeSelf());
  ASSERT_EQ(stack.listUIActive.size(), 1u);
  EXPECT_EQ(stack.listUIActive[0].Get(), &exit);
}

TEST_F(DialogTest, PressGrowsAnInteractableButtonAndVibratesWhenAllowed) {
  auto& gm = rt.CreateObject("GameManager").AddComponent<GameManager>();
  auto& o = rt.CreateObject("Button");
  // A start scale other than 1 proves that the press multiplies: 2 becomes 2.3, and the release
  // must return to 2, not to 1.
  o.transform().SetLocalScale(2);
  auto& button = o.AddComponent<engine::Button>();
  auto& click = o.AddComponent<ClickButton>();
  engine::PointerEvent e;
  engine::Vibration::ResetCounters();
  gm.Profile().SetVibrate(true);
  click.OnPointerDown(e);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 2 * 1.15f);
  EXPECT_EQ(engine::Vibration::LastMilliseconds(), 10);
  click.OnPointerUp(e);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 2);

  gm.Profile().SetVibrate(false);
  // The counters are static and still hold the first press, so they are cleared before expecting
  // zero calls.
  engine::Vibration::ResetCounters();
  click.OnPointerDown(e);
  EXPECT_EQ(engine::Vibration::CallCount(), 0);
  // This release brings the scale back to 2, which the last check relies on to show that a
  // disabled button does not grow.
  click.OnPointerUp(e);

  button.interactable = false;
  click.OnPointerDown(e);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 2);
}

}  // namespace
}  // namespace idlefort
