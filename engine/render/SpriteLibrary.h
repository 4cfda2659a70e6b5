#pragma once
// What is known about sprites without drawing them: where a sprite's file is, its native size and its
// 9-slice border. Needs no display, so widgets can size themselves headless.
//
// Sprite names are logical art names below art/ without the extension ("tower/Skin_Tower_1_lv1",
// "ui/Panel"); the file is art/<name>.svg, or art/<name>.png when there is no SVG. The native size of an
// SVG is its width/height attributes (or its viewBox), in art pixels; art is drawn for the 720 x 1280
// reference canvas, so one art pixel is one canvas unit at scale 1.
//
// 9-slice borders: every sprite has the default border of 24 art pixels on each side (the UI art keeps
// its shading inside 24 px of each edge and a flat middle) unless one is registered for it.
//
// Lookups are cached per asset root and name (file facts do not change while the game runs); the cache
// is process-wide and read on the main thread only.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {
namespace SpriteLibrary {

constexpr float kDefaultBorder = 24;

// The sprite's file; empty when it has none.
std::filesystem::path FileOf(std::string_view sprite);
bool Exists(std::string_view sprite);
// Native size in art pixels; nullopt when the sprite is missing or its size cannot be read.
std::optional<Vec2> NativeSize(std::string_view sprite);
// Width over height of the native size; 1 when unknown.
float Aspect(std::string_view sprite);

Insets Border(std::string_view sprite);
void SetBorder(std::string_view sprite, Insets border);

// Forgets every cached lookup (tests that change the asset root).
void ClearCache();

// The size an SVG declares: its width and height attributes (units "px" or none), else its viewBox.
std::optional<Vec2> ParseSvgSize(std::string_view svgText);

}  // namespace SpriteLibrary
}  // namespace engine
