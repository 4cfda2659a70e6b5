#pragma once
// A text in the world (damage numbers over enemies, notices on the field): UTF-8 with the rich-text
// colour markup, `height` world units per line, centred on the object and turned, scaled and faded with
// it. Rendered to a texture only when the text or its size changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

class TextRenderer : public Cloneable<TextRenderer, Component>, public WorldDrawable {
public:
  std::string text;
  float height = 0.3f;  // world units (the em height)
  Color color = Color::White();
  bool bold = true;

  void DrawWorld(Painter& painter, const WorldView& view) const override;
};

}  // namespace engine
