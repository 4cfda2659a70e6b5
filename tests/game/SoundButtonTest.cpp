// The click sound of buttons: a press on an interactable button plays BUTTON, once per press; a press
// on a disabled one plays nothing.
#include <gtest/gtest.h>

#include "data/GameProfile.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "game/SoundButton.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

using Op = engine::RecordingAudioDevice::Op;

// Checks that a button with a SoundButton plays its click through the audio device when it accepts
// a press, and stays silent when disabled. Pointer events are injected, frames carry them to the
// button, and a recording device counts the effects that result.
class SoundButtonTest : public test::StoreTest {};

TEST_F(SoundButtonTest, ClicksOnlyWhenItsButtonTakesThePress) {
  engine::Runtime rt{1};
  auto device = std::make_unique<engine::RecordingAudioDevice>();
  // The pointer is taken before the device moves into Audio, which owns it from then on.
  engine::RecordingAudioDevice* rec = device.get();
  engine::Audio::Get().SetDevice(std::move(device));
  rt.AddModule(std::make_unique<engine::InputModule>());
  // Effects obey this setting; with it off, the count would stay 0 for the wrong reason.
  GameManager::Create(rt).Profile().SetEffect(true);
  engine::GameObject& canvas = engine::ui::CreateCanvas(rt, "Canvas");
  engine::GameObject& b = engine::ui::CreateButton(canvas, "BtnPlay", "Play");
  engine::ui::RectOf(b).Place({0, 0}, {100, 100}, {200, 100});
  b.AddComponent<SoundButton>();

  // Down and up each get a frame of their own, so the input module sees a complete press.
  auto press = [&] {
    engine::Input::InjectPointer(engine::PointerAction::Down, {100, 100});
    rt.Step(1.0 / 60);
    engine::Input::InjectPointer(engine::PointerAction::Up, {100, 100});
    rt.Step(1.0 / 60);
  };
  press();
  EXPECT_EQ(rec->Count(Op::PlayEffect), 1);
  ASSERT_FALSE(rec->calls().empty());
  // Only the start of the clip name is compared, because a variant follows it.
  EXPECT_EQ(rec->calls().back().clip.rfind("sounds/BUTTON_", 0), 0u) << rec->calls().back().clip;
  b.GetComponent<engine::Button>()->interactable = false;
  press();
  // The count runs over the whole test, so an unchanged 1 means that the second press added
  // nothing.
  EXPECT_EQ(rec->Count(Op::PlayEffect), 1);
}

}  // namespace
}  // namespace idlefort
