#pragma once
// A random source: a seedable generator whose ranges follow the conventions game code relies on. The
// runtime holds two, the game's and the presentation's (see Runtime.h), both from the run's seed; tests
// seed it, the app seeds it from the clock unless --seed is given.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  // A generator seeded from the wall clock ("a fresh random source seeded from the clock").
  static Random FromClock();

  void Seed(uint64_t seed) { gen_.seed(seed); }

  // Stream numbers for StreamSeed.
  static constexpr uint64_t kGameStream = 0;
  static constexpr uint64_t kPresentationStream = 1;
  // The seed of stream `stream` of a run seeded with `seed`. The game's stream is the seed itself (so a
  // seed means the same battle it always did); the others are mixed from it, so that no stream of a
  // run repeats another's sequence.
  static uint64_t StreamSeed(uint64_t seed, uint64_t stream);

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
