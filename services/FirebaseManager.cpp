/*
 * Runs the start of analytics as a chain of timed steps. InitInfo asks for the dependency check,
 * and StartRoutine_ polls firebaseReady until the answer is in. Initialize then starts the remote
 * fetch and turns collection on. FetchData calls back into CheckInitRemoteConfigFirebase through
 * the root, and RemoteRoutine waits there for the values before it announces them.
 */
#include "services/FirebaseManager.h"

#include <exception>

#include "core/EventName.h"
#include "core/KSEventManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "services/FireBaseRemoteConfig.h"
#include "services/ServicesRun.h"

namespace idlefort {

std::string FirebaseManager::FirebaseID() { return ServicesRun::Get().firebaseId; }

void FirebaseManager::InitInfo() {
  engine::services::IAnalytics* analytics = Outside().analytics;
  // Set before the check is requested, because an answer that comes at once would otherwise be
  // overwritten.
  firebaseReady = VerifyFirebase::Verifying;
  if (!analytics) {
    firebaseReady = VerifyFirebase::Error;
    engine::LogError("firebase Ready Error: no analytics service");
  } else {
    engine::Ref<FirebaseManager> self(this);
    try {
      analytics->CheckAndFixDependencies([self](bool available) {
        FirebaseManager* me = self.Get();
        if (!me) return;
        me->firebaseReady = available ? VerifyFirebase::Done : VerifyFirebase::Error;
        if (!available) engine::LogError("firebase Ready  Error");
      });
    } catch (const std::exception& e) {
      firebaseReady = VerifyFirebase::Error;
      engine::LogError(std::string("firebase Ready Error: ") + e.what());
    }
  }
  // Started on failure too: with Error already set, the routine skips its wait and ends.
  StartRoutine(StartRoutine_());
}

engine::Routine FirebaseManager::StartRoutine_() {
  // The state is tested before each wait, so an answer after 2.5 s is noticed at 3 s. After five
  // waits the start is given up, and a later answer no longer leads to Initialize.
  for (int look = 0; look < kVerifyLooks && firebaseReady == VerifyFirebase::Verifying; ++look) {
    co_await engine::WaitRealSeconds(1);
  }
  if (firebaseReady == VerifyFirebase::Verifying) {
    engine::LogError("Init Firebase Error");
    co_return;
  }
  if (firebaseReady != VerifyFirebase::Done) co_return;
  Initialize();
  co_await engine::WaitRealSeconds(1);
  if (_firebaseInitialized) GetAnalyticsInstanceId();
}

void FirebaseManager::Initialize() {
  try {
    // Set before OnInitSuccess so that its handler already sees the started state. An exception
    // takes it back, and StartRoutine_ then does not ask for the identifier.
    _firebaseInitialized = true;
    FireBaseRemoteConfig::FetchData();
    if (engine::services::IAnalytics* analytics = Outside().analytics) analytics->SetCollectionEnabled(true);
    if (OnInitSuccess) OnInitSuccess();
  } catch (const std::exception& e) {
    engine::LogError(std::string("Init Firebase Error: ") + e.what());
    _firebaseInitialized = false;
  }
}

void FirebaseManager::GetAnalyticsInstanceId() {
  engine::services::IAnalytics* analytics = Outside().analytics;
  if (!analytics) return;
  // The callback does not use this component. It writes to ServicesRun, so the identifier is kept
  // even if the component has gone.
  analytics->GetInstanceId([](const std::optional<std::string>& id, const std::optional<engine::services::ServiceError>& error) {
    if (error || !id) {
      engine::LogError("GetFirebaseID Error: " + (error ? error->message : std::string("no identifier")));
      return;
    }
    ServicesRun::Get().firebaseId = *id;
  });
}

void FirebaseManager::CheckInitRemoteConfigFirebase() { StartRoutine(RemoteRoutine()); }

engine::Routine FirebaseManager::RemoteRoutine() {
  for (int look = 0; look < kRemoteLooks; ++look) {
    co_await engine::WaitRealSeconds(1);
    // A completed fetch is not enough: until activation has ended, the getters could still read
    // the earlier values. If the looks run out, no event is sent and the tuning values stay as
    // they were.
    if (FireBaseRemoteConfig::IsRequestSuccess() && !ServicesRun::Get().activationPending) {
      // The values first, so the listeners of the event read them.
      ConfigRemote::GetConfig();
      KSEventManager::EmitEvent(EventName::EV_INIT_REMOTE_FIREBASE_SUCCESS);
      co_return;
    }
  }
}

}  // namespace idlefort
