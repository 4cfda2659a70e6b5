#pragma once
// Builders for the usual widgets with the game's UI art, so screens are a few lines each. Every
// builder creates the object tree under `parent` and returns its root object; designer values can be
// changed on the returned components afterwards. Sprites named here are the defaults of art/ui/.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class Button;
class Dropdown;
class GameObject;
class InputField;
class RectTransform;
class Runtime;
class ScrollRect;
class Slider;
class Toggle;
class UiTrail;

namespace ui {

// A root canvas object.
GameObject& CreateCanvas(Runtime& rt, std::string_view name, int sortingOrder = 0);
// An empty element (an object with a RectTransform).
GameObject& CreateElement(GameObject& parent, std::string_view name);
RectTransform& RectOf(GameObject& element);  // its RectTransform (added if missing)

Image& AddImage(GameObject& element, std::string_view sprite, ImageType type = ImageType::Simple);
Text& AddText(GameObject& element, std::string_view text, float fontSize = 32, Color color = Color::White(),
              TextAnchor alignment = TextAnchor::MiddleCenter);

// A trail behind the element: a UiTrail and the UiTrailGraphic that draws it, on the element itself.
UiTrail& AddTrail(GameObject& element, Color color = Color::White(), float width = 24, float seconds = 0.25f);

// A 9-slice button with a centred label child named "Label".
GameObject& CreateButton(GameObject& parent, std::string_view name, std::string_view label,
                         std::string_view sprite = "ui/Button_Green", float fontSize = 30);
// A bar slider: trough, "Fill Area/Fill", "Handle Slide Area/Handle".
GameObject& CreateSlider(GameObject& parent, std::string_view name, float min = 0, float max = 1, float value = 0.5f);
// A check box with its label to the right.
GameObject& CreateToggle(GameObject& parent, std::string_view name, std::string_view label, bool on = false);
// A drop-down with a caption ("Label") and an arrow.
GameObject& CreateDropdown(GameObject& parent, std::string_view name, const std::vector<std::string>& options, int value = 0);
// A one-line input field with a placeholder.
GameObject& CreateInputField(GameObject& parent, std::string_view name, std::string_view placeholder);
// A vertical scroll view: "Viewport" (masked) holding "Content" (a fitted vertical layout). Returns the
// scroll view; its content is ScrollRect::content.
GameObject& CreateScrollView(GameObject& parent, std::string_view name, float spacing = 8);

}  // namespace ui
}  // namespace engine
