// Bodies: impulses, integration in game time at the fixed step, time scale, and fast shapes that must
// not pass through what lies in their path.
#include <cmath>

#include "engine/core/Log.h"

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Checks how impulses change a body's velocity and how velocity becomes position, comparing each
// result with sums worked out by hand. Tests on the fixture build objects with Circle or Box,
// advance them with Frames and read contacts with Take. Tests that need step counts from zero, or
// no physics module, build their own runtime. Velocity and time scale are set before the frames
// run, because only a step turns them into movement.
class BodyTest : public PhysicsFixture {};

struct ImpulseCase {
  BodyType type;
  float mass;
  Vec2 impulse;
  Vec2 velocityAfter;  // from a start velocity of (1, 0)
};

TEST_F(BodyTest, ImpulseChangesOnlyDynamicBodiesByImpulseOverMass) {
  const ImpulseCase cases[] = {
      {BodyType::Dynamic, 1, {2, 0}, {3, 0}},
      {BodyType::Dynamic, 4, {0, -2}, {1, -0.5f}},
      {BodyType::Kinematic, 1, {2, 0}, {1, 0}},
      {BodyType::Static, 1, {2, 0}, {1, 0}},
  };
  for (const ImpulseCase& c : cases) {
    // A new object for each row keeps mass and velocity from carrying over. With mass 4 and
    // impulse (0, -2), y changes by -2 / 4 = -0.5 while x keeps its 1. No frame runs here, so the
    // impulse must show in the velocity at once.
    auto& body = Body(Circle("b", {0, 0}, 0.1f, c.type));
    body.SetMass(c.mass);
    body.SetVelocity({1, 0});
    body.AddImpulse(c.impulse);
    EXPECT_FLOAT_EQ(body.velocity().x, c.velocityAfter.x);
    EXPECT_FLOAT_EQ(body.velocity().y, c.velocityAfter.y);
  }
  engine::LogCapture capture;
  auto& body = Body(Circle("b", {0, 0}, 0.1f));
  // Impulses are divided by mass, so zero is refused: the mass reads 1 and a message is logged.
  // The capture has to exist before this call to catch it.
  body.SetMass(0);
  EXPECT_FLOAT_EQ(body.mass(), 1);
  EXPECT_TRUE(capture.Contains("mass must be above zero"));
}

struct TimeCase {
  double timeScale;
  int frames;
  float expectedX;     // start 0, velocity 3 units per game second
  uint64_t steps;      // fixed steps run
};

TEST_F(BodyTest, PositionsFollowGameTimeAtTheFixedStep) {
  const TimeCase cases[] = {
      {1, 60, 3.0f, 60},
      {2.5, 60, 7.5f, 150},  // two or three steps a frame
      {0.5, 60, 1.5f, 30},   // a step every other frame
      {0, 60, 0.0f, 0},      // nothing moves
      {1e-8, 600, 0.0f, 0},  // the skill pause: far less than one step in ten seconds
  };
  for (const TimeCase& c : cases) {
    // A runtime per case starts both the clock and stepCount at zero, so the expected steps are
    // totals. At scale 2.5, 60 frames give 2.5 game seconds: 150 steps and 3 * 2.5 = 7.5 units.
    engine::Runtime run(1);
    run.AddModule(std::make_unique<engine::PhysicsWorld>());
    GameObject& o = run.CreateObject("mover");
    o.AddComponent<engine::Rigidbody2D>().SetVelocity({3, 0});
    run.SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) run.Step(1.0 / 60);
    EXPECT_NEAR(o.transform().position().x, c.expectedX, 1e-4) << "scale " << c.timeScale;
    EXPECT_EQ(run.GetModule<engine::PhysicsWorld>()->stepCount(), c.steps) << "scale " << c.timeScale;
  }
}

TEST_F(BodyTest, OverloadedFrameRunsFewerLongerStepsWithoutLosingTime) {
  GameObject& o = Circle("mover", {0, 0}, 0.1f);
  Body(o).SetVelocity({1, 0});
  // The 8 steps share the whole second, 0.125 s each, so the body still covers 1 unit and no time
  // is left pending for the next frame.
  Frames(1, 1.0);  // a one-second hitch: 60 steps due, 8 taken
  EXPECT_EQ(world->stepCount(), 8u);
  EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-5);
  EXPECT_NEAR(world->pendingTime(), 0, 1e-9);
}

TEST_F(BodyTest, StaticStaysKinematicMovesDampingSlows) {
  GameObject& still = Circle("static", {0, 0}, 0.1f, BodyType::Static);
  GameObject& kin = Circle("kinematic", {0, 0}, 0.1f, BodyType::Kinematic);
  GameObject& damped = Circle("damped", {0, 0}, 0.1f);
  Body(still).SetVelocity({5, 0});
  Body(kin).SetVelocity({0, 6});
  Body(damped).SetVelocity({1, 0});
  Body(damped).SetLinearDamping(6);
  Frames(1);
  EXPECT_EQ(still.transform().position().x, 0);
  EXPECT_NEAR(kin.transform().position().y, 0.1f, 1e-6);
  // Damping divides the velocity by 1 + damping * step, here 1 / 1.1, about 0.909. The position
  // check below uses this reduced value, so damping must be applied before the body is moved.
  const float v = 1.0f / (1.0f + 6.0f / 60);
  EXPECT_NEAR(Body(damped).velocity().x, v, 1e-6);
  EXPECT_NEAR(damped.transform().position().x, v / 60, 1e-6);
}

TEST_F(BodyTest, VelocityIsInWorldUnitsUnderATurnedScaledParent) {
  GameObject& parent = rt.CreateObject("field");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale(2.0f);
  GameObject& o = rt.CreateObject("enemy", &parent);
  auto& body = o.AddComponent<engine::Rigidbody2D>();
  // Position is in world space too, and this puts the body on the parent's origin. Had the
  // velocity been read in the parent's space, the quarter turn and scale 2 would send it along x
  // at 6 units per second instead of up y at 3.
  body.SetPosition({10, 0});
  body.SetVelocity({0, 3});
  Frames(60);
  EXPECT_NEAR(body.position().x, 10, 1e-4);
  EXPECT_NEAR(body.position().y, 3, 1e-4);
}

// A fast shot against a thin target in its path, at speeds and time scales that carry it past the
// target within one step.
struct TunnelCase {
  const char* name;
  double timeScale;
  float speed;  // units per game second
  bool boxShot, boxTarget;
};

class TunnelTest : public PhysicsFixture, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(TunnelTest, FastShotMeetsTheTargetInItsPath) {
  const TunnelCase& c = GetParam();
  // The start at -5.3 keeps every step's end pose clear of the target: speed 300 at scale 1 moves
  // 5 units a step, from -0.3 to 4.7, while contact needs a gap of about 0.1. Only a test of the
  // path between poses can find the hit.
  GameObject& shot = c.boxShot ? Box("shot", {-5.3f, 0.02f}, {0.1f, 0.1f}) : Circle("shot", {-5.3f, 0.02f}, 0.05f);
  if (c.boxTarget) {
    Box("enemy", {0, 0}, {0.1f, 0.1f}, std::nullopt);
  } else {
    Circle("enemy", {0, 0}, 0.05f, std::nullopt);
  }
  Body(shot).SetVelocity({c.speed, 0});
  rt.SetTimeScale(c.timeScale);
  int begins = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    // Counts the shot's side alone, since the enemy logs the same contact as "enemy+shot". A total
    // of 1 rules out both a miss and a repeated begin.
    for (const std::string& entry : Take()) begins += entry == "shot+enemy";
  }
  EXPECT_GT(shot.transform().position().x, 5);  // long past the target
  EXPECT_EQ(begins, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, TunnelTest,
    ::testing::Values(TunnelCase{"circle_at_scale_1", 1, 300, false, false},
                      TunnelCase{"circle_at_scale_4", 4, 60, false, false},
                      TunnelCase{"circle_past_the_step_limit", 40, 30, false, false},
                      TunnelCase{"circle_into_box", 1, 300, false, true},
                      TunnelCase{"box_into_circle", 1, 300, true, false},
                      TunnelCase{"box_into_box", 4, 120, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses plain TEST because the fixture's constructor would add the physics module.
TEST(BodyWithoutWorldTest, NothingMovesOrRegistersWithoutTheModule) {
  engine::Runtime run(1);
  GameObject& o = run.CreateObject("o");
  auto& body = o.AddComponent<engine::Rigidbody2D>();
  auto& circle = o.AddComponent<engine::CircleCollider2D>();
  body.SetVelocity({1, 1});
  run.Step(1.0 / 60);
  EXPECT_EQ(o.transform().position(), Vec3(0, 0, 0));
  EXPECT_FALSE(body.registered());
  EXPECT_FALSE(circle.registered());
}

}  // namespace
}  // namespace physics_test
