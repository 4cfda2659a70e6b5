/*
 * Connects the runtime to SDL through three entry points: an interactive loop, a scripted playback
 * and an offscreen capture. Each gets its render module from the same helper and returns a failure
 * value when no screen can be opened. Window events go through one handler, which turns them into
 * injected input, pause and focus notifications, or a quit flag kept in a state local to the loop.
 * The interactive loop feeds measured time to a stepper, while the other two advance the game by
 * one fixed step per iteration. In all three, SDL events are taken off the queue before the game
 * is stepped.
 */
#include "engine/platform/App.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/platform/PlayScript.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderModule.h"

namespace engine {
namespace {

// The runtime's render module, created on `config` when there is none yet.
RenderModule* Presentation(Runtime& rt, const ScreenConfig& config) {
  // Added before the screen is tried, so the input module stays in the runtime even when opening
  // fails.
  if (!rt.GetModule<InputModule>()) rt.AddModule(std::make_unique<InputModule>());
  // An existing module wins and `config` is then ignored: a screenshot taken after a windowed run
  // draws through that window's screen.
  if (RenderModule* existing = rt.GetModule<RenderModule>()) return existing;
  auto screen = Screen::Open(config);
  if (!screen) return nullptr;
  auto module = std::make_unique<RenderModule>(std::move(screen));
  // Taken before the move, which leaves `module` empty; the runtime owns the object from then on.
  RenderModule* raw = module.get();
  rt.AddModule(std::move(module));
  return raw;
}

// Flips y to point up: on the 1280-high canvas, a logical y of 100 becomes 1180.
Vec2 ToCanvas(int logicalX, int logicalY) {
  // SDL reports pointer positions in the renderer's logical (canvas) pixels, y down.
  return {static_cast<float>(logicalX), static_cast<float>(Screen::kCanvasHeight - logicalY)};
}

// The last state reported to the runtime. It starts running and focused, so a focus-gained event
// for a newly opened window notifies nobody.
struct LoopState {
  bool quit = false;
  bool paused = false;
  bool focused = true;
};

// Notifies on changes only, since several SDL events can report the same transition; minimising
// and then entering the background gives one pause.
void SetPaused(Runtime& rt, LoopState& st, bool paused) {
  if (st.paused == paused) return;
  st.paused = paused;
  rt.NotifyApplicationPause(paused);
}

void SetFocused(Runtime& rt, LoopState& st, bool focused) {
  if (st.focused == focused) return;
  st.focused = focused;
  rt.NotifyApplicationFocus(focused);
}

void HandleEvent(const SDL_Event& e, Runtime& rt, Screen& screen, LoopState& st) {
  switch (e.type) {
    case SDL_QUIT:
      st.quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetFocused(rt, st, false);
      SetPaused(rt, st, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(rt, st, false);
      SetFocused(rt, st, true);
      break;
    case SDL_APP_LOWMEMORY:
      rt.NotifyLowMemory();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          SetFocused(rt, st, false);
          SetPaused(rt, st, true);
          break;
        // Lifts the pause only; focus comes back through its own event.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          SetPaused(rt, st, false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocused(rt, st, true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocused(rt, st, false);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      // Key repeats are dropped here, so holding the key goes back one level, not several.
      if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE) {
        if (!e.key.repeat) Input::InjectBack();
      } else if (e.key.keysym.sym == SDLK_F11) {
        if (!e.key.repeat) screen.SetFullscreen(!screen.fullscreen());
      } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
        // Repeats are let through, so a held key keeps deleting.
        Input::InjectKey(InputKey::Backspace);
      } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
        Input::InjectKey(InputKey::Enter);
      }
      break;
    case SDL_TEXTINPUT:
      Input::InjectText(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) Input::InjectPointer(PointerAction::Down, ToCanvas(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) Input::InjectPointer(PointerAction::Up, ToCanvas(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::InjectPointer(PointerAction::Move, ToCanvas(e.motion.x, e.motion.y));
      break;
    default:
      break;
  }
}

}  // namespace

int App::Run(Runtime& rt, const AppConfig& config) {
  ScreenConfig sc;
  sc.width = config.windowWidth;
  sc.height = config.windowHeight;
  sc.title = config.title;
  sc.vsync = config.vsync;
  RenderModule* render = Presentation(rt, sc);
  if (!render) return 1;
  Screen& screen = render->screen();
  SDL_StopTextInput();  // desktop SDL starts with text input on; only a focused field wants it

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // With no cap this is 0, and the elapsed time is never below it, so the loop never sleeps.
  const double minFrame = config.frameRate > 0 ? 1.0 / config.frameRate : 0;
  FrameStepper stepper(Clock::kFrameSeconds, config.maxStepsPerFrame);
  // The first presented frame counts as one step long, so the scene starts before it is first drawn.
  Uint64 last = SDL_GetPerformanceCounter() - static_cast<Uint64>(stepper.step() * frequency);
  LoopState st;
  // A limit of 0 runs no frame but still reaches the pause notification below.
  for (int frame = 0; config.maxFrames < 0 || frame < config.maxFrames; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, rt, screen, st);
    if (st.quit || rt.quitRequested()) break;

    // Compared with SDL's own state, so input is started or stopped only when the two differ.
    const bool wantsText = Input::WantsTextInput();
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
      if (wantsText) SDL_StartTextInput();
      else SDL_StopTextInput();
    }

    const Uint64 now = SDL_GetPerformanceCounter();
    // `last` takes the same reading, so time spent stepping, presenting and sleeping counts
    // towards the next frame.
    stepper.RunFrame(rt, static_cast<double>(now - last) / frequency);
    last = now;
    screen.Present();
    if (rt.quitRequested()) break;

    // Hold the cap when vsync does not (or runs faster than the cap).
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    // Rounded down to whole milliseconds: at 60 frames a second with 5 ms spent, 11.67 becomes a
    // request for 11.
    if (spent < minFrame) SDL_Delay(static_cast<Uint32>((minFrame - spent) * 1000.0));
  }
  // Sends nothing if the loop ended while already paused.
  SetPaused(rt, st, true);  // last chance to save before the process ends
  return 0;
}

int App::Play(Runtime& rt, PlayScriptRunner& runner, bool windowed) {
  ScreenConfig sc;
  if (!windowed) {
    sc.mode = ScreenMode::Offscreen;
    sc.width = Screen::kCanvasWidth;
    sc.height = Screen::kCanvasHeight;
  }
  RenderModule* render = Presentation(rt, sc);
  if (!render) return static_cast<int>(PlayScriptRunner::Status::Failed);
  Screen& screen = render->screen();
  // The hook holds references and stays with the runner after this returns, so the runtime and
  // screen must outlive any later use of it.
  runner.SetScreenshotHook([&rt, &screen](const std::filesystem::path& file) {
    rt.Draw();  // the frame as it stands, drawn again into the back buffer
    return screen.SavePng(file);
  });
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  LoopState st;
  while (runner.BeforeFrame(rt) == PlayScriptRunner::Status::Running) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    if (windowed) {
      while (SDL_PollEvent(&e)) HandleEvent(e, rt, screen, st);  // the script's input, not the viewer's
      if (st.quit) break;
    } else {
      // Pumping keeps the window system served, and flushing stops unread events from piling up.
      SDL_PumpEvents();
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    if (windowed) {
      rt.Step(Clock::kFrameSeconds);
      screen.Present();
    } else {
      // Offscreen nothing is looked at between screenshots, and drawing changes nothing: the frames
      // skip it, and the screenshot hook draws the frame it saves.
      rt.Step(Clock::kFrameSeconds, DrawPass::Skip);
    }
    if (rt.quitRequested()) break;
    if (windowed) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
      if (spent < Clock::kFrameSeconds) SDL_Delay(static_cast<Uint32>((Clock::kFrameSeconds - spent) * 1000.0));
    }
  }
  return static_cast<int>(runner.status());
}

bool App::Screenshot(Runtime& rt, int frames, const std::filesystem::path& file) {
  ScreenConfig sc;
  sc.mode = ScreenMode::Offscreen;
  sc.width = Screen::kCanvasWidth;
  sc.height = Screen::kCanvasHeight;
  RenderModule* render = Presentation(rt, sc);
  if (!render) return false;
  Screen& screen = render->screen();
  // Zero or negative counts still render one frame, so there is something to save.
  frames = std::max(1, frames);
  for (int i = 0; i < frames; ++i) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // nobody reads an offscreen window's events
    rt.Step(Clock::kFrameSeconds);
    // The last frame is not presented, because SDL leaves the back buffer undefined after a
    // present and the PNG is read from it. Three frames give two presents.
    if (i + 1 < frames) screen.Present();
  }
  return screen.SavePng(file);
}

}  // namespace engine
