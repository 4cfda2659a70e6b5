// One rendered frame of a busy screen, offscreen with the software renderer at 720 x 1280 (what
// screenshots and machines without a GPU use): 1,000 world sprites of the battle art drifting about
// (half of them mirrored) over a zone backdrop, 200 texts and 50 widgets on the canvas. Reports the
// median and 90th percentile frame time (the runtime's step, drawing included, and the present) as
// counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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
  const char* art[] = {"enemy/Enemy_Normal_1", "enemy/Enemy_Fast_2", "enemy/Enemy_Tank_3", "enemy/Enemy_Archer_1",
                       "shot/Shot_Tower_4",    "fx/Spark",           "icon/Icon_COIN",     "enemy/Boss_2"};
  engine::Random& rnd = rt.random();
  for (int i = 0; i < sprites; ++i) {
    auto& o = rt.CreateObject("Sprite");
    o.transform().SetLocalPosition({rnd.Range(-3.5f, 3.5f), rnd.Range(-6.3f, 6.3f), 0});
    if (i % 2) o.transform().SetLocalEulerAngles({0, 180, 0});
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = art[i % 8];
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
