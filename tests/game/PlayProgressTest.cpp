// Progress reports reach the listeners of the run's instance while their owners live.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/GameManager.h"
#include "game/PlayProgress.h"
#include "core/TestPrefStore.h"

namespace idlefort {
namespace {

class PlayProgressTest : public test::StoreTest {
protected:
  engine::Runtime rt{1};
};

TEST_F(PlayProgressTest, ListenersHearReportsUntilTheirOwnerGoes) {
  GameManager::Create(rt);
  rt.Step(1.0 / 60);
  const size_t stores = PlayProgress::Current().ListenerCount();  // the manager's own stores listen for the run
  engine::GameObject& screen = rt.CreateObject("Screen");
  std::vector<ProgressReport> heard;
  PlayProgress::Current().Listen(screen, [&](const ProgressReport& r) { heard.push_back(r); });

  PlayProgress::Tell(Progress::WavePassed, 1, 3);
  PlayProgress::Tell(Progress::EggsClaimed, 2);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].what, Progress::WavePassed);
  EXPECT_EQ(heard[0].zone, 3);
  EXPECT_EQ(heard[1].amount, 2);
  EXPECT_EQ(heard[1].zone, -1);

  rt.Destroy(screen);
  rt.Step(1.0 / 60);
  PlayProgress::Tell(Progress::Kill);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(PlayProgress::Current().ListenerCount(), stores);
}

}  // namespace
}  // namespace idlefort
