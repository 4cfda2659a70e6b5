#pragma once
// The lobby's floating notice ("not enough gold" and the like): a pooled text on a background that fades
// in, stays, fades out, and goes back to its pool.
//
// Init(key, value) shows the translation of `key` formatted with `value` ("{0}"). The background and the
// text fade in to full opacity over 0.5 s × the global time scale (game seconds: half a real second at
// any non-zero scale), stay as long, and fade out as long. At the end the text colour is reset to the
// notice yellow for the next use, the object is hidden and handed back to `pool` (set by whoever spawns
// it; without one it is only hidden). Calling Init again while it shows starts it over.
#include <string_view>

#include "core/PoolObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
}

namespace idlefort {

class PoolerController;

class AnimationText : public engine::Cloneable<AnimationText, PoolObject> {
public:
  static constexpr engine::Color kDefaultColor{1, 0.92156863f, 0.015686275f, 1};
  static constexpr double kFadeSeconds = 0.5;  // at time scale 1

  engine::Ref<engine::Image> Bg;    // designer-set
  engine::Ref<engine::Text> text;   // designer-set
  engine::Ref<PoolerController> pool;

  void Init(std::string_view key, int value);
  void SetColor(engine::Color color);

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
