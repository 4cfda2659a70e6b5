#pragma once
// Analytics start-up: ask the analytics service whether it can run, wait for the answer (1 s steps,
// at most 5, on real time), then start it: collection on, the remote-configuration fetch, and, a
// second later, the analytics instance identifier. Every failure is logged and the game keeps its
// defaults.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace idlefort {

enum class VerifyFirebase { Verifying = 0, Done = 1, Error = 2 };

class FirebaseManager : public engine::Cloneable<FirebaseManager> {
public:
  static constexpr int kVerifyLooks = 5;
  static constexpr int kRemoteLooks = 21;

  // The analytics instance identifier, once known (per run).
  static std::string FirebaseID();

  std::function<void()> OnInitSuccess;
  bool _firebaseInitialized = false;
  VerifyFirebase firebaseReady = VerifyFirebase::Verifying;

  void InitInfo();
  bool FirebaseInitialized() const { return _firebaseInitialized; }
  // Waits for the remote fetch (1 s steps, up to 21 looks); when it has completed, tells the bus
  // ("EV_INIT_REMOTE_FIREBASE_SUCCESS") and reads the tuning values (ConfigRemote).
  void CheckInitRemoteConfigFirebase();
  void GetAnalyticsInstanceId();

private:
  engine::Routine StartRoutine_();
  engine::Routine RemoteRoutine();
  void Initialize();
};

}  // namespace idlefort
