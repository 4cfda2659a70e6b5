/*
 * Builds the quit dialog in code and finds it again later. ForScene looks for an existing dialog
 * first and calls Create only when there is none; Create returns it hidden, with its two buttons
 * already wired to hide it or to quit the game.
 */
#include "game/ExitController.h"

#include "core/KSHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ClickButton.h"

namespace idlefort {

namespace {
struct Layout {
  static constexpr engine::Vec2 kPanelSize{600, 420};
  static constexpr engine::Vec2 kButtonSize{240, 96};
  static constexpr float kTitleSize = 52, kMessageSize = 32, kButtonText = 34;
};
const engine::Color kInk = engine::Color::Hex(0x3b2f4a);
}  // namespace

void ExitController::Exit() { KSHelper::QuitGame(); }

// Doesn't look for an earlier dialog: each call builds another one, so callers wanting a single
// dialog go through ForScene.
ExitController& ExitController::Create(engine::GameObject& canvas) {
  namespace ui = engine::ui;
  using L = Layout;
  engine::GameObject& root = ui::CreateElement(canvas, "UIExit");
  ui::RectOf(root).Stretch();
  ui::AddImage(root, "ui/Pixel").color = engine::Color(0, 0, 0, 0.6f);  // eats presses behind the dialog

  engine::GameObject& panel = ui::CreateElement(root, "Panel");
  ui::RectOf(panel).Place({0.5f, 0.5f}, {0, 0}, L::kPanelSize);
  ui::AddImage(panel, "ui/Panel", engine::ImageType::Sliced);

  engine::GameObject& title = ui::CreateElement(panel, "Title");
  ui::RectOf(title).Place({0.5f, 1}, {0, -70}, {540, 70});
  ui::AddText(title, KSHelper::GetTranslation("Quit_Title"), L::kTitleSize, kInk).bold = true;
  engine::GameObject& message = ui::CreateElement(panel, "Message");
  ui::RectOf(message).Place({0.5f, 0.5f}, {0, 20}, {520, 120});
  ui::AddText(message, KSHelper::GetTranslation("Quit_Message"), L::kMessageSize, kInk);

  ExitController& dialog = root.AddComponent<ExitController>();
  auto button = [&](const char* name, const char* key, const char* sprite, float x) -> engine::Button& {
    engine::GameObject& b = ui::CreateButton(panel, name, KSHelper::GetTranslation(key), sprite, L::kButtonText);
    // With x at -140 and 140 and a width of 240, the buttons span -260 to -20 and 20 to 260,
    // leaving a gap of 40 inside the 600-wide panel.
    ui::RectOf(b).Place({0.5f, 0}, {x, 80}, L::kButtonSize);
    b.AddComponent<ClickButton>();
    return *b.GetComponent<engine::Button>();
  };
  // The listeners keep this handle and test it on each click, so they do nothing once the dialog
  // is gone.
  engine::Ref<ExitController> self(&dialog);
  button("BtnStay", "Quit_No", "ui/Button_Green", -140).onClick.AddListener([self] {
    if (ExitController* d = self.Get()) d->HideUi();
  });
  button("BtnQuit", "Quit_Yes", "ui/Button_Red", 140).onClick.AddListener([self] {
    if (ExitController* d = self.Get()) d->Exit();
  });
  root.SetActive(false);
  return dialog;
}

ExitController* ExitController::ForScene() {
  engine::Runtime* rt = engine::Runtime::Current();
  if (!rt) return nullptr;
  // The dialog starts inactive, so the search has to include inactive objects.
  for (ExitController* d : rt->FindAll<ExitController>(true)) return d;
  engine::GameObject* canvas = rt->Find("Canvas");
  return canvas ? &Create(*canvas) : nullptr;
}

}  // namespace idlefort
