// The exact shape tests, case by case: near misses at corners, turned boxes, segments, and motion.
#include <gtest/gtest.h>

#include "engine/physics/Shape2D.h"

namespace {

using engine::Shape2D;
using engine::Vec2;

// Checks the shape geometry on its own, with no world or runtime. A table of shape pairs goes
// through Overlap in both orders, and a second test covers Bounds and Contains. Boxes are given by
// centre, half extents and an angle in radians. A moving shape is stored at its end pose together
// with the sweep that brought it there.
constexpr float kQuarter = 0.7853981634f;  // 45 degrees

struct OverlapCase {
  const char* name;
  Shape2D a, b;
  bool overlaps;
};

// Takes the shape by value, so the caller's stays at rest. A circle at x = 3 with sweep 6 started
// at x = -3.
Shape2D Moving(Shape2D s, Vec2 sweep) {
  s.sweep = sweep;
  return s;
}

TEST(ShapeTest, OverlapCases) {
  // Several rows sit just either side of a limit. Touching counts as overlap: radii 1 + 1 at
  // distance 2. A circle at (1.6, 1.6) is 0.849 from the corner (1, 1), beyond its radius 0.8, but
  // at (1.5, 1.5) it is 0.707 away. A unit box turned 45 degrees reaches 1.414 along x, so it
  // meets a box whose side is at 1.3 and misses one at 1.5. Two circles with equal sweeps keep
  // their gap of 0.5, so their crossing paths are no hit.
  const OverlapCase cases[] = {
      {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
      {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.01f, 0}, 1), false},
      {"circle off a box corner", Shape2D::Circle({1.6f, 1.6f}, 0.8f), Shape2D::Box({0, 0}, {1, 1}), false},
      {"circle on a box corner", Shape2D::Circle({1.5f, 1.5f}, 0.8f), Shape2D::Box({0, 0}, {1, 1}), true},
      {"circle by a turned box's side", Shape2D::Circle({1.5f, 0}, 0.1f), Shape2D::Box({0, 0}, {1, 1}, kQuarter), true},
      {"turned boxes apart on a diagonal", Shape2D::Box({0, 0}, {1, 1}, kQuarter), Shape2D::Box({2.5f, 0}, {1, 1}), false},
      {"turned boxes crossing", Shape2D::Box({0, 0}, {1, 1}, kQuarter), Shape2D::Box({2.3f, 0}, {1, 1}), true},
      {"thin box across a box", Shape2D::Box({0, 0}, {3, 0.05f}), Shape2D::Box({0, 0}, {0.05f, 3}), true},
      {"segment through a box", Shape2D::Segment({-5, 0.5f}, {5, 0.5f}), Shape2D::Box({0, 0}, {1, 1}), true},
      {"segment past a turned box", Shape2D::Segment({1.2f, -5}, {1.2f, 5}), Shape2D::Box({0, 0}, {1, 1}, kQuarter),
       true},
      {"segment missing a box", Shape2D::Segment({1.5f, 1.5f}, {3, 0}), Shape2D::Box({0, 0}, {1, 1}), false},
      {"box wholly inside a ring side's reach", Shape2D::Box({0, 0}, {0.2f, 0.2f}), Shape2D::Segment({-1, 1}, {1, 1}),
       false},
      {"segment by a circle", Shape2D::Segment({-1, 1}, {1, 1}), Shape2D::Circle({0.5f, 0.5f}, 0.5f), true},
      {"segments crossing", Shape2D::Segment({-1, -1}, {1, 1}), Shape2D::Segment({-1, 1}, {1, -1}), true},
      {"segments parallel", Shape2D::Segment({-1, 0}, {1, 0}), Shape2D::Segment({-1, 0.1f}, {1, 0.1f}), false},
      {"segments end to end", Shape2D::Segment({0, 0}, {1, 0}), Shape2D::Segment({1, 0}, {2, 1}), true},
      // Motion: the start pose is the end pose minus the sweep.
      {"circle swept through a circle", Moving(Shape2D::Circle({3, 0.1f}, 0.1f), {6, 0}), Shape2D::Circle({0, 0}, 0.1f),
       true},
      {"circle swept beside a circle", Moving(Shape2D::Circle({3, 0.5f}, 0.1f), {6, 0}), Shape2D::Circle({0, 0}, 0.1f),
       false},
      {"circle swept across a box corner", Moving(Shape2D::Circle({2, 1.05f}, 0.1f), {4, 0}), Shape2D::Box({0, 0}, {1, 1}),
       true},
      {"circle swept over a box corner", Moving(Shape2D::Circle({2, 2}, 0.1f), {2, -2}), Shape2D::Box({0, 0}, {0.5f, 0.5f}),
       false},
      {"box swept through a thin box", Moving(Shape2D::Box({3, 0}, {0.1f, 0.1f}), {6, 0}), Shape2D::Box({0, 0}, {0.01f, 1}),
       true},
      {"both moving the same way", Moving(Shape2D::Circle({3, 0}, 0.1f), {6, 0}),
       Moving(Shape2D::Circle({3.5f, 0}, 0.1f), {6, 0}), false},
      {"circle swept across a segment", Moving(Shape2D::Circle({0, 3}, 0.05f), {0, 6}), Shape2D::Segment({-1, 0}, {1, 0}),
       true},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(engine::Overlap(c.a, c.b), c.overlaps) << c.name;
    // The answer must not depend on argument order, whichever shape kind or moving side comes
    // first.
    EXPECT_EQ(engine::Overlap(c.b, c.a), c.overlaps) << c.name << " (swapped)";
  }
}

TEST(ShapeTest, BoundsCoverTheShapeAndItsMotion) {
  const auto box = Shape2D::Box({1, 1}, {1, 0.5f}, kQuarter).Bounds(false);
  // Half the width of a turned box's bounds is the sum of both half extents projected on the axis:
  // (1 + 0.5) * cos 45, about 1.06.
  const float e = 1.5f * 0.70710678f;
  EXPECT_NEAR(box.min.x, 1 - e, 1e-5);
  EXPECT_NEAR(box.max.y, 1 + e, 1e-5);
  // The motion runs from x = -2 to 2, and the radius 0.5 widens it to -2.5 and 2.5.
  const auto swept = Moving(Shape2D::Circle({2, 0}, 0.5f), {4, 0}).Bounds(true);
  EXPECT_FLOAT_EQ(swept.min.x, -2.5f);
  EXPECT_FLOAT_EQ(swept.max.x, 2.5f);
  // This pair fixes the turning direction: a positive angle turns x towards y. Both points are
  // 0.707 from the centre, one along the long half extent of 1, the other across the thin 0.1.
  EXPECT_TRUE(Shape2D::Box({0, 0}, {1, 0.1f}, kQuarter).Contains({0.5f, 0.5f}));
  EXPECT_FALSE(Shape2D::Box({0, 0}, {1, 0.1f}, kQuarter).Contains({0.5f, -0.5f}));
  EXPECT_FALSE(Shape2D::Segment({0, 0}, {1, 0}).Contains({0.5f, 0}));
}

}  // namespace
