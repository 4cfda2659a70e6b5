#pragma once
// Scripted play: a player's session as a text file, one step a line, played through the real input
// path (injected pointer and key events) at 1/60 s frames, so a script plays exactly as a player's taps.
//
//   # a comment; blank lines are skipped
//   wait 2.5                  real seconds of frames
//   tap BtnPlay               the first shown, interactable widget of that object name (its centre)
//   tap 360 1100              a canvas point (720 x 1280, y up)
//   hold BtnAttack 1.5        press, keep it down for the seconds given, release (a name or "X Y")
//   key back                  the back key
//   expect-text "Wave 3"      some shown text contains it (else the run fails)
//   screenshot out/lobby.png  the frame as it is presented now (relative to the screenshot folder)
//   open quit                 opens a screen or dialog by its name (as --open does)
//   quit                      ends the run successfully
//
// A script that reaches its end without `quit` also ends successfully. A failing step ends the run with
// one message naming the script's line and what was missing. Nothing here needs a display: screenshots
// go through a callback the app supplies.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Runtime;

struct PlayStep {
  enum class Kind { Wait, Tap, Hold, Key, ExpectText, Screenshot, Open, Quit };
  Kind kind = Kind::Wait;
  int line = 0;          // 1-based line of the script
  std::string name;      // tap/hold by name; the key's name; the expected text; the file; the screen
  bool byName = false;   // tap/hold: `name` (else `point`)
  Vec2 point{};          // tap/hold at a canvas point
  double seconds = 0;    // wait, hold
};

struct PlayScript {
  std::string file;  // for messages
  std::vector<PlayStep> steps;

  // Parses a script; on a bad line returns nothing and sets `error` to "FILE:LINE: what is wrong".
  static std::optional<PlayScript> Parse(std::string_view text, std::string_view file, std::string& error);
  static std::optional<PlayScript> Load(const std::filesystem::path& file, std::string& error);
};

class PlayScriptRunner {
public:
  enum class Status { Running, Done, Failed };
  // Saves the presented frame to a file; false when it could not.
  using ScreenshotHook = std::function<bool(const std::filesystem::path&)>;
  // Opens a screen by name; false with `error` set when it cannot.
  using OpenHook = std::function<bool(Runtime& rt, const std::string& name, std::string& error)>;

  PlayScriptRunner(PlayScript script, std::filesystem::path screenshotDir, ScreenshotHook screenshot = nullptr);
  void SetScreenshotHook(ScreenshotHook screenshot) { screenshot_ = std::move(screenshot); }
  void SetOpenHook(OpenHook open) { open_ = std::move(open); }

  // Called once per frame, before the frame's Step (and after the previous frame was presented):
  // injects what the running step needs this frame, and starts the following steps as steps end.
  // Frames taken: wait S = S × 60 frames; tap = 2 (press, release); hold S = S × 60 + 1; key = 1 (the
  // frame that applies it); open = 1 (the frame the screen starts in). expect-text and screenshot take
  // none: they look at the frame presented last.
  // Running means "step a frame and call again"; Done and Failed are final.
  Status BeforeFrame(Runtime& rt);

  Status status() const { return status_; }
  const std::string& failure() const { return failure_; }  // "FILE:LINE: ..." once Failed
  int framesPlayed() const { return frames_; }

  static constexpr double kFrameSeconds = 1.0 / 60;

private:
  bool Fail(const PlayStep& step, const std::string& what);
  bool StartStep(Runtime& rt, const PlayStep& step);  // false when the step failed
  std::optional<Vec2> Resolve(Runtime& rt, const PlayStep& step);

  PlayScript script_;
  std::filesystem::path shotDir_;
  ScreenshotHook screenshot_;
  OpenHook open_;
  size_t next_ = 0;          // the step to start next
  int waitFrames_ = 0;       // frames the running step still needs
  bool releasePending_ = false;
  Vec2 releaseAt_{};
  int frames_ = 0;
  Status status_ = Status::Running;
  std::string failure_;
};

}  // namespace engine
