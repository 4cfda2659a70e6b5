// One rendered frame of a busy screen, offscreen with the software renderer at 720 x 1280 (what
// screenshots and machines without a GPU use): 1,000 world sprites of the battle art drifting about
// (half of them mirrored) over a zone backdrop, 200 texts and 50 widgets on the canvas. Reports the
// median and 90th percentile frame time (the runtime's step, drawing included, and the present) as
// counters.
//
// BM_RenderBareSdl is the yardstick: the same 1,000 sprites and backdrop drawn by a plain SDL program
// with nothing of ours (textures rasterised by SDL_image at each sprite's size, mirrored ones mirrored
// in their pixels, the backdrop copied without blending, every sprite one SDL_RenderCopy at 1:1). It
// runs first; the 1,000-sprite case of BM_RenderFrame then reports its median over the baseline's
// (`x_bare`).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <random>
#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

double& BareMedian() {
  static double ms = 0;
  return ms;
}

const char* const kArt[] = {"enemy/Enemy_Normal_1", "enemy/Enemy_Fast_2", "enemy/Enemy_Tank_3", "enemy/Enemy_Archer_1",
                            "shot/Shot_Tower_4",    "fx/Spark",           "icon/Icon_COIN",     "enemy/Boss_2"};

// An SVG rasterised by SDL_image at `h` pixels high (its width from its aspect), mirrored if asked.
SDL_Surface* LoadSized(const std::string& name, int h, bool mirrored) {
  const std::string file = (engine::Assets::Root() / "art" / (name + ".svg")).string();
  SDL_Surface* probe = IMG_Load(file.c_str());
  if (!probe) return nullptr;
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<double>(probe->w) * h / probe->h)));
  SDL_FreeSurface(probe);
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (s && mirrored) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
      std::reverse(row, row + s->w);
    }
    SDL_UnlockSurface(s);
  }
  return s;
}

void BM_RenderBareSdl(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video");
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 720, 1280, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  struct Sprite {
    SDL_Texture* texture;
    float x, y, vx, vy;
    int w, h;
  };
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> px(0, 720), py(0, 1280), height(40, 90), speed(-100, 100);
  std::vector<Sprite> sprites;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    SDL_Surface* s = LoadSized(kArt[i % 8], static_cast<int>(height(rng)), i % 2 == 1);
    if (!s) continue;
    sprites.push_back({SDL_CreateTextureFromSurface(renderer, s), px(rng), py(rng), speed(rng), speed(rng), s->w, s->h});
    SDL_FreeSurface(s);
  }
  SDL_Surface* zoneSurface = LoadSized("zone/Zone_1", 1280, false);
  SDL_Texture* zone = zoneSurface ? SDL_CreateTextureFromSurface(renderer, zoneSurface) : nullptr;
  if (zoneSurface) SDL_FreeSurface(zoneSurface);
  if (zone) SDL_SetTextureBlendMode(zone, SDL_BLENDMODE_NONE);  // opaque art, as a careful program would
  const auto frame = [&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (zone) SDL_RenderCopy(renderer, zone, nullptr, nullptr);
    for (Sprite& s : sprites) {
      s.x += s.vx / 60;
      s.y += s.vy / 60;
      if (s.x < 0 || s.x > 720) s.vx = -s.vx;
      if (s.y < 0 || s.y > 1280) s.vy = -s.vy;
      const SDL_Rect dst{static_cast<int>(s.x) - s.w / 2, static_cast<int>(s.y) - s.h / 2, s.w, s.h};
      SDL_RenderCopy(renderer, s.texture, nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
  };
  for (int i = 0; i < 60; ++i) frame();
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  if (count == 1000) BareMedian() = ms[ms.size() / 2];
  for (Sprite& s : sprites) SDL_DestroyTexture(s.texture);
  if (zone) SDL_DestroyTexture(zone);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_RenderBareSdl)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Wanders inside the camera's view so sprites keep moving (and keep being sorted and culled).
class Drift : public engine::Cloneable<Drift> {
public:
  engine::Vec2 velocity;
  void Update() override {
    engine::Vec3 p = transform().localPosition();
    const float dt = static_cast<float>(engine::Time::deltaTime());
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
    if (p.x < -3.6f || p.x > 3.6f) velocity.x = -velocity.x;
    if (p.y < -6.4f || p.y > 6.4f) velocity.y = -velocity.y;
    transform().SetLocalPosition(p);
  }
};

void BuildBusyScreen(engine::Runtime& rt, int sprites, int texts, int widgets) {
  namespace ui = engine::ui;
  rt.BeginBuild();
  rt.CreateObject("Camera").AddComponent<engine::Camera>().orthographicSize = 6.4f;
  auto& zone = rt.CreateObject("Zone").AddComponent<engine::SpriteRenderer>();
  zone.sprite = "zone/Zone_1";
  zone.size = {7.2f, 12.8f};
  zone.sortingLayer = -1;
  engine::Random& rnd = rt.random();
  for (int i = 0; i < sprites; ++i) {
    auto& o = rt.CreateObject("Sprite");
    o.transform().SetLocalPosition({rnd.Range(-3.5f, 3.5f), rnd.Range(-6.3f, 6.3f), 0});
    if (i % 2) o.transform().SetLocalEulerAngles({0, 180, 0});
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = kArt[i % 8];
    s.size = {0, rnd.Range(0.4f, 0.9f)};
    s.orderInLayer = i % 5;
    o.AddComponent<Drift>().velocity = {rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f)};
  }
  engine::GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  for (int i = 0; i < texts; ++i) {
    auto& t = ui::CreateElement(canvas, "Text");
    ui::RectOf(t).Place({0, 0}, {60.0f + (i % 5) * 150, 40.0f + (i / 5) * 30}, {140, 30});
    ui::AddText(t, i % 3 ? "-" + std::to_string(1000 + i * 37) : "<color=#FFE599>+" + std::to_string(i) + "</color> Vàng",
                22, engine::Color::White());
  }
  for (int i = 0; i < widgets; ++i) {
    const float x = 80.0f + (i % 5) * 140, y = 280.0f + (i / 5) * 90;
    if (i % 2) {
      auto& b = ui::CreateButton(canvas, "Button", "Nút " + std::to_string(i), i % 4 == 1 ? "ui/Button_Blue" : "ui/Button_Green", 22);
      ui::RectOf(b).Place({0, 0}, {x, y}, {130, 60});
    } else {
      auto& bar = ui::CreateElement(canvas, "Bar");
      ui::RectOf(bar).Place({0, 0}, {x, y}, {130, 28});
      ui::AddImage(bar, "ui/Bar_Back", engine::ImageType::Sliced).border = engine::Insets(14);
      auto& fill = ui::CreateElement(bar, "Fill");
      ui::RectOf(fill).Stretch(4, 4, 4, 4);
      engine::Image& img = ui::AddImage(fill, "ui/Bar_Fill_Health", engine::ImageType::Filled);
      img.fillAmount = 0.1f + 0.018f * i;
    }
  }
  rt.EndBuild();
}

void BM_RenderFrame(benchmark::State& state) {
  engine::Runtime rt(11);
  engine::ScreenConfig config;
  config.mode = engine::ScreenMode::Offscreen;
  config.width = engine::Screen::kCanvasWidth;
  config.height = engine::Screen::kCanvasHeight;
  auto screen = engine::Screen::Open(config);
  if (!screen) {
    state.SkipWithError("no offscreen screen");
    return;
  }
  auto module = std::make_unique<engine::RenderModule>(std::move(screen));
  engine::RenderModule& render = *module;
  rt.AddModule(std::move(module));
  BuildBusyScreen(rt, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  for (int i = 0; i < 120; ++i) {  // rasterise the art and the texts before timing
    rt.Step(1.0 / 60);
    render.screen().Present();
  }
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    rt.Step(1.0 / 60);
    render.screen().Present();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["drawables"] = static_cast<double>(render.lastWorldDrawables());
  if (state.range(0) == 1000 && state.range(1) == 0 && BareMedian() > 0) {
    state.counters["x_bare"] = ms[ms.size() / 2] / BareMedian();  // goal: at most 0.6
  }
}
// The busy screen, then its parts alone: the world's sprites, and the canvas's texts and widgets.
BENCHMARK(BM_RenderFrame)
    ->ArgNames({"sprites", "texts", "widgets"})
    ->Args({1000, 200, 50})
    ->Args({1000, 0, 0})
    ->Args({0, 200, 50})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
