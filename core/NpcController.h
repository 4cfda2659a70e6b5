#pragma once
// A talking character: Init(key) shows it and types the translation of `key` word by word into `text`.
//
// The first word comes after 0.5 s × the global time scale and each further one 0.075 s × the scale
// after the one before (game seconds, so in real time the pauses are 0.5 s and 0.075 s at any non-zero
// scale, the tutorials' near-zero one included). Each word is followed by a space; words are the pieces
// between single spaces, so two spaces in a row type an empty word. `ishide` turns true once the last
// word's pause is over. A new Init stops the typing in progress; hiding the character stops it too.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace idlefort {

class NpcController : public engine::Cloneable<NpcController> {
public:
  static constexpr double kFirstWordSeconds = 0.5;  // at time scale 1
  static constexpr double kWordSeconds = 0.075;

  engine::Ref<engine::Text> text;  // designer-set
  bool ishide = false;             // the text has finished typing

  void Init(std::string_view key);

  NpcController() = default;
  // A copy types nothing until its own Init.
  NpcController(const NpcController& o) : Cloneable(o), text(o.text), ishide(o.ishide) {}

  void OnCloned(const engine::CloneMap& map) override;

private:
  engine::Routine Type(std::string words);
  engine::RoutineHandle typing_;
};

}  // namespace idlefort
