#pragma once
// What the service classes keep per run (the runtime owns it, so a test's fresh runtime starts clean),
// and their way to the outside services of the run.
#include <string>

#include "engine/services/OutsideServices.h"
#include "services/FireBaseRemoteConfig.h"

namespace idlefort {

struct ServicesRun {
  std::string firebaseId;
  bool remoteInitSuccess = false;
  bool remoteRequestSuccess = false;
  bool activationPending = false;  // fetched values are being activated
  ConfigRemote config;

  static ServicesRun& Get();
};

// The outside services of the current run.
const engine::services::ServiceSet& Outside();

}  // namespace idlefort
