// The runtime's two random sources: the game's keeps the sequence its seed always gave, and draws for
// looks and sounds never move it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::vector<int> Draws(Random& r, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Range(0, 1 << 30));
  return out;
}

TEST(RandomSources, PresentationDrawsNeverMoveTheGameSequence) {
  for (uint64_t seed : {0ull, 1ull, 7ull, 0xFFFFFFFFFFFFFFFFull}) {
    Random plain(seed);
    const std::vector<int> expected = Draws(plain, 8);
    std::vector<int> looks;
    {
      Runtime rt(seed);
      looks = Draws(rt.presentationRandom(), 50);
      EXPECT_EQ(Draws(rt.random(), 8), expected) << seed;
      EXPECT_NE(std::vector<int>(looks.begin(), looks.begin() + 8), expected) << seed << ": a stream of its own";
    }
    Runtime again(seed);
    EXPECT_EQ(Draws(again.presentationRandom(), 50), looks) << seed << ": seeded from the run's seed";
  }
}

}  // namespace
}  // namespace engine
