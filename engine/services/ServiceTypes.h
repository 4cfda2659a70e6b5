#pragma once
// What every outside-service interface shares.
//
// The game reaches each outside service (consent, ad mediation, the ad network, ad quality, analytics,
// attribution, remote configuration, reachability, the wall clock) through one small interface in this
// folder. A phone build plugs a real SDK adapter behind each; desktop builds and tests use the local
// stand-ins (standin/), which a scenario file drives into every outcome.
//
// The callback rule, for every interface here: a callback is never called inside the call that asked
// for it. It arrives later on the main loop, through the runtime's MainLoopQueue (engine/core), whatever
// thread the service answered on. Adapters post there; game code may therefore change anything it likes
// inside a callback.
#include <functional>
#include <optional>
#include <string>

namespace engine::services {

// A service's failure: its own code and a readable message.
struct ServiceError {
  int code = 0;
  std::string message;
};

// Completion of a step that may fail: no error on success.
using Completion = std::function<void(const std::optional<ServiceError>& error)>;

// "2026-03-01T10:15:02.125Z" for Unix seconds (for logs and event files).
std::string IsoUtc(double unixSeconds);

enum class BannerSize { Standard };        // 320 x 50 art points
enum class BannerPosition { Bottom, Top };
enum class ScreenOrientation { Portrait, Landscape };

}  // namespace engine::services
