// Value animations: eases, delays, sequences, loops, kills and targets that go away.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"

namespace {

// Checks ease curves by value, then runs tweens on a runtime and reads back what they did to an
// object or a variable. The fixture's tests advance time through Frames, 0.1 s a frame, so each
// expected value follows from the number of frames passed. The tween functions are given no
// runtime, yet what they start belongs to the fixture's, which can count and kill it. Completions
// are counted to show that they run once at a normal end and not at all after a kill or the loss
// of the target.
TEST(EaseTest, ValuesAtKeyPoints) {
  using engine::Ease;
  struct Case {
    Ease ease;
    float t, expected;
  };
  // The middle values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
  // OutCubic at 0.5 is 1 - 0.125 = 0.875. The entries at 0 and 1 check that eases which bounce or
  // swing still meet the ends.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutBounce, 1.0f, 1.0f},   {Ease::InExpo, 0.0f, 0.0f},
      {Ease::OutExpo, 1.0f, 1.0f},       {Ease::OutElastic, 1.0f, 1.0f},  {Ease::InBack, 0.0f, 0.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-4f) << int(c.ease);
  EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.0f);
  const engine::Curve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  EXPECT_NEAR(curve.Evaluate(0.5f), 1, 1e-6f);
  // Beyond the last key, at time 1, the curve gives that key's value, 0.
  EXPECT_NEAR(curve.Evaluate(2.0f), 0, 1e-6f);
}

class TweenTest : public ::testing::Test {
protected:
  engine::Runtime rt{1};
  // Made from the runtime above, so it must stay declared after it.
  engine::GameObject& go = rt.CreateObject("go");
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) rt.Step(dt);
  }
};

TEST_F(TweenTest, MoveWithDelayStartsFromWhereTheObjectStandsAfterTheDelay) {
  int completed = 0;
  engine::tween::MoveX(go, 10, 1.0).SetEase(engine::Ease::Linear).SetDelay(0.5).OnComplete([&] { ++completed; });
  Frames(3);  // 0.3 s: still in the delay
  // Moved during the delay: the tween must not write the position yet, and has to take its start
  // from here once the delay is over.
  go.transform().SetLocalPosition({2, 0, 0});
  EXPECT_FLOAT_EQ(go.transform().position().x, 2);
  Frames(2);  // delay over at 0.5
  Frames(5);  // half way
  // Half way from 2 to 10 is 6; a start read when the tween was made would give 5.
  EXPECT_NEAR(go.transform().position().x, 6, 1e-3);
  Frames(5);
  EXPECT_FLOAT_EQ(go.transform().position().x, 10);
  EXPECT_EQ(completed, 1);
  Frames(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, SequenceTimingAppendJoinInsertAndCallbacks) {
  std::vector<std::string> events;
  float a = 0, b = 0;
  auto seq = engine::tween::NewSequence();
  seq.Append(engine::tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0).SetEase(engine::Ease::Linear));
  seq.Join(engine::tween::To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.5).SetEase(engine::Ease::Linear));
  seq.AppendInterval(0.5);
  seq.AppendCallback([&] { events.push_back("after-interval"); });
  seq.InsertCallback(0.25, [&] { events.push_back("at-0.25"); });
  seq.OnComplete([&] { events.push_back("done"); });
  // The joined tween runs beside the first and adds nothing, so the length is 1.0 + 0.5.
  EXPECT_NEAR(seq.Duration(), 1.5, 1e-9);
  Frames(3);  // 0.3
  EXPECT_NEAR(a, 0.3f, 1e-4f);
  // The joined tween lasts 0.5 s, so at 0.3 s it has done 0.6 of its way to 2.
  EXPECT_NEAR(b, 1.2f, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"at-0.25"}));
  Frames(7);  // 1.0
  EXPECT_NEAR(a, 1.0f, 1e-4f);
  EXPECT_NEAR(b, 2.0f, 1e-4f);
  Frames(6);  // 1.6: past the end
  // The callback after the interval falls on the very end, at 1.5 s, and still runs before the
  // completion.
  EXPECT_EQ(events, (std::vector<std::string>{"at-0.25", "after-interval", "done"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, YoyoLoopsAndInfiniteLoopsUntilKilled) {
  float v = 0;
  int steps = 0;
  auto t = engine::tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0)
               .SetEase(engine::Ease::Linear)
               .SetLoops(2, engine::LoopType::Yoyo)
               .OnStepComplete([&] { ++steps; });
  Frames(15);
  // After 1.5 s the first pass has reached 1 and the second is half way down again.
  EXPECT_NEAR(v, 0.5f, 1e-4f);  // on the way back
  Frames(6);
  EXPECT_NEAR(v, 0.0f, 1e-4f);
  // Each pass counts as a step, the one back as well as the one out.
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(t.IsActive());

  auto forever = engine::tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5).SetLoops(-1);
  // Ten seconds, or twenty passes of 0.5 s, without coming to an end.
  Frames(100);
  EXPECT_TRUE(forever.IsActive());
  forever.Kill();
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, KillAllRunsNoCompletionAndKillCompleteJumpsToTheEnd) {
  int completions = 0;
  engine::tween::Scale(go, 3.0f, 1.0).OnComplete([&] { ++completions; });
  engine::tween::Call(0.5, [&] { ++completions; });
  Frames(2);
  rt.tweens().KillAll();
  // Two more seconds, longer than either tween had left, so a completion that survived the kill
  // would show.
  Frames(20);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);

  auto t = engine::tween::Scale(go, 3.0f, 1.0).OnComplete([&] { ++completions; });
  Frames(1);
  // Killing with true first sets the end value and runs the completion, unlike the plain kill
  // above.
  t.Kill(true);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsWithoutCallingBack) {
  int completions = 0;
  auto& other = rt.CreateObject("other");
  engine::tween::Move(other, {5, 5, 0}, 0.5).OnComplete([&] { ++completions; });
  Frames(1);
  rt.Destroy(other);
  // One second, more than the 0.4 s that were left when the target went.
  Frames(10);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
  // Kill by target.
  engine::tween::Scale(go, 2.0f, 1.0);
  engine::tween::MoveX(go, 2, 1.0);
  // Returns how many tweens it ended: both of those on this object, though they animate different
  // things.
  EXPECT_EQ(rt.tweens().Kill(go), 2);
}

TEST_F(TweenTest, RealTimeTweensRunWhileGameTimeIsFrozen) {
  rt.SetTimeScale(0);
  float v = 0, w = 0;
  engine::tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5).SetRealTime();
  engine::tween::To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 0.5);
  // One real second, twice the length of either tween, while game time stands still.
  Frames(10);
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_FLOAT_EQ(w, 0);
}

TEST_F(TweenTest, JumpAndShakeEndWhereTheyShould) {
  engine::tween::Jump(go, {4, 0, 0}, 2, 2, 1.0);
  // Two hops in 1.0 s last 0.5 s each, so 0.3 s is just past the top of the first.
  Frames(3);  // mid-arc of the first hop: above the line
  EXPECT_GT(go.transform().position().y, 0.5f);
  Frames(8);
  EXPECT_NEAR(go.transform().position().x, 4, 1e-4);
  EXPECT_NEAR(go.transform().position().y, 0, 1e-4);

  engine::tween::Shake(go, 0.5, 1.0f, 20);
  Frames(2);
  EXPECT_GT(engine::Vec3::Distance(go.transform().position(), {4, 0, 0}), 0.01f);
  Frames(5);
  // At 0.7 s the shake of 0.5 s is over, and it must leave the object where it stood before.
  EXPECT_NEAR(go.transform().position().x, 4, 1e-4);
}

}  // namespace
