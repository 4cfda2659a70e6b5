#include "engine/core/Random.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace engine {

Random Random::FromClock() {
  auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return Random(static_cast<uint64_t>(ticks));
}

uint64_t Random::StreamSeed(uint64_t seed, uint64_t stream) {
  if (stream == kGameStream) return seed;
  // SplitMix64's finaliser over the seed offset by the stream's share of the golden ratio.
  uint64_t z = seed + stream * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Random::Range(double a, double b) {
  if (b < a) std::swap(a, b);
  if (a == b) return a;
  // 53 random bits mapped onto [0, 1] with both ends reachable.
  const double unit = static_cast<double>(gen_() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1);
  return a + (b - a) * unit;
}

float Random::Range(float a, float b) {
  float v = static_cast<float>(Range(static_cast<double>(a), static_cast<double>(b)));
  // Rounding to float may step just past an end.
  float lo = a < b ? a : b, hi = a < b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

int Random::Range(int a, int b) {
  if (a == b) return a;
  if (a < b) {
    std::uniform_int_distribution<int64_t> d(a, int64_t{b} - 1);
    return static_cast<int>(d(gen_));
  }
  std::uniform_int_distribution<int64_t> d(int64_t{b} + 1, a);
  return static_cast<int>(d(gen_));
}

void Random::InsideUnitCircle(float& x, float& y) {
  const double angle = Range(0.0, 2.0 * M_PI);
  const double r = std::sqrt(Range(0.0, 1.0));
  x = static_cast<float>(r * std::cos(angle));
  y = static_cast<float>(r * std::sin(angle));
}

}  // namespace engine
