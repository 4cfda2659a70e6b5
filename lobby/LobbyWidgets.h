#pragma once
// Builders for the lobby's widgets in the look of the art kit: labels (translated ones redraw with the
// language), pictures, buttons with their press feedback and click sound, dots and dialog frames.
// Positions are canvas units (720 x 1280, y up) from the parent's point `anchor`.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
}

namespace idlefort::lobbyui {

inline constexpr engine::Color kInk = engine::Color::Hex(0x3b2f4a);
inline constexpr engine::Color kInkSoft = engine::Color::Hex(0x6a5a7e);
inline constexpr engine::Color kCream = engine::Color::Hex(0xfff3d6);
inline constexpr engine::Color kGold = engine::Color::Hex(0xffd23f);
inline constexpr engine::Color kCrystal = engine::Color::Hex(0xff9ac0);
inline constexpr engine::Color kPoison = engine::Color::Hex(0xb6ec72);
inline constexpr engine::Color kWhite = engine::Color::White();

struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 position{0, 0};
  engine::Vec2 size{100, 100};
  engine::Vec2 pivot{0.5f, 0.5f};
};

engine::GameObject& Element(engine::GameObject& parent, std::string_view name, const Place& at);
engine::Image& Picture(engine::GameObject& parent, std::string_view name, std::string_view sprite, const Place& at,
                       engine::ImageType type = engine::ImageType::Simple);
// A label of fixed text (numbers and the like).
engine::Text& Label(engine::GameObject& parent, std::string_view name, std::string_view text, const Place& at,
                    float fontSize, engine::Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    bool bold = false);
// A label showing the translation of `key`, redrawn when the language changes.
engine::Text& KeyLabel(engine::GameObject& parent, std::string_view name, std::string_view key, const Place& at,
                       float fontSize, engine::Color color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                       bool bold = false);
// A button on a 9-slice sprite, with press feedback and the click sound; `onClick` runs on a click. A
// non-empty `key` gives it a translated label ("Label").
engine::Button& Button(engine::GameObject& parent, std::string_view name, std::string_view sprite, const Place& at,
                       std::function<void()> onClick, std::string_view key = {}, float fontSize = 34);
// A red notification dot (hidden) at `position` of the parent's top-right corner.
engine::GameObject& Dot(engine::GameObject& parent, engine::Vec2 position = {-10, -10});

// A dialog: a dimmed backdrop over the whole canvas that takes presses, a framed panel of `size`
// centred on it with a title, and a close button (`closeName`) in its corner. Built hidden.
struct Dialog {
  engine::GameObject* root = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Button* close = nullptr;
};
Dialog BuildDialog(engine::GameObject& canvas, std::string_view name, std::string_view titleKey, engine::Vec2 size,
                   std::string_view closeName);

}  // namespace idlefort::lobbyui
