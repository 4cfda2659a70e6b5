#pragma once
// The developer's ad test panel: one button per ad call (a rewarded video with analytics logging and
// the no-ads VIP rule, an interstitial, both with the placement "Placement_Test"; the first app-open
// ad while none has been shown; showing and hiding the banner; with the local stand-ins, the internet
// switch). Each call's answer, and what followed (the reward paid, the interstitial closed, a failed
// show), is written in the lines of text under the buttons, newest first.
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Runtime;
class Text;
}

namespace idlefort {

class DemoAds : public engine::Cloneable<DemoAds> {
public:
  static constexpr const char* kPlacement = "Placement_Test";
  static constexpr size_t kLines = 6;

  // Builds the panel in the current scene (its own screen).
  static DemoAds& Build(engine::Runtime& rt);

  engine::Ref<engine::Text> answer;  // designer-set: the lines under the buttons

  void BtnRewarded();
  void BtnInterstitial();
  void BtnAppOpen();
  void BtnShowBanner();
  void BtnHideBanner();
  void BtnInternet();

  // Adds a line at the top.
  void Say(const std::string& line);
  const std::deque<std::string>& lines() const { return lines_; }
  int rewardsPaid() const { return rewardsPaid_; }

private:
  std::deque<std::string> lines_;
  int rewardsPaid_ = 0;
};

}  // namespace idlefort
