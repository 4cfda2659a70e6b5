#pragma once
// The consent step: ask the consent service to update its information, then to show its form if one
// is required. Whatever happens (no form, the player's answer, an error at either step) the step ends
// by raising InitSuccess once; errors are logged as "RequestConsent: " and the error's text. The
// consent service applies the player's choice to the ad networks itself.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace idlefort {

class RequestConsent : public engine::Cloneable<RequestConsent> {
public:
  // Designer-set: reset the stored consent and ask as a test device in the European Economic Area.
  bool IsDebugTest = false;

  // Raised once the step has ended.
  std::vector<std::function<void()>> InitSuccess;

  void InitInfo();
  bool ended() const { return ended_; }

private:
  void End();
  bool ended_ = false;
};

}  // namespace idlefort
