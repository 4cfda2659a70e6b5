#pragma once
// The renderer: a RuntimeModule whose Draw paints the frame on its screen — the main camera's
// background, every world drawable (sprites, shapes, trails, particles, skeletons) sorted by sorting
// layer, order in layer, depth and hierarchy, then every canvas on top (world drawables placed under a
// canvas are not drawn: the canvas's tree is UI). It reads the scene and changes nothing, so it may run
// once per presented frame rather than once per game frame: the windowed loop steps the game with the
// draw pass skipped and calls Runtime::Draw() before presenting; screenshots draw in every Step.
//
// It owns the screen it draws on. Added by the app (windowed play, screenshots, benchmarks); a headless
// run has none, and nothing in a scene needs it to exist.
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"

namespace engine {

class RenderModule : public RuntimeModule {
public:
  explicit RenderModule(std::unique_ptr<Screen> screen);

  void Draw(Runtime& rt) override;

  Screen& screen() { return *screen_; }
  Painter& painter() { return painter_; }
  // World drawables drawn in the last frame (after culling by their own bounds where they do it).
  size_t lastWorldDrawables() const { return lastWorld_; }

private:
  std::unique_ptr<Screen> screen_;  // declared first: destroyed after the painter's textures
  Painter painter_;
  size_t lastWorld_ = 0;
};

}  // namespace engine
