// Particle emitters and trails step headless on game time; the camera maps world to canvas.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

TEST(ParticleEmitter, BurstsLiveTheirLifeAndLoopsRestart) {
  Runtime rt(7);
  GameObject& o = rt.CreateObject("Sparks");
  auto& pe = o.AddComponent<ParticleEmitter>();  // plays on show: the first burst is out
  EXPECT_EQ(pe.particleCount(), 12u);
  pe.startLifetime = {0.5f, 0.5f};
  pe.duration = 1;
  pe.Clear();
  pe.Play();
  EXPECT_TRUE(pe.isPlaying());
  for (int i = 0; i < 27; ++i) rt.Step(1.0 / 60);  // 0.45 s
  EXPECT_EQ(pe.particleCount(), 12u);
  EXPECT_NEAR(pe.time(), 0.45, 1e-6);
  for (int i = 0; i < 6; ++i) rt.Step(1.0 / 60);  // past 0.5 s: all gone, still emitting until 1 s
  EXPECT_EQ(pe.particleCount(), 0u);
  EXPECT_TRUE(pe.isEmitting());
  for (int i = 0; i < 30; ++i) rt.Step(1.0 / 60);
  EXPECT_FALSE(pe.isPlaying());  // a one-shot ends with its cycle

  pe.loop = true;
  pe.rateOverTime = 60;
  pe.Play();
  rt.SetTimeScale(0);  // paused game: nothing moves, nothing is emitted
  for (int i = 0; i < 30; ++i) rt.Step(1.0 / 60);
  EXPECT_EQ(pe.particleCount(), 12u);
  rt.SetTimeScale(1);
  for (int i = 0; i < 66; ++i) rt.Step(1.0 / 60);  // 1.1 s: the cycle restarted
  EXPECT_TRUE(pe.isEmitting());
  EXPECT_NEAR(pe.time(), 0.1, 1e-6);
  // Alive: the second burst (0.1 s old) and the last half second of the rate; the first burst is gone.
  EXPECT_NEAR(static_cast<double>(pe.particleCount()), 12 + 30, 1);
  pe.Stop();
  for (int i = 0; i < 40; ++i) rt.Step(1.0 / 60);
  EXPECT_FALSE(pe.isPlaying());
}

TEST(TrailRenderer, KeepsRecentPointsAndClears) {
  Runtime rt(1);
  GameObject& o = rt.CreateObject("Shot");
  auto& trail = o.AddComponent<TrailRenderer>();
  trail.time = 0.25f;
  trail.minVertexDistance = 0.1f;
  for (int i = 0; i < 10; ++i) {
    o.transform().SetPosition({0.2f * i, 0, 0});
    rt.Step(1.0 / 60);
  }
  EXPECT_EQ(trail.pointCount(), 10u);
  for (int i = 0; i < 30; ++i) rt.Step(1.0 / 60);  // standing still: old points age out, the head stays
  EXPECT_EQ(trail.pointCount(), 1u);
  trail.Clear();  // a pooled shot moved somewhere new does not streak from its old place
  EXPECT_EQ(trail.pointCount(), 0u);
}

TEST(Camera, MapsWorldToCanvasAndBack) {
  Runtime rt(1);
  GameObject& o = rt.CreateObject("Camera");
  Camera& cam = o.AddComponent<Camera>();
  cam.orthographicSize = 5;
  o.transform().SetPosition({2, -1, -10});
  EXPECT_EQ(cam.WorldToCanvas({2, -1}), (Vec2{360, 640}));
  EXPECT_EQ(cam.WorldToCanvas({2, 4}), (Vec2{360, 1280}));  // the top edge is orthographicSize above
  const Rect r = cam.VisibleWorldRect();
  EXPECT_FLOAT_EQ(r.width / r.height, 720.0f / 1280.0f);
  const Vec2 back = cam.CanvasToWorld(cam.WorldToCanvas({-0.75f, 3.5f}));
  EXPECT_NEAR(back.x, -0.75f, 1e-5f);
  EXPECT_NEAR(back.y, 3.5f, 1e-5f);
  EXPECT_EQ(Camera::Main(rt), &cam);
  o.SetActive(false);
  EXPECT_EQ(Camera::Main(rt), nullptr);
}

TEST(SpriteRenderer, ZeroSidesFollowTheArtsAspect) {
  SpriteRenderer s;
  s.sprite = "ui/Button_Green";  // 192 x 80
  s.size = {0, 1};
  EXPECT_FLOAT_EQ(s.DrawSize().x, 2.4f);
  s.size = {4.8f, 0};
  EXPECT_FLOAT_EQ(s.DrawSize().y, 2.0f);
  s.pivot = {0.5f, 0};
  EXPECT_EQ(s.LocalRect(), (Rect{-2.4f, 0, 4.8f, 2}));
}

}  // namespace
}  // namespace engine
