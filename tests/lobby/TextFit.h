#pragma once
// Whether the shown texts of a screen fit their boxes, measured with the game's own text layout: the
// look tests of the lobby and the events walk their screens in each language with it.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace idlefort::test {

// Every shown text of every canvas that does not fit its box: "parent/name: 'text' needs W x H in W x H".
// A text may reach a third of its size below its box (descenders).
inline std::vector<std::string> Overflows(engine::Runtime& rt, engine::TextCache& texts) {
  std::vector<std::string> out;
  for (engine::Canvas* canvas : engine::RootCanvases(rt)) {
    std::vector<engine::UiNode> nodes;
    engine::CollectUiNodes(*canvas, nodes);
    for (const engine::UiNode& n : nodes) {
      const engine::Text* t = n.object->GetComponent<engine::Text>();
      if (!t || t->text.empty() || t->color.a <= 0) continue;
      engine::TextStyle style;
      style.pixelSize = std::max(1, static_cast<int>(std::lround(t->fontSize)));
      style.bold = t->bold;
      style.wrapWidth = t->wrap ? n.rect.width : 0;
      style.richText = t->richText;
      const engine::Vec2 size = texts.Measure(t->text, style);
      if (size.x > n.rect.width + 1 || size.y > n.rect.height + t->fontSize * 0.35f) {
        std::ostringstream s;
        s << n.object->parent()->name() << "/" << n.object->name() << ": '" << t->text << "' needs " << size.x << " x "
          << size.y << " in " << n.rect.width << " x " << n.rect.height;
        out.push_back(s.str());
      }
    }
  }
  return out;
}

// The lines, each on its own indented line (for a failure message).
inline std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "\n  " + l;
  return s;
}

}  // namespace idlefort::test
