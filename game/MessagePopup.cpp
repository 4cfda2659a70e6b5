/*
 * Builds a one-button message box over the scene's canvas. Show asks Find for a box with the same
 * key and returns that one if it is open; otherwise it assembles the backdrop, panel, text and
 * button in code. The OK button leads to Close, which destroys the backdrop object and the whole
 * box beneath it.
 */
#include "game/MessagePopup.h"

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
  static constexpr engine::Vec2 kPanelSize{580, 360};
  static constexpr engine::Vec2 kButtonSize{220, 90};
  static constexpr float kMessageSize = 34, kButtonText = 34;
};
}  // namespace

void MessagePopup::Close() { runtime().Destroy(gameObject()); }

// Compares translation keys, not the translated text, so two keys that read the same still count
// as different messages.
MessagePopup* MessagePopup::Find(const std::string& messageKey) {
  engine::Runtime* rt = engine::Runtime::Current();
  if (!rt) return nullptr;
  for (MessagePopup* p : rt->FindAll<MessagePopup>())
    if (p->messageKey == messageKey) return p;
  return nullptr;
}

MessagePopup* MessagePopup::Show(const std::string& messageKey) {
  if (MessagePopup* open = Find(messageKey)) return open;
  engine::Runtime* rt = engine::Runtime::Current();
  engine::GameObject* canvas = rt ? rt->Find("Canvas") : nullptr;
  // Callers that ignore the result, as the ad code does, simply show nothing in a scene without a
  // canvas.
  if (!canvas) return nullptr;
  namespace ui = engine::ui;
  using L = Layout;
  engine::GameObject& root = ui::CreateElement(*canvas, "Popup_" + messageKey);
  ui::RectOf(root).Stretch();
  ui::AddImage(root, "ui/Pixel").color = engine::Color(0, 0, 0, 0.6f);  // eats presses behind it
  engine::GameObject& panel = ui::CreateElement(root, "Panel");
  ui::RectOf(panel).Place({0.5f, 0.5f}, {0, 0}, L::kPanelSize);
  ui::AddImage(panel, "ui/Panel", engine::ImageType::Sliced);
  engine::GameObject& message = ui::CreateElement(panel, "Message");
  ui::RectOf(message).Place({0.5f, 0.5f}, {0, 50}, {500, 160});
  ui::AddText(message, KSHelper::GetTranslation(messageKey), L::kMessageSize, engine::Color::Hex(0x3b2f4a));

  MessagePopup& popup = root.AddComponent<MessagePopup>();
  // Find recognises the box by this field; left empty, a second Show with the same key would stack
  // another box on top.
  popup.messageKey = messageKey;
  engine::GameObject& ok = ui::CreateButton(panel, "BtnOk", KSHelper::GetTranslation("Popup_OK"), "ui/Button_Green",
                                            L::kButtonText);
  ui::RectOf(ok).Place({0.5f, 0}, {0, 75}, L::kButtonSize);
  ok.AddComponent<ClickButton>();
  // The listener holds a Ref instead of a pointer, so a press that comes after the box is gone
  // does nothing.
  engine::Ref<MessagePopup> self(&popup);
  ok.GetComponent<engine::Button>()->onClick.AddListener([self] {
    if (MessagePopup* p = self.Get()) p->Close();
  });
  return &popup;
}

}  // namespace idlefort
