#pragma once
// Starts the ad-quality monitor (with the attribution identifier as the user, the test mode and the log
// level) and logs whether it started.
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdQualityService.h"

namespace idlefort {

class ISAdQuanlityController : public engine::Cloneable<ISAdQuanlityController> {
public:
  bool _isTestMode = false;
  engine::services::AdQualityLogLevel _isAdQualityLogLevel = engine::services::AdQualityLogLevel::Info;

  void Init(const std::string& appKey);
  bool started() const { return started_; }

private:
  bool started_ = false;
};

}  // namespace idlefort
