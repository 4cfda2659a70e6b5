#include "app/Scenes.h"

#include <cmath>

#include "app/GalleryScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace idlefort::app {
namespace {

// A body that circles the centre and pulses; spawns sparks from a routine.
class Orbiter : public engine::Cloneable<Orbiter> {
public:
  float radius = 2;
  float speed = 1;  // radians per game second
  float angle = 0;

  void Start() override {
    engine::tween::Scale(gameObject(), 1.3f, 0.5).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    StartRoutine(Pulse());
  }
  void Update() override {
    angle += speed * static_cast<float>(engine::Time::deltaTime());
    transform().SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
  }

private:
  engine::Routine Pulse() {
    for (;;) {
      co_await engine::WaitSeconds(runtime().random().Range(0.5, 1.5));
      speed = -speed;
    }
  }
};

void BuildDemo(engine::Runtime& rt) {
  rt.CreateObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 5;
  auto& ground = rt.CreateObject("Ground").AddComponent<engine::SpriteRenderer>();
  ground.sprite = "zone/Zone_1";
  ground.size = {0, 10};
  ground.sortingLayer = -1;
  engine::GameObject& centre = rt.CreateObject("Centre");
  auto& keep = centre.AddComponent<engine::SpriteRenderer>();
  keep.sprite = "tower/Skin_Tower_1_lv1";
  keep.size = {0, 1.6f};
  engine::GameObject& prototype = rt.CreateTemplate("Orbiter");
  prototype.AddComponent<Orbiter>();
  auto& coin = prototype.AddComponent<engine::SpriteRenderer>();
  coin.sprite = "icon/Icon_COIN";
  coin.size = {0, 0.4f};
  for (int i = 0; i < 24; ++i) {
    engine::GameObject& o = rt.Clone(prototype, &centre);
    auto* orb = o.GetComponent<Orbiter>();
    orb->radius = 1.0f + 0.25f * static_cast<float>(i % 8);
    orb->angle = static_cast<float>(i) * 0.26f;
    orb->speed = rt.random().Range(0.5f, 2.0f);
  }
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(0, "Demo", BuildDemo);
  scenes.Register(kGallerySceneIndex, "Gallery", BuildGallery);
}

}  // namespace idlefort::app
