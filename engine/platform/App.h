#pragma once
// The presentation side of the executable: a window with the frame loop, or offscreen rendering for
// screenshots. Both add the render and input modules to the runtime (once; later calls reuse them);
// the caller builds the runtime and loads the first scene. Headless runs use neither.
//
// The frame loop, once per presented frame: poll the window's events (pointer, back key, text, F11 for
// full screen, close, minimise and focus) into the input queue; measure the real time since the
// previous frame and let a FrameStepper run the game frames it makes, each a fixed 1/60 s step with
// the draw pass skipped (at most maxStepsPerFrame, the rest of a stall dropped); draw once; present;
// and hold the rate at frameRate (vsync when the display offers it). The game thus sees the same
// 1/60 s frames as the headless runs, whatever the display's rate. Closing the window, or the game
// asking to quit, raises the application-pause notification first so behaviours can save.
#include <filesystem>
#include <string>

#include "engine/platform/FrameStepper.h"

namespace engine {

class PlayScriptRunner;
class RenderModule;
class Runtime;

struct AppConfig {
  int windowWidth = 540;  // portrait; resizable, the 720 x 1280 canvas letterboxed inside
  int windowHeight = 960;
  std::string title = "idlefort";
  bool vsync = true;
  int frameRate = 60;  // the cap on presented frames per second (0: none)
  int maxStepsPerFrame = FrameStepper::kDefaultMaxStepsPerFrame;  // game frames one presented frame may run
  int maxFrames = -1;  // stop after this many presented frames (-1: until the window closes)
};

class App {
public:
  // Runs until the window closes, the game quits or maxFrames pass. 0 on a clean exit, 1 when no
  // window (nor offscreen surface) could be opened.
  static int Run(Runtime& rt, const AppConfig& config);
  // Renders `frames` frames of 1/60 s offscreen at 720 x 1280 with the software renderer and writes
  // the last as a PNG (through the runtime's render module if it already has one). False (logged) when
  // rendering or writing fails.
  static bool Screenshot(Runtime& rt, int frames, const std::filesystem::path& file);
  // Plays a script frame by frame (1/60 s each, drawn and presented), in a window paced at 60 frames a
  // second or offscreen as fast as it goes. The script's screenshots are of the frame as it stands.
  // Returns the runner's final status (Failed, with its message, when no screen could be opened).
  static int Play(Runtime& rt, PlayScriptRunner& runner, bool windowed);
};

}  // namespace engine
