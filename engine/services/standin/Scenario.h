#pragma once
// What the local stand-ins do: a scenario, read from a JSON file (`--services FILE`) or built in code by
// tests. Every field has a default, and the default scenario makes every service answer at once (in the
// next frame) and succeed, so the game plays without ads getting in the way. Times are real seconds.
// The file format is described in docs/services.md.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::services {

// One show of a full-screen ad (rewarded video, interstitial or app-open ad).
struct ScriptedAd {
  enum class Reward { AtEnd, AfterClose, None };
  enum class Close { AtEnd, At, ByPlayer };

  double delay = 0;      // from the show to its "opened" answer
  bool showFails = false;  // "show failed" instead of opening
  double length = 0;     // the ad's countdown; 0 shows nothing on screen
  Close close = Close::AtEnd;
  double closeAt = 0;    // Close::At: seconds after opening at which the player closes it
  // Rewarded videos: "rewarded" (with "ended") when the countdown ends, if still open; or `rewardDelay`
  // seconds after the close; or never.
  Reward reward = Reward::AtEnd;
  double rewardDelay = 0;
  bool duplicateClose = false;  // the service reports "closed" twice (the second 0.1 s later)
};

// Per-call variants: call i (from 0) uses calls[i]; calls past the list use the section's own values.
template <class T>
struct PerCall {
  T base;
  std::vector<T> calls;
  const T& ForCall(size_t index) const { return index < calls.size() ? calls[index] : base; }
};

struct ConsentScenario {
  enum class Outcome { NotRequired, Form, UpdateError, FormError, Never };
  enum class Choice { Accept, Reject, Player };
  Outcome outcome = Outcome::NotRequired;
  Choice choice = Choice::Accept;
  double delay = 0;        // before each answer
  double chooseAfter = 0;  // the scripted player's time on the form
};

struct MediationScenario {
  bool initCompletes = true;
  double delay = 0;
};

struct RewardedScenario {
  bool ready = true;
  PerCall<ScriptedAd> shows;
};

struct InterstitialScenario {
  bool ready = true;      // false: loads never fill (not ready, no answer)
  int loadFailures = 0;   // the first N loads fail
  double loadDelay = 0;
  PerCall<ScriptedAd> shows;
};

struct BannerScenario {
  int loadFailures = 0;
  double loadDelay = 0;
  bool strip = true;  // draw the strip while the banner shows (off: it shows without taking room)
};

struct AppOpenScenario {
  struct Load {
    bool fails = false;
    double delay = 0;
  };
  bool initCompletes = true;  // the ad network's start
  PerCall<Load> loads;
  PerCall<ScriptedAd> shows;
};

struct AdQualityScenario {
  bool fails = false;
  std::string reason = "stand-in failure";
};

struct AnalyticsScenario {
  enum class Dependencies { Available, Unavailable, Throws, Never };
  Dependencies dependencies = Dependencies::Available;
  double delay = 0;
  std::string instanceId = "standin-analytics-0001";
  bool instanceIdFails = false;
};

struct AttributionScenario {
  std::string id = "standin-attribution-0001";
};

struct RemoteConfigScenario {
  enum class Fetch { Ok, Offline, Throttled, Cancelled, Pending };
  Fetch fetch = Fetch::Ok;
  double delay = 0;
  std::map<std::string, std::string> values;  // key -> text, as the back end holds them
  double throttledSeconds = 3600;
};

// A change at a real time since the stand-ins were installed.
template <class T>
struct Timed {
  double at = 0;
  T value{};
};

struct InternetScenario {
  bool on = true;
  std::vector<Timed<bool>> changes;
};

// The store's in-app review: the answer to a flow request, the outcome of a launch, and how long its
// sheet stays (closed by the scripted player after `sheetSeconds`, or by a press on its button).
struct ReviewScenario {
  enum class Request { Ok, Error, Never };
  Request request = Request::Ok;
  bool launchFails = false;
  double delay = 0;  // before each answer
  bool sheetByPlayer = false;
  double sheetSeconds = 0;
};

struct ClockScenario {
  double offsetSeconds = 0;             // added to the system's UTC time
  std::vector<Timed<double>> jumps;     // seconds added at a time
};

struct Scenario {
  ConsentScenario consent;
  MediationScenario mediation;
  RewardedScenario rewarded;
  InterstitialScenario interstitial;
  BannerScenario banner;
  BannerScenario adaptiveBanner;
  AppOpenScenario appOpen;
  AdQualityScenario adQuality;
  AnalyticsScenario analytics;
  AttributionScenario attribution;
  RemoteConfigScenario remoteConfig;
  InternetScenario internet;
  ClockScenario clock;
  ReviewScenario review;

  // What a run without a scenario file gets: the defaults, with the banner strips not drawn, so nothing
  // of the ads gets in the way of play.
  static Scenario Quiet();
  // Reads a scenario from JSON text; `source` names it in messages and `baseDir` is where a
  // "values_file" is looked up. On a problem returns nothing and sets `error` to one line naming the
  // source, the key path and what is wrong ("services.json: rewarded.length: needs seconds (>= 0)").
  static std::optional<Scenario> Parse(std::string_view json, std::string_view source,
                                       const std::filesystem::path& baseDir, std::string& error);
  static std::optional<Scenario> Load(const std::filesystem::path& file, std::string& error);
  // Reads a flat JSON object of key -> text (the remote values file). Numbers and booleans are taken
  // as their JSON text.
  static std::optional<std::map<std::string, std::string>> LoadValues(const std::filesystem::path& file,
                                                                      std::string& error);
};

}  // namespace engine::services
