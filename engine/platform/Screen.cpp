/*
 * Opens an SDL window with a renderer, maps between its pixels and the game's canvas, and reads
 * drawn frames back for screenshots. Open settles the video driver first, then makes the window,
 * then the renderer, falling back to software rendering when no accelerated one is available. A
 * frame runs from Clear through the game's drawing to Present, with ReadPixels or SavePng in
 * between. SDL failures are logged where they happen and reported by the return value.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/ImageRgba.h"

namespace engine {
namespace {

// A variable that is set but empty counts as unset.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;  // the caller chose; trust it
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Starts SDL's video subsystem (reference counted by SDL itself). Offscreen screens, and windowed ones
// with no display to open a window on, use the "offscreen" driver with the window surface kept out of
// OpenGL: without that every present costs milliseconds.
bool InitVideo(bool offscreen) {
  // SDL picks its video driver while the subsystem starts, so the hints have to be in place before
  // SDL_InitSubSystem.
  if (offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // sprites are scaled: filter them linearly
  // Makes Android's back button arrive as a key event instead of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(std::string("Screen: SDL video could not start: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Screen> Screen::Open(const ScreenConfig& config) {
  bool offscreen = config.mode == ScreenMode::Offscreen;
  if (!offscreen && !HasDisplay()) {
    LogInfo("Screen: no display found; rendering with the offscreen driver");
    offscreen = true;
  }
  if (!InitVideo(offscreen)) return nullptr;

  // The constructor is private, out of make_unique's reach. From here on an early return runs the
  // destructor, which releases whatever was created so far.
  std::unique_ptr<Screen> s(new Screen());
  s->mode_ = offscreen ? ScreenMode::Offscreen : ScreenMode::Windowed;
  const int w = config.width;
  const int h = config.height;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (offscreen) flags |= SDL_WINDOW_HIDDEN;
  else if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  s->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!s->window_) {
    LogError(std::string("Screen: no window: ") + SDL_GetError());
    return nullptr;  // the destructor releases the subsystem
  }
  if (!offscreen) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    s->renderer_ = SDL_CreateRenderer(s->window_, -1, rflags);
  }
  // Reached by offscreen screens, which never ask for an accelerated renderer, and by windows
  // whose accelerated one could not be made.
  if (!s->renderer_) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
    s->software_ = true;
  }
  if (!s->renderer_) {
    LogError(std::string("Screen: no renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  // So far software_ is set only on the fallback path; the name also catches a software renderer
  // returned by the first call.
  if (SDL_GetRendererInfo(s->renderer_, &info) == 0 && std::string(info.name) == "software") s->software_ = true;
  // Scales by the smaller of the two ratios and centres the canvas: a 1080 x 1280 output has
  // ratios 1.5 and 1, so it draws at scale 1 with 180-pixel bars left and right.
  SDL_RenderSetLogicalSize(s->renderer_, kCanvasWidth, kCanvasHeight);
  SDL_SetRenderDrawBlendMode(s->renderer_, SDL_BLENDMODE_BLEND);
  return s;
}

// The renderer goes before its window, and both before the video subsystem they depend on. Either
// may be null after a failed Open.
Screen::~Screen() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The logical size keeps both factors equal, so one is enough.
float Screen::OutputScale() const {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  return sy > 0 ? sy : 1.0f;
}

// SDL's logical y runs down from the top, so it is subtracted from the canvas height. With a 540 x
// 960 window and output, (270, 240) becomes logical (360, 320) and canvas (360, 960).
Vec2 Screen::WindowToCanvas(float windowX, float windowY) const {
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer_, static_cast<int>(windowX), static_cast<int>(windowY), &lx, &ly);
  return {lx, static_cast<float>(kCanvasHeight) - ly};
}

void Screen::Clear() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void Screen::Present() {
  SDL_RenderPresent(renderer_);
  if (!presented_) {
    presented_ = true;
    LogDebug("Screen: first frame presented");  // the start-up benchmark waits for this line
  }
}

bool Screen::ReadPixels(ImageRgba& out) const {
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  // The viewport is in canvas units, so the scale turns it into output pixels: 720 x 1280 at 0.75
  // gives 540 x 960. Adding 0.5 rounds, so a product just under a whole number loses no pixel. The
  // bars lie outside the viewport and are not read.
  const float scale = OutputScale();
  out.width = static_cast<int>(viewport.w * scale + 0.5f);
  out.height = static_cast<int>(viewport.h * scale + 0.5f);
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), out.width * 4) != 0) {
    LogError(std::string("Screen: reading pixels failed: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool Screen::SavePng(const std::filesystem::path& file) const {
  ImageRgba image;
  if (!ReadPixels(image)) return false;
  // The surface borrows image's pixels without copying them, so image has to outlive it;
  // SDL_FreeSurface leaves the buffer alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    LogError(std::string("Screen: no surface for the screenshot: ") + SDL_GetError());
    return false;
  }
  const int rc = IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    LogError("Screen: could not write " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

void Screen::SetFullscreen(bool on) {
  if (mode_ != ScreenMode::Windowed || on == fullscreen_) return;
  // fullscreen_ changes only when SDL succeeds, so a failed switch can be requested again.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
  else LogWarning(std::string("Screen: full screen switch failed: ") + SDL_GetError());
}

}  // namespace engine
