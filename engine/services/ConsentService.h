#pragma once
// The user-consent form service for advertising. It finds out whether the player must be asked (by
// region and by what was stored), shows its own form when needed, stores the answer and applies it to
// the ad networks itself; the game only waits for it to be done.
#include <string>
#include <vector>

#include "engine/services/ServiceTypes.h"

namespace engine::services {

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequest {
  // Debug settings (test builds only): pretend to be in a region, on listed test devices (each id 32
  // hexadecimal characters).
  bool debug = false;
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

class IConsentService {
public:
  virtual ~IConsentService() = default;
  // Forgets the stored consent information (test mode).
  virtual void Reset() = 0;
  // Updates the consent information; `done` carries an error or nothing.
  virtual void RequestInfoUpdate(const ConsentRequest& request, Completion done) = 0;
  // Loads and shows the form if one is required; `dismissed` runs when it was closed (or at once, on the
  // main loop, when none was needed), with an error or nothing.
  virtual void LoadAndShowFormIfRequired(Completion dismissed) = 0;
};

}  // namespace engine::services
