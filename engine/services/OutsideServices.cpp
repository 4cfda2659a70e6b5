/*
 * Keeps the run's service set in a per-run object, where a non-null owner marks it as installed.
 */
#include "engine/services/OutsideServices.h"

#include "engine/core/Runtime.h"
#include "engine/services/standin/StandIns.h"

namespace engine::services {

const ServiceSet& OutsideServices::Of(Runtime& rt) {
  OutsideServices& self = rt.Service<OutsideServices>();
  // Runs on the first call only, unless Install came earlier; later calls return the same set.
  if (!self.set.owner) self.set = StandIns::Create(rt, Scenario::Quiet());
  return self.set;
}

void OutsideServices::Install(Runtime& rt, ServiceSet set) { rt.Service<OutsideServices>().set = std::move(set); }

bool OutsideServices::Installed(Runtime& rt) { return static_cast<bool>(rt.Service<OutsideServices>().set.owner); }

}  // namespace engine::services
