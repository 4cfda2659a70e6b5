// The main loop's queue: answers from outside the frame run at one point of a later frame, on real
// time, in order, and never inside the call that posted them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

// Posts a task from its Update and records the frame in which it ran.
class Poster : public engine::Cloneable<Poster> {
public:
  std::vector<uint64_t>* ranIn = nullptr;
  uint64_t postedIn = 0;
  void Update() override {
    if (postedIn) return;
    postedIn = engine::Time::frameCount();
    auto* out = ranIn;
    runtime().mainLoop().Post([out] { out->push_back(engine::Time::frameCount()); });
  }
};

TEST(MainLoopQueue, ATaskRunsInALaterFrameNeverInThePostingCallOrFrame) {
  engine::Runtime rt;
  std::vector<uint64_t> ran;
  bool ranInCall = false;
  rt.mainLoop().Post([&] { ran.push_back(rt.clock().frameCount()); });
  ranInCall = !ran.empty();
  EXPECT_FALSE(ranInCall);
  auto& poster = rt.CreateObject("Poster").AddComponent<Poster>();
  poster.ranIn = &ran;
  rt.Step();
  rt.Step();
  rt.Step();
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_EQ(ran[0], 1u) << "posted before the first frame";
  EXPECT_GT(ran[1], poster.postedIn) << "posted during a frame's updates";
}

TEST(MainLoopQueue, DelaysCountRealTimeAndDueTasksRunInDueThenPostOrder) {
  engine::Runtime rt;
  rt.SetTimeScale(0);  // the game is paused; outside answers still come
  std::vector<int> order;
  rt.mainLoop().PostAfter(1.0, [&] { order.push_back(3); });
  rt.mainLoop().PostAfter(0.5, [&] { order.push_back(2); });
  rt.mainLoop().Post([&] { order.push_back(1); });
  rt.mainLoop().PostAfter(0.5, [&] {
    order.push_back(20);
    rt.mainLoop().Post([&] { order.push_back(21); });  // waits for the next frame
  });
  for (int i = 0; i < 31; ++i) rt.Step(1.0 / 60);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 20, 21}));
  for (int i = 0; i < 29; ++i) rt.Step(1.0 / 60);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 20, 21, 3}));
  EXPECT_EQ(rt.mainLoop().Pending(), 0u);
}

TEST(MainLoopQueue, AThrowingTaskIsLoggedAndTheOthersRun) {
  engine::Runtime rt;
  engine::LogCapture log;
  int ran = 0;
  rt.mainLoop().Post([] { throw std::runtime_error("service answer broke"); });
  rt.mainLoop().Post([&] { ++ran; });
  rt.Step();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.Contains("service answer broke"));
}

TEST(MainLoopQueue, ATaskPostedFromAnotherThreadRunsOnTheMainLoop) {
  engine::Runtime rt;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  std::thread worker([&] { rt.mainLoop().Post([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  rt.Step();
  EXPECT_EQ(ranOn, mainThread);
}

TEST(MainLoopQueue, PendingTasksAreDroppedWithTheRuntime) {
  int ran = 0;
  {
    engine::Runtime rt;
    rt.mainLoop().PostAfter(10, [&] { ++ran; });
  }
  EXPECT_EQ(ran, 0);
}

}  // namespace
