// What the game reports: one JSON line per event in analytics.jsonl, impressions turned into
// analytics and attribution events, and the interstitial revenue threshold.
#include "services/ServicesFixture.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "core/KSPlayerPrefs.h"
#include "services/Analytics.h"
#include "services/ServicesRun.h"
#include "engine/services/Reachability.h"

namespace idlefort::test {
namespace {

using Json = nlohmann::json;

// Sends plain events and ad impressions through Analytics, then checks what reached the event file
// and the stored preferences. Each test starts the services with mediation set never to
// initialise, so the impressions are the ones built here. FileLines gives the raw lines and Events
// picks out one event by name, in file order. The revenue tests also depend on two stored values,
// the running total and the date of the last report, which decide whether an impression triggers a
// report.
ImpressionData Impression(double revenue) {
  ImpressionData d;
  d.CountryCode = "VN";
  d.NetworkName = "net";
  d.AdUnitIdentifier = "interstitial";
  d.Placement = "Inter_Wave10EndGame";
  d.Revenue = revenue;
  d.AdFormat = "Interstitial";
  return d;
}

// The file's lines as JSON, only those of the given event.
std::vector<Json> Events(const std::vector<std::string>& lines, const std::string& event) {
  // Every line is parsed, not just the matching ones, so a malformed line throws and fails the
  // test whichever event was asked for.
  std::vector<Json> out;
  for (const auto& l : lines) {
    Json j = Json::parse(l);
    if (j["event"] == event) out.push_back(j);
  }
  return out;
}

// Formats a UTC time in seconds as local time, such as "2024-03-05 07:08:09". tm counts years from
// 1900 and months from 0, hence the two additions.
std::string LocalDate(double utc) {
  std::time_t t = static_cast<std::time_t>(utc);
  std::tm tm{};
  localtime_r(&t, &tm);
  char b[64];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return b;
}

TEST_F(ServicesTest, EveryEventIsOneJsonLineOfTheFile) {
  Start(Parse(R"({"mediation":{"init":"never"}})"));
  // This early event is dropped, not queued: the same name is logged again once analytics has
  // started and appears only once in the final list.
  Analytics::LogEventByName("lv_td_1_0");
  EXPECT_TRUE(FileLines().empty()) << "logged before analytics started";
  Seconds(3);
  ASSERT_TRUE(Analytics::IsLog());
  Analytics::LogEventByName("lv_td_1_0");
  Analytics::LogEventByName("lv_td_2_14");
  ImpressionData banner = Impression(0.002);
  banner.AdUnitIdentifier = "banner";
  Analytics::SendEvent(banner, AdFormatAds::banner, "", "", "");
  Analytics::SendAttributionEvent("first_battle", {{"zone", "1"}}, true);
  // The repeat adds no line. With true as the last argument the event is written once, so the six
  // lines are two level events, three from the banner impression and one first_battle.
  Analytics::SendAttributionEvent("first_battle", {{"zone", "1"}}, true);

  const auto lines = FileLines();
  ASSERT_EQ(lines.size(), 6u);
  std::vector<std::string> names;
  for (const auto& l : lines) {
    const Json j = Json::parse(l);
    names.push_back(j["service"].get<std::string>() + ":" + j["event"].get<std::string>());
    EXPECT_TRUE(j.contains("time") && j.contains("params")) << l;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"analytics:lv_td_1_0", "analytics:lv_td_2_14", "attribution:ad_revenue",
                                             "analytics:ad_impression_quaxel", "analytics:ad_impression",
                                             "attribution:first_battle"}));
  // Events compares the whole name, so the longer ad_impression_quaxel line is not picked up here.
  const Json impression = Events(lines, "ad_impression").at(0)["params"];
  EXPECT_EQ(impression["ad_source"], "net");
  EXPECT_EQ(impression["ad_unit_name"], "banner");
  EXPECT_EQ(impression["currency"], "USD");
  EXPECT_DOUBLE_EQ(impression["value"].get<double>(), 0.002);
  // Only the ad unit was changed to banner, so the format still reads as Impression filled it in:
  // it comes from the impression's data, not from the AdFormatAds argument.
  EXPECT_EQ(impression["ad_format"], "Interstitial");
}

TEST_F(ServicesTest, InterstitialRevenueIsReportedOnceItAddsUpToTheMinimum) {
  StartReady(Parse(R"({"mediation":{"init":"never"}})"));
  // The running totals are 0.3, 0.7 and 1.1. Only the third reaches the minimum, and the report
  // carries the whole sum rather than the last 0.4.
  for (double r : {0.3, 0.4, 0.4}) Analytics::SendEvent(Impression(r), AdFormatAds::interstitial, "", "", "");
  auto reports = Events(FileLines(), "Interstitial_threshold");
  ASSERT_EQ(reports.size(), 2u) << "one analytics and one attribution report";
  EXPECT_EQ(reports[0]["service"], "analytics");
  EXPECT_NEAR(reports[0]["params"]["value"].get<double>(), 1.1, 1e-5);
  EXPECT_EQ(reports[1]["service"], "attribution");
  // Reporting empties the stored total, so the next 0.3 starts a new sum and stays unreported.
  EXPECT_FLOAT_EQ(KSPlayerPrefs::GetFloat("revenueAdinterstitial"), 0);
  Analytics::SendEvent(Impression(0.3), AdFormatAds::interstitial, "", "", "");
  EXPECT_EQ(Events(FileLines(), "Interstitial_threshold").size(), 2u);
  EXPECT_FLOAT_EQ(KSPlayerPrefs::GetFloat("revenueAdinterstitial"), 0.3f);
}

TEST_F(ServicesTest, ASmallRevenueIsReportedAtOnceWhenTheLastReportIsADayOld) {
  struct Case {
    const char* name;
    double daysAgo;  // of the stored last report; < 0: an unreadable text
    bool reported;
  };
  for (const Case& c : {Case{"same day", 0, false}, Case{"the day before", 1, true}, Case{"unreadable", -1, true}}) {
    SCOPED_TRACE(c.name);
    // Each case needs fresh services, or the previous case's file lines and stored revenue would
    // count towards this one. The framework has already run SetUp and will run TearDown at the
    // end, so tearing down first keeps the pairs balanced.
    TearDown();
    SetUp();
    StartReady(Parse(R"({"mediation":{"init":"never"}})"));
    const double now = Outside().clock->UtcNow();
    // The date is counted back from the fixture's clock and has to be stored before the impression
    // is sent. The two adjacent literals join into one key.
    KSPlayerPrefs::SetString("time_login_check_rev" "interstitial", c.daysAgo < 0 ? "yesterday" : LocalDate(now - c.daysAgo * 86400));
    Analytics::SendEvent(Impression(0.01), AdFormatAds::interstitial, "", "", "");
    // A revenue of 0.01 is far below the minimum, so only the stored date can cause a report; 2 is
    // one analytics line and one attribution line.
    EXPECT_EQ(Events(FileLines(), "Interstitial_threshold").size(), c.reported ? 2u : 0u);
  }
}

}  // namespace
}  // namespace idlefort::test
