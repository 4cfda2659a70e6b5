#pragma once
// Easing functions on [0, 1] -> value (0 at 0, 1 at 1; back and elastic overshoot), and a keyframed curve
// usable as an ease.
#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float EaseValue(Ease ease, float t);

// A curve of keys (time, value, in and out tangents), evaluated with cubic Hermite segments and clamped
// outside the first and last key.
class Curve {
public:
  struct Key {
    float time, value, inTangent = 0, outTangent = 0;
  };
  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  float Evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }
  static Curve Linear01();     // (0,0) to (1,1), straight
  static Curve EaseInOut01();  // (0,0) to (1,1), flat at both ends

private:
  std::vector<Key> keys_;
};

}  // namespace engine
