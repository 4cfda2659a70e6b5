#pragma once
// The local stand-ins of every outside service, played from a scenario (Scenario.h). They behave as the
// real services do towards the game: answers come later, through the main-loop queue; ads load, fill,
// fail and close as the scenario says, on real time; analytics and attribution events are written as
// JSON lines to a file a designer can read.
//
// On screen they look like the real thing: a full-screen ad with its countdown and close button (above
// every screen, taking every press), a banner strip at the bottom, the consent form as a modal with
// Accept and Reject, the store's review sheet as a modal with one button. These are UI objects under
// one object that survives scene loads; headless runs
// have them too (nothing draws them), so tests can press their buttons.
//
// One driver behaviour advances them each frame (its Update): scripted times are checked there and the
// answers it produces reach the game in the next frame.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/OutsideServices.h"
#include "engine/services/standin/Scenario.h"

namespace engine {
class Runtime;
}

namespace engine::services {

struct StandInOptions {
  // Where analytics and attribution events are appended, one JSON object a line ("analytics.jsonl" in
  // the data folder for the game). Empty: they are kept in memory only.
  std::filesystem::path eventLog;
};

class StandInState;

class StandIns {
public:
  // Builds the stand-ins on the scenario, with their driver object in `rt`, and returns them as a set
  // ready for OutsideServices::Install.
  static ServiceSet Create(Runtime& rt, const Scenario& scenario, const StandInOptions& options = {});

  const Scenario& scenario() const;

  // --- switches while running
  void SetInternet(bool on);
  bool internet() const;
  // Moves the services' wall clock (seconds added to the system's UTC time).
  void AddClockOffset(double seconds);

  // --- the player, on the stand-ins' screens
  // Presses the close button of the full-screen ad on screen; false when there is none.
  bool PressClose();
  // Picks Accept or Reject on the consent form; false when it is not shown.
  bool PressConsent(bool accept);
  // Closes the store's review sheet as the player would; false when it is not shown.
  bool PressReviewDone();
  bool ReviewSheetOnScreen() const;
  bool AdOnScreen() const;
  bool ConsentFormOnScreen() const;
  bool BannerOnScreen() const;          // the mediation banner strip
  bool AdaptiveBannerOnScreen() const;  // the collapsible banner strip

  // --- what the game asked for, in order ("mediation.Init", "interstitial.Load", ...), and the event
  // lines written (the same text as in the file).
  const std::vector<std::string>& Journal() const;
  int CountOf(std::string_view call) const;
  const std::vector<std::string>& EventLines() const;

  explicit StandIns(std::shared_ptr<StandInState> state) : state_(std::move(state)) {}

private:
  std::shared_ptr<StandInState> state_;
};

}  // namespace engine::services
