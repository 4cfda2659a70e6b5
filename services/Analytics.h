#pragma once
// The game's reports: named analytics events, ad impressions turned into analytics and attribution
// events, and the interstitial revenue that is reported once it adds up (or a day has passed).
//
// Preference keys (plain preference store): "revenueAd" + format (float text: revenue not yet
// reported), "time_login_check_rev" + format (local date and time of the last report,
// "YYYY-MM-DD HH:MM:SS"), "af_" + event name (1: a once-only attribution event was sent).
#include <map>
#include <string>

#include "services/AdTypes.h"

namespace idlefort {

class Analytics {
public:
  // Analytics has started.
  static bool IsLog();
  // A named event without parameters, only when analytics has started.
  static void LogEventByName(const std::string& name);
  // One ad impression. The last three arguments are not used.
  static void SendEvent(const ImpressionData& data, AdFormatAds format, const std::string& attributionId,
                        const std::string& analyticsId, const std::string& packageId);
  // An attribution event; a once-only one is sent the first time only, ever.
  static void SendAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values,
                                   bool onceOnly = false);
};

}  // namespace idlefort
