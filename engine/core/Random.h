#pragma once
// The random source. One seedable generator per runtime; tests seed it, the app seeds it from the
// clock unless --seed is given. The ranges follow the conventions game code relies on.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  // A generator seeded from the wall clock ("a fresh random source seeded from the clock").
  static Random FromClock();

  void Seed(uint64_t seed) { gen_.seed(seed); }

  // A real number in [a, b], both ends included. Inverted bounds are swapped.
  float Range(float a, float b);
  double Range(double a, double b);
  // A whole number in [a, b): b excluded. a == b returns a; with b < a the result lies in (b, a].
  int Range(int a, int b);
  // A real number in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  // A point inside the unit circle.
  void InsideUnitCircle(float& x, float& y);

  std::mt19937_64& Generator() { return gen_; }

private:
  std::mt19937_64 gen_;
};

}  // namespace engine
