// Remote values: defaults until a fetch has completed, fetched text parsed with fall-backs, and the
// "remote ready" event.
#include "services/ServicesFixture.h"

#include "core/EventName.h"
#include "core/KSEventManager.h"
#include "engine/core/Log.h"
#include "services/FireBaseRemoteConfig.h"

namespace idlefort::test {
namespace {

// Feeds scripted remote values through a delayed, failed or blocked fetch and reads them back
// through the typed getters and ConfigRemote. The fixture counts the "remote ready" event, which
// only a completed fetch may raise, so the count tells fetched values from defaults. The listener
// belongs to the current run, so it is added after the start and dropped before the base class
// tears the run down.
class RemoteConfigTest : public ServicesTest {
protected:
  void TearDown() override {
    listening.Reset();  // on the bus of the run it was added to
    ServicesTest::TearDown();
  }
  // Starts with the remote section and counts the "remote ready" events.
  void StartWith(const std::string& remote) {
    Start(Parse(R"({"remote_config":)" + remote + "}"));
    // Added before the first frame is stepped, so an event raised while the frames pass is
    // counted.
    listening = KSEventManager::Listen(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS, [this] { ++ready; });
  }
  // SetUp does not clear this, so a test that runs several rows must zero it for each one.
  int ready = 0;
  ListenerToken listening;
};

TEST_F(RemoteConfigTest, WithoutAFetchedValueEveryKeyReadsItsDefault) {
  struct Case {
    const char* name;
    const char* remote;
    const char* log;
  };
  // Each row scripts the value 3 against a default of 15, so a value leaking out of an unfinished
  // fetch would show. An empty log text means that no message is checked.
  const Case cases[] = {
      {"offline", R"({"fetch":"offline","values":{"time_wait_ads":"3"}})", "Fetch failed for unknown reason"},
      {"throttled", R"({"fetch":"throttled","values":{"time_wait_ads":"3"}})", "Fetch throttled until "},
      {"cancelled", R"({"fetch":"cancelled","values":{"time_wait_ads":"3"}})", "Fetch canceled."},
      {"never answers", R"({"fetch":"pending","values":{"time_wait_ads":"3"}})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once before the body, so each row first closes that run
    // and then opens its own.
    TearDown();
    SetUp();
    ready = 0;
    engine::LogCapture log;
    StartWith(c.remote);
    Seconds(30);
    // This tells that the service started, not that a fetch worked: it is true here even though no
    // fetch completes.
    EXPECT_TRUE(FireBaseRemoteConfig::IsInitSuccess());
    EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("time_wait_ads", 15), 15);
    EXPECT_EQ(FireBaseRemoteConfig::GetStringConfig("td_time_event", RemoteKeys::td_time_event_default),
              RemoteKeys::td_time_event_default);
    EXPECT_FLOAT_EQ(ConfigRemote::Get().Time_Show_Inter, 300);
    EXPECT_EQ(ready, 0) << "no ready event without a completed fetch";
    if (*c.log) {
      EXPECT_TRUE(log.Contains(c.log)) << log.Text();
    }
  }
}

TEST_F(RemoteConfigTest, FetchedValuesAreReadAndAnnouncedOnce) {
  StartWith(R"({"delay":4,"values":{"time_post_inter":"120","Level_show_inter":"5","caping_time_speed":"90.5",
                "time_wait_ads":"7","acitve_adquanlity":"true","td_time_event":"{\"IsOn\":false}"}})");
  // The fetch takes 4 s from when it is made, which is some frames after the start, so it has not
  // answered yet at this point.
  Seconds(4);
  EXPECT_EQ(ready, 0) << "announced before the delayed fetch answered";
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("time_wait_ads", 15), 15);
  Seconds(4);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("time_wait_ads", 15), 7);
  EXPECT_EQ(FireBaseRemoteConfig::GetStringConfig("td_time_event", ""), "{\"IsOn\":false}");
  EXPECT_FLOAT_EQ(ConfigRemote::Get().Time_Show_Inter, 120);
  EXPECT_FLOAT_EQ(ConfigRemote::Get().Level_Show_Inter, 5);
  EXPECT_FLOAT_EQ(ConfigRemote::Get().caping_time_speed, 90.5f);
  EXPECT_EQ(standIns().CountOf("adquality.Initialize"), 1) << "the ad-quality switch was on";
  // A further half minute shows that the event is not raised again.
  Seconds(30);
  EXPECT_EQ(ready, 1);
}

TEST_F(RemoteConfigTest, AValueThatDoesNotParseFallsBackToItsDefault) {
  // A number must parse as a whole: "1,5" gives the default 3 and not 1, and "15.5" read as an
  // integer gives 9 and not 15. Spaces around " 2.25 " are accepted, and "TRUE" and "1" both count
  // as true.
  StartWith(R"({"values":{"f_comma":"1,5","f_word":"fast","f_ok":" 2.25 ","i_fraction":"15.5","i_word":"ten",
                "i_ok":"42","b_word":"maybe","b_ok":"TRUE","b_one":"1","empty":""}})");
  Seconds(5);
  // Without a completed fetch the fall-back checks below would pass for the wrong reason, so the
  // test stops here.
  ASSERT_TRUE(FireBaseRemoteConfig::IsRequestSuccess());
  EXPECT_FLOAT_EQ(FireBaseRemoteConfig::GetFloatConfig("f_comma", 3), 3);
  EXPECT_FLOAT_EQ(FireBaseRemoteConfig::GetFloatConfig("f_word", 3), 3);
  EXPECT_FLOAT_EQ(FireBaseRemoteConfig::GetFloatConfig("f_ok", 3), 2.25f);
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("i_fraction", 9), 9);
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("i_word", 9), 9);
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("i_ok", 9), 42);
  EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("empty", 9), 9);
  EXPECT_FALSE(FireBaseRemoteConfig::GetBoolConfig("b_word", false));
  EXPECT_TRUE(FireBaseRemoteConfig::GetBoolConfig("b_ok", false));
  EXPECT_TRUE(FireBaseRemoteConfig::GetBoolConfig("b_one", false));
  EXPECT_EQ(FireBaseRemoteConfig::GetStringConfig("missing", "dflt"), "dflt");
}

TEST_F(RemoteConfigTest, WhenAnalyticsCannotStartNoFetchIsMadeAndDefaultsStay) {
  // The dependency check reports failure, throws, or does not answer; in each case the fetch that
  // depends on it must not be made.
  for (const char* deps : {"unavailable", "throw", "never"}) {
    SCOPED_TRACE(deps);
    TearDown();
    SetUp();
    engine::LogCapture log;
    Start(Parse(std::string(R"({"analytics":{"dependencies":")") + deps + R"("},"remote_config":{"values":{"time_wait_ads":"3"}}})"));
    Seconds(10);
    // Unlike after a failed fetch, the flag stays false, because the service itself was not
    // started.
    EXPECT_FALSE(FireBaseRemoteConfig::IsInitSuccess());
    EXPECT_EQ(standIns().CountOf("remote.Fetch"), 0);
    EXPECT_EQ(FireBaseRemoteConfig::GetIntConfig("time_wait_ads", 15), 15);
    EXPECT_TRUE(log.Contains("firebase Ready") || log.Contains("Init Firebase Error")) << log.Text();
  }
}

}  // namespace
}  // namespace idlefort::test
