#pragma once
// The presentation side of the executable: a window with the frame loop, or offscreen rendering for
// screenshots. Both add the render and input modules to the runtime (once; later calls reuse them);
// the caller builds the runtime and loads the first scene. Headless runs use neither.
//
// The frame loop: poll the window's events (pointer, back key, text, F11 for full screen, close,
// minimise and focus), step the runtime by the measured real time since the previous frame (at most
// 0.1 s, so a stall does not fast-forward the game), present, and hold the rate at 60 frames per
// second (vsync when the display offers it). Closing the window, or the game asking to quit, raises
// the application-pause notification first so behaviours can save.
#include <filesystem>
#include <string>

namespace engine {

class RenderModule;
class Runtime;

struct AppConfig {
  int windowWidth = 540;  // portrait; resizable, the 720 x 1280 canvas letterboxed inside
  int windowHeight = 960;
  std::string title = "idlefort";
  bool vsync = true;
  int frameRate = 60;     // the cap
  double maxDelta = 0.1;  // seconds: the longest step one frame may take
  int maxFrames = -1;     // stop after this many frames (-1: until the window closes)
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
};

}  // namespace engine
