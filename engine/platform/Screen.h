#pragma once
// The surface the game is drawn on: an SDL window (or an offscreen one) with its renderer, set up so
// the game always draws to the 720 x 1280 reference canvas, letterboxed into whatever the window's
// pixels are. Owns SDL's video subsystem for as long as it lives (nested screens are fine).
//
// Offscreen screens use SDL's "offscreen" video driver and the software renderer, which renders the
// same pixels on every machine; windowed screens take an accelerated renderer when there is one, and
// fall back to the offscreen driver (logged) when there is no display at all.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct ImageRgba;

enum class ScreenMode { Windowed, Offscreen };

struct ScreenConfig {
  ScreenMode mode = ScreenMode::Windowed;
  int width = 540;  // window pixels (offscreen: the output size)
  int height = 960;
  std::string title = "idlefort";
  bool resizable = true;
  bool vsync = true;  // windowed only; the frame loop caps the rate itself as well
};

class Screen {
public:
  static constexpr int kCanvasWidth = 720;
  static constexpr int kCanvasHeight = 1280;

  // nullptr (with an Error logged) when SDL cannot give a window and a renderer.
  static std::unique_ptr<Screen> Open(const ScreenConfig& config);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  ScreenMode mode() const { return mode_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  SDL_Window* sdlWindow() const { return window_; }
  bool softwareRenderer() const { return software_; }

  // Output pixels per canvas unit (1 for a 720 x 1280 output; 0.75 for the default 540 x 960 window).
  float OutputScale() const;
  // Window coordinates (pixels from the top left, as SDL reports the mouse) to canvas units (from the
  // bottom left, y up). Points in the letterbox bars map outside 0..720 / 0..1280.
  Vec2 WindowToCanvas(float windowX, float windowY) const;

  // Clears the whole output (the letterbox bars) to black.
  void Clear();
  void Present();
  // The pixels drawn so far this frame (call before Present). Row-major from the top, 0xAARRGGBB.
  bool ReadPixels(ImageRgba& out) const;
  bool SavePng(const std::filesystem::path& file) const;

  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }

private:
  Screen() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  ScreenMode mode_ = ScreenMode::Windowed;
  bool software_ = false;
  bool fullscreen_ = false;
  bool presented_ = false;
};

}  // namespace engine
