// The lobby's loading overlay on a manual real-time clock: the first load with and without an app-open
// ad, and a later load.
#include "services/ServicesFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "game/LoadingController.h"
#include "game/UIFakeLoading.h"

namespace idlefort::test {
namespace {

class LoadingOverlayTest : public ServicesTest {
protected:
  // Starts the services on `scenario` and the overlay at once; returns the real seconds until the
  // overlay hid itself (or -1 after 20 s).
  double TimeToClose(const std::string& scenario, bool firstLoad) {
    TearDown();
    SetUp();
    GameManager& gm = GameManager::Create(rt());
    gm.isFirstLoading = firstLoad;
    Start(Parse(scenario));
    overlay = &LoadingController::Create(engine::ui::CreateCanvas(rt(), "Canvas"));
    const double start = rt().clock().realTime();
    for (int i = 0; i < 20 * 60; ++i) {
      rt().Step(1.0 / 60);
      if (!overlay->gameObject().activeSelf()) return rt().clock().realTime() - start;
    }
    return -1;
  }
  LoadingController* overlay = nullptr;
};

TEST_F(LoadingOverlayTest, FirstAndLaterLoads) {
  struct Case {
    const char* name;
    const char* scenario;
    bool firstLoad;
    double from, to;       // when the overlay closes, real seconds
    bool firstLoadingAfter;
  };
  const Case cases[] = {
      {"first load, no app-open ad: 7 looks, 0.5 s, then the 0.5 s fill", R"({"app_open":{"load":"error"}})", true,
       7.95, 8.1, false},
      {"first load, an ad ready at the second look: shown, 0.5 s, fill", R"({"app_open":{"load_delay":1.5}})", true,
       2.95, 3.1, false},
      {"a later load: three frames, then 1.5 s", R"({"app_open":{"load":"error"}})", false, 1.5, 1.58, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double closed = TimeToClose(c.scenario, c.firstLoad);
    EXPECT_GE(closed, c.from);
    EXPECT_LE(closed, c.to);
    EXPECT_FLOAT_EQ(overlay->value(), 1);
    EXPECT_EQ(overlay->_textPercent->text, "100%");
    EXPECT_EQ(GameManager::Instance()->isFirstLoading, c.firstLoadingAfter);
  }
}

TEST_F(LoadingOverlayTest, TheBarCountsUpOnRealTimeWhileTheGameIsPaused) {
  GameManager::Create(rt());
  Start(Parse(R"({"app_open":{"load":"error"}})"));
  rt().SetTimeScale(0);
  overlay = &LoadingController::Create(engine::ui::CreateCanvas(rt(), "Canvas"));
  Seconds(3.5);
  EXPECT_NEAR(overlay->value(), 0.9f * 3.5f / 7, 0.02f);  // linear, 0 to 0.9 over 7 s
  EXPECT_EQ(overlay->_textPercent->text, std::to_string(static_cast<int>(overlay->value() * 100)) + "%");
  EXPECT_TRUE(overlay->gameObject().activeSelf());
}

TEST_F(LoadingOverlayTest, TheServiceOverlayRunsItsStartAndEndActionsOnce) {
  GameManager::Create(rt());
  Start(Parse(R"({"app_open":{"load":"error"}})"));
  UIFakeLoading& fake = UIFakeLoading::Create(engine::ui::CreateCanvas(rt(), "Canvas"));
  fake.SetTime(2);
  int started = 0, ended = 0;
  fake.Show([&] { ++started; }, [&] { ++ended; });
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(fake.gameObject().activeSelf());
  Seconds(1);
  EXPECT_NEAR(fake.fill(), 0.45f, 0.02f);  // 0 to 0.9 over 2 s
  Seconds(1.9);                              // 2 looks, 0.5 s, not yet filled
  EXPECT_TRUE(fake.gameObject().activeSelf());
  Seconds(0.3);
  EXPECT_FALSE(fake.gameObject().activeSelf());
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(fake.fill(), 0);  // hidden: empty, animations stopped

  fake.ShowNotHide();
  fake.Hide();
  Seconds(2.1);
  EXPECT_FALSE(fake.gameObject().activeSelf());
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace idlefort::test
