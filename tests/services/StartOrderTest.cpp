// The service root: its start order around the consent step, the one root per run, and the no-ads
// flags in the store.
#include "services/ServicesFixture.h"

#include "core/EventName.h"
#include "core/KSEventManager.h"
#include "core/KSPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace idlefort::test {
namespace {

const std::vector<std::string> kStarts = {"attribution.Init", "analytics.CheckDependencies", "consent.Update",
                                          "consent.LoadAndShowForm", "adnetwork.Initialize", "mediation.Init"};

TEST_F(ServicesTest, StartsAttributionAndAnalyticsBeforeConsentAndTheAdsAfterItWhateverItsOutcome) {
  struct Case {
    const char* consent;
    std::vector<std::string> order;
    bool logsError;
  };
  const std::vector<std::string> all = kStarts;
  // A failed update skips the form but the ads still start. If consent does not answer at all, the
  // sequence stops at consent.Update.
  const Case cases[] = {
      {R"({"outcome":"not_required"})", all, false},
      {R"({"outcome":"form","choice":"accept","choose_after":2})", all, false},
      {R"({"outcome":"form","choice":"reject"})", all, false},
      {R"({"outcome":"update_error"})",
       {"attribution.Init", "analytics.CheckDependencies", "consent.Update", "adnetwork.Initialize", "mediation.Init"},
       true},
      {R"({"outcome":"form_error","delay":1})", all, true},
      {R"({"outcome":"never"})", {"attribution.Init", "analytics.CheckDependencies", "consent.Update"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.consent);
    TearDown();
    SetUp();
    // Set up before the start, so that errors logged during the consent step are caught.
    engine::LogCapture log;
    Start(Parse(std::string(R"({"consent":)") + c.consent + "}"));
    // Long enough for the slowest row, where the form is answered after 2 s.
    Seconds(4);
    // JournalOf returns the matching prefix and not the whole entry, so only the order of the
    // calls is compared.
    EXPECT_EQ(JournalOf(kStarts), c.order);
    EXPECT_EQ(log.Contains("RequestConsent: stand-in"), c.logsError);
  }
}

TEST_F(ServicesTest, OnAFirstStartTheFlagsAreOffAndAdsWaitForTheConsentFormToClose) {
  // With choice "player" the form stays open until PressConsent answers it, so ten seconds of
  // waiting must not start the ads.
  Start(Parse(R"({"consent":{"outcome":"form","choice":"player"}})"));
  EXPECT_FALSE(root()._isNoAds);
  EXPECT_FALSE(root()._isNoAdsVip);
  Seconds(10);
  EXPECT_TRUE(standIns().ConsentFormOnScreen());
  EXPECT_EQ(standIns().CountOf("adnetwork.Initialize"), 0);
  EXPECT_EQ(standIns().CountOf("mediation.Init"), 0);
  ASSERT_TRUE(standIns().PressConsent(true));
  Frames(3);
  EXPECT_FALSE(standIns().ConsentFormOnScreen());
  EXPECT_EQ(JournalOf({"adnetwork.Initialize", "mediation.Init"}),
            (std::vector<std::string>{"adnetwork.Initialize", "mediation.Init"}));
}

TEST_F(ServicesTest, ASecondRootDestroysItselfAndTheFirstSurvivesSceneChanges) {
  Install({});
  rt().scenes().Register(0, "Lobby", [](engine::Runtime& r) {
    SDKKSManager::BuildRoot(r, {});  // a scene carrying its own root
    r.CreateObject("LobbyThing");
  });
  rt().scenes().Register(1, "Battle", [](engine::Runtime& r) { SDKKSManager::BuildRoot(r, {}); });
  rt().scenes().LoadNow(0);
  SDKKSManager* first = SDKKSManager::Instance();
  ASSERT_NE(first, nullptr);
  Frames(2);
  rt().scenes().LoadLevelAsync(1);
  // The load is carried out as frames pass; stepping lets the new scene's root appear and remove
  // itself.
  Frames(2);
  rt().scenes().LoadLevelAsync(0);
  Frames(2);
  EXPECT_EQ(SDKKSManager::Instance(), first);
  EXPECT_EQ(rt().FindAll<SDKKSManager>().size(), 1u);
  // Three scene loads each build a root, but the services are started once: the extras go before
  // they start anything.
  EXPECT_EQ(standIns().CountOf("attribution.Init"), 1);
  EXPECT_EQ(standIns().CountOf("consent.Update"), 1);
}

TEST_F(ServicesTest, NoAdsFlagsAreReadAtTheStartAndStoredWhenSet) {
  // Must be stored before the root starts, because that is when the flags are read.
  KSPlayerPrefs::SetBool("no_ads_vip", true);
  StartReady();
  EXPECT_TRUE(root().IsNoAdsVip());
  // Only the vip flag was stored, so vip alone also counts as no-ads.
  EXPECT_TRUE(root().IsNoAds());
  int heard = 0;
  ListenerToken token = KSEventManager::Listen(EventName::EV_PURCHASED_NOADS, [&] { ++heard; });
  root().SetNoAds(true);
  EXPECT_TRUE(KSPlayerPrefs::GetBool("no_ads", false));
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace idlefort::test
