/*
 * Assembles UI objects under a given parent and returns references to them, so callers can go on
 * adjusting what was built. Picture and Label rest on Element, which creates the object and
 * applies its Place; translated labels also get a LocalizedText that takes over later redraws.
 * BuildDialog combines these pieces into a hidden frame whose close button has no listener yet, so
 * the caller must add one through the returned Dialog.
 */
#include "lobby/LobbyWidgets.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ClickButton.h"
#include "game/SoundButton.h"
#include "core/KSHelper.h"
#include "lobby/LocalizedText.h"

namespace idlefort::lobbyui {

namespace ui = engine::ui;

engine::GameObject& Element(engine::GameObject& parent, std::string_view name, const Place& at) {
  engine::GameObject& o = ui::CreateElement(parent, name);
  ui::RectOf(o).Place(at.anchor, at.position, at.size, at.pivot);
  return o;
}

engine::Image& Picture(engine::GameObject& parent, std::string_view name, std::string_view sprite, const Place& at,
                       engine::ImageType type) {
  engine::Image& image = ui::AddImage(Element(parent, name, at), sprite, type);
  // Decoration takes no raycasts, so a picture laid over a button, like the close icon in
  // BuildDialog, leaves the press to the button.
  image.raycastTarget = false;
  return image;
}

engine::Text& Label(engine::GameObject& parent, std::string_view name, std::string_view text, const Place& at,
                    float fontSize, engine::Color color, engine::TextAnchor align, bool bold) {
  engine::Text& t = ui::AddText(Element(parent, name, at), text, fontSize, color, align);
  t.bold = bold;
  t.raycastTarget = false;
  return t;
}

engine::Text& KeyLabel(engine::GameObject& parent, std::string_view name, std::string_view key, const Place& at,
                       float fontSize, engine::Color color, engine::TextAnchor align, bool bold) {
  engine::Text& t = Label(parent, name, KSHelper::GetTranslation(key), at, fontSize, color, align, bold);
  // The key is set only after the component is added, when the text already holds its translation;
  // a Refresh during the add would find an empty key and change nothing.
  t.gameObject().AddComponent<LocalizedText>().key = std::string(key);
  return t;
}

engine::Button& Button(engine::GameObject& parent, std::string_view name, std::string_view sprite, const Place& at,
                       std::function<void()> onClick, std::string_view key, float fontSize) {
  engine::GameObject& o = ui::CreateButton(parent, name, key.empty() ? "" : KSHelper::GetTranslation(key), sprite, fontSize);
  ui::RectOf(o).Place(at.anchor, at.position, at.size, at.pivot);
  engine::GameObject* label = o.FindChild("Label");
  if (label && !key.empty()) label->AddComponent<LocalizedText>().key = std::string(key);
  if (label && key.empty()) label->SetActive(false);
  o.AddComponent<ClickButton>();
  o.AddComponent<SoundButton>();
  engine::Button& b = *o.GetComponent<engine::Button>();
  // An empty function is not registered, so callers may pass nullptr and add a listener later
  // through the returned button.
  if (onClick) b.onClick.AddListener(std::move(onClick));
  return b;
}

engine::GameObject& Dot(engine::GameObject& parent, engine::Vec2 position) {
  // With the default offset the dot's centre lies 10 units inside the corner on both axes, so its
  // 40-unit square sticks out 10 units past each edge.
  engine::Image& dot = Picture(parent, "Dot", "ui/Dot_Noti", {{1, 1}, position, {40, 40}});
  dot.gameObject().SetActive(false);
  return dot.gameObject();
}

Dialog BuildDialog(engine::GameObject& canvas, std::string_view name, std::string_view titleKey, engine::Vec2 size,
                   std::string_view closeName) {
  Dialog d;
  engine::GameObject& root = ui::CreateElement(canvas, name);
  ui::RectOf(root).Stretch();
  ui::AddImage(root, "ui/Pixel").color = engine::Color(0.05f, 0.03f, 0.12f, 0.72f);  // takes presses behind it
  engine::GameObject& panel = Element(root, "Panel", {{0.5f, 0.5f}, {0, 0}, size});
  ui::AddImage(panel, "ui/Panel", engine::ImageType::Sliced);
  // The title on a ribbon across the top edge.
  Picture(panel, "Ribbon", "ui/Button_Blue", {{0.5f, 1}, {0, 0}, {size.x - 120, 84}}, engine::ImageType::Sliced);
  // For a panel 600 wide the ribbon is 480 and the title box 440, leaving 20 units of ribbon at
  // each end. The panel must be wider than 160 for the title to have any width.
  KeyLabel(panel, "Title", titleKey, {{0.5f, 1}, {0, 4}, {size.x - 160, 70}}, 40, kWhite, engine::TextAnchor::MiddleCenter, true);
  d.close = &Button(panel, closeName, "ui/Button_Red", {{1, 1}, {-8, -8}, {76, 76}}, nullptr);
  Picture(d.close->gameObject(), "Icon", "ui/Icon_Close", {{0.5f, 0.5f}, {0, 2}, {48, 48}});
  d.root = &root;
  d.panel = &panel;
  root.SetActive(false);
  return d;
}

}  // namespace idlefort::lobbyui
