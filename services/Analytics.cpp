/*
 * Turns ad impressions and named events into calls on the analytics and attribution services.
 * SendEvent reports an impression's revenue to attribution, then to analytics if that has started,
 * and for an interstitial also adds it to a running total kept in the preferences. ThresholdReport
 * sends that total as one event once it is large enough or enough days have passed, then starts
 * again from zero. Either service may be absent, and its sends are then skipped.
 */
#include "services/Analytics.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "core/KSPlayerPrefs.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/Reachability.h"
#include "services/FireBaseRemoteConfig.h"
#include "services/FirebaseManager.h"
#include "services/KestruneConfig.h"
#include "services/SDKKSManager.h"
#include "services/ServicesRun.h"

namespace idlefort {
namespace {

using engine::services::AnalyticsParam;

const std::map<std::string, std::string> kRevenueExtras{{"af_quantity", "1"}, {"a_quaxel", "1"}};

// Local civil date and time of the services' wall clock.
std::tm LocalNow() {
  // The services' clock comes first, so a time set there also drives the day count in
  // ThresholdReport. The system clock is the fallback.
  const engine::services::IWallClock* clock = Outside().clock;
  const double utc = clock ? clock->UtcNow()
                           : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Rounds down before the cast, which by itself would cut toward zero and move a time before 1970
  // up.
  const std::time_t t = static_cast<std::time_t>(std::floor(utc));
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

std::string FormatLocal(const std::tm& tm) {
  char buffer[96];
  // tm counts years from 1900 and months from 0, so tm_mon 0 is written as 01. StoredDay must be
  // able to read this form back.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buffer;
}

// The day count of a civil date, for differences in whole days.
std::optional<int> DayNumber(int year, int month, int day) {
  // Day numbers keep differences right across month and year ends: 31 January and 1 February are 1
  // apart. A date that does not exist, such as 30 February, gives nothing.
  const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                        std::chrono::day(static_cast<unsigned>(day))};
  if (!ymd.ok()) return std::nullopt;
  return static_cast<int>(std::chrono::sys_days(ymd).time_since_epoch().count());
}

// The date of a stored "YYYY-MM-DD HH:MM:SS"; nothing when it cannot be read.
std::optional<int> StoredDay(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  // The final %c catches trailing text: a well-formed value fills six fields, while one with
  // anything after the seconds fills seven and is refused.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return std::nullopt;
  return DayNumber(y, mo, d);
}

// The value is passed apart from the data because ThresholdReport sends the summed revenue, not
// that of the single impression.
std::vector<AnalyticsParam> ImpressionParams(const ImpressionData& data, std::string_view platform, double value) {
  return {{"ad_platform", std::string(platform)}, {"ad_source", data.NetworkName},
          {"ad_unit_name", data.AdUnitIdentifier}, {"currency", std::string("USD")},
          {"value", value}, {"placement", data.Placement},
          {"country_code", data.CountryCode}, {"ad_format", data.AdFormat}};
}

void LogParams(const std::string& name, const std::vector<AnalyticsParam>& params) {
  if (engine::services::IAnalytics* analytics = Outside().analytics) analytics->LogEvent(name, params);
}

void ThresholdReport(const ImpressionData& data, AdFormatAds format) {
  const std::string name = FormatName(format);
  const std::string revenueKey = "revenueAd" + name, timeKey = "time_login_check_rev" + name;
  // This impression is counted before the check, so it is part of the report it triggers.
  const float total = KSPlayerPrefs::GetFloat(revenueKey) + static_cast<float>(data.Revenue);
  const std::tm now = LocalNow();
  const int today = DayNumber(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday).value_or(0);
  const std::string stored = KSPlayerPrefs::GetString(timeKey, "");
  // With no stored date, today stands in and the difference is 0. A date that cannot be read
  // leaves this empty, which makes the report due at once.
  const std::optional<int> last = stored.empty() ? std::optional<int>(today) : StoredDay(stored);
  const int maxDays = FireBaseRemoteConfig::GetIntConfig(RemoteKeys::config_max_day_send_revenue,
                                                         RemoteKeys::config_max_day_send_revenue_default);
  const float minValue = FireBaseRemoteConfig::GetFloatConfig(RemoteKeys::min_value_revenue,
                                                              RemoteKeys::min_value_revenue_default);
  // Calendar days are compared, not spans of 24 hours: with maxDays 1, a report sent at 23:59
  // makes the next one due from 00:00, whatever the total. Before that, the total has to reach
  // minValue.
  const bool due = !last || today - *last >= maxDays || total >= minValue;
  if (!due) {
    // Only the total is stored here. The date stays that of the last report, so the days go on
    // counting from it.
    KSPlayerPrefs::SetFloat(revenueKey, total);
    return;
  }
  LogParams("Interstitial_threshold", ImpressionParams(data, KestruneConfig::ThresholdAdPlatform, total));
  Analytics::SendAttributionEvent("Interstitial_threshold", kRevenueExtras);
  KSPlayerPrefs::SetFloat(revenueKey, 0);
  KSPlayerPrefs::SetString(timeKey, FormatLocal(now));
}

}  // namespace

bool Analytics::IsLog() {
  // A missing root or manager reads as not started, so early calls are simply dropped.
  const SDKKSManager* root = SDKKSManager::Instance();
  const FirebaseManager* firebase = root ? root->FirebaseManager() : nullptr;
  return firebase && firebase->FirebaseInitialized();
}

void Analytics::LogEventByName(const std::string& name) {
  if (!IsLog()) return;
  if (engine::services::IAnalytics* analytics = Outside().analytics) analytics->LogEvent(name);
}

void Analytics::SendEvent(const ImpressionData& data, AdFormatAds format, const std::string&, const std::string&,
                          const std::string&) {
  if (engine::services::IAttribution* attribution = Outside().attribution) {
    engine::services::AdRevenue revenue;
    revenue.networkName = data.NetworkName;
    revenue.mediationNetwork = std::string(KestruneConfig::AttributionMediationCode);
    revenue.currency = "USD";
    revenue.amount = data.Revenue;
    revenue.extras = kRevenueExtras;
    attribution->LogAdRevenue(revenue);
  }
  if (IsLog()) {
    const auto params = ImpressionParams(data, KestruneConfig::AdPlatform, data.Revenue);
    LogParams("ad_impression_quaxel", params);
    LogParams("ad_impression", params);
  }
  if (format == AdFormatAds::interstitial) ThresholdReport(data, format);
}

void Analytics::SendAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values,
                                     bool onceOnly) {
  const std::string key = "af_" + name;
  if (onceOnly && KSPlayerPrefs::GetInt(key, 0) == 1) return;
  engine::services::IAttribution* attribution = Outside().attribution;
  if (!attribution) return;
  attribution->SendEvent(name, values);
  // Marked only after the event was handed over. When there is no service the function has already
  // returned, so a once-only event can still go out on a later call.
  if (onceOnly) KSPlayerPrefs::SetInt(key, 1);
}

}  // namespace idlefort
