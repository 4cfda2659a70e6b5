#pragma once
// The outside services of this run, one of each kind, behind their interfaces. The app installs a set at
// start (the local stand-ins with its --services scenario; a phone build its SDK adapters); tests
// install stand-ins with a scenario of their own. Game code asks OutsideServices::Of(runtime) and never
// learns which it has.
//
// The set lives for the run (it is a per-run object of the runtime). Installing a set replaces the
// previous one; objects already handed out by the previous set (ads, banner views) stay valid.
#include <memory>

namespace engine {
class Runtime;
}

namespace engine::services {

class IConsentService;
class IAdMediation;
class IAdNetwork;
class IAdQuality;
class IAnalytics;
class IAttribution;
class IRemoteConfig;
class IReachability;
class IWallClock;
class IReviewService;
class StandIns;

struct ServiceSet {
  IConsentService* consent = nullptr;
  IAdMediation* mediation = nullptr;
  IAdNetwork* adNetwork = nullptr;
  IAdQuality* adQuality = nullptr;
  IAnalytics* analytics = nullptr;
  IAttribution* attribution = nullptr;
  IRemoteConfig* remoteConfig = nullptr;
  IReachability* reachability = nullptr;
  IWallClock* clock = nullptr;
  IReviewService* review = nullptr;
  // Keeps the implementations alive.
  std::shared_ptr<void> owner;
  // Set when these are the local stand-ins (developer screens reach their switches through it).
  StandIns* standIns = nullptr;
};

class OutsideServices {
public:
  // The run's set. With none installed, the local stand-ins on the quiet default scenario (every
  // service answers at once and succeeds; nothing is drawn) are installed first.
  static const ServiceSet& Of(Runtime& rt);
  static void Install(Runtime& rt, ServiceSet set);
  static bool Installed(Runtime& rt);

  ServiceSet set;  // the per-run state
};

}  // namespace engine::services
