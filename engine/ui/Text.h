#pragma once
// A text in the UI: UTF-8 (Vietnamese included), with the rich-text colour and bold markup of the
// data tables, wrapped to the element's width unless told not to, aligned within its rectangle.
// Rendered to a texture that is kept until the text, its size, style, width or colour changes; colour
// and fade animations of a text without colour markup re-render nothing.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Cloneable<Text, Graphic> {
public:
  std::string text;
  float fontSize = 32;  // canvas units (the em height)
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;  // break lines at the rectangle's width; false: one line per "\n", overflowing
  bool richText = true;
  float lineSpacing = 1;
  // A blinking caret after the last character (set by a focused input field).
  bool caret = false;

  void Draw(Painter& painter, const UiNode& node) const override;
};

}  // namespace engine
