#pragma once
// A label that shows the translation of `key` and shows it again whenever the language changes
// (Setting::EV_Change_Language), so every open screen redraws at once. Texts that carry numbers are
// redrawn by their own screens instead.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace idlefort {

class LocalizedText : public engine::Cloneable<LocalizedText> {
public:
  std::string key;
  engine::Ref<engine::Text> text;  // default: the Text on this object

  void Refresh();

  void OnCreate() override;
  void OnShow() override { Refresh(); }
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
