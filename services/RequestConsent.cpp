/*
 * Runs consent as a chain of two service callbacks, the second requested from inside the first. An
 * error, a null service or a finished form all lead to End, which lets only its first call
 * through. Each callback finds the component again through its handle and stops silently if it is
 * gone, so then InitSuccess is not raised.
 */
#include "services/RequestConsent.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/services/ConsentService.h"
#include "services/KestruneConfig.h"
#include "services/ServicesRun.h"

namespace idlefort {

void RequestConsent::InitInfo() {
  engine::services::IConsentService* consent = Outside().consent;
  if (!consent) {
    engine::LogError("RequestConsent: no consent service");
    End();
    return;
  }
  engine::services::ConsentRequest request;
  if (IsDebugTest) {
    consent->Reset();
    request.debug = true;
    request.geography = engine::services::DebugGeography::EEA;
    for (std::string_view id : KestruneConfig::ConsentTestDevices) request.testDeviceIds.emplace_back(id);
  }
  engine::Ref<RequestConsent> self(this);
  consent->RequestInfoUpdate(request, [self](const std::optional<engine::services::ServiceError>& error) {
    RequestConsent* me = self.Get();
    if (!me) return;
    if (error) {
      engine::LogError("RequestConsent: " + error->message);
      me->End();
      return;
    }
    engine::services::IConsentService* service = Outside().consent;
    if (!service) {
      me->End();
      return;
    }
    service->LoadAndShowFormIfRequired([self](const std::optional<engine::services::ServiceError>& formError) {
      RequestConsent* me = self.Get();
      if (!me) return;
      if (formError) engine::LogError("RequestConsent: " + formError->message);
      me->End();
    });
  });
}

void RequestConsent::End() {
  if (ended_) return;
  ended_ = true;
  // The loop runs over a copy, so a listener may change InitSuccess meanwhile. ended_ is already
  // true, so a listener that re-enters here returns at once.
  const auto listeners = InitSuccess;
  for (const auto& listener : listeners) {
    if (listener) listener();
  }
}

}  // namespace idlefort
