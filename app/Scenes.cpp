#include "app/Scenes.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"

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
  engine::GameObject& centre = rt.CreateObject("Centre");
  engine::GameObject& prototype = rt.CreateTemplate("Orbiter");
  prototype.AddComponent<Orbiter>();
  for (int i = 0; i < 24; ++i) {
    engine::GameObject& o = rt.Clone(prototype, &centre);
    auto* orb = o.GetComponent<Orbiter>();
    orb->radius = 1.0f + 0.25f * static_cast<float>(i % 8);
    orb->angle = static_cast<float>(i) * 0.26f;
    orb->speed = rt.random().Range(0.5f, 2.0f);
  }
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) { scenes.Register(0, "Demo", BuildDemo); }

}  // namespace idlefort::app
