#pragma once
// Which layers (GameObject::layer(), 0..31) touch which: a symmetric 32×32 bit matrix, all pairs on
// by default. The trigger world reports no contact between objects whose layers are switched off here
// and never even enumerates such pairs, so shots that ignore shots cost nothing however many there are.
#include <array>
#include <cstdint>

namespace engine {

constexpr uint32_t kAllLayers = 0xffffffffu;

class LayerMatrix {
public:
  LayerMatrix() { masks_.fill(kAllLayers); }

  // Layers outside 0..31 are ignored.
  void Set(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    if (collide) {
      masks_[a] |= Bit(b);
      masks_[b] |= Bit(a);
    } else {
      masks_[a] &= ~Bit(b);
      masks_[b] &= ~Bit(a);
    }
  }
  bool Collide(int a, int b) const { return Valid(a) && Valid(b) && (masks_[a] & Bit(b)) != 0; }
  // The layers that layer a touches.
  uint32_t Mask(int a) const { return Valid(a) ? masks_[a] : 0; }

  static constexpr bool Valid(int layer) { return layer >= 0 && layer < 32; }
  static constexpr uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer); }

private:
  std::array<uint32_t, 32> masks_{};
};

}  // namespace engine
