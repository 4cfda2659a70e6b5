/*
 * Keeps a list of live particles that Emit fills, Update ages, moves and erases, and DrawWorld
 * reads without changing. Play opens a cycle with a burst; Update then adds particles at the
 * steady rate until the cycle's time runs out, and either wraps into the next cycle or stops
 * emitting. Particles already alive keep moving after emission stops.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"

namespace engine {

void ParticleEmitter::OnShow() {
  if (playOnShow) Play();
}

void ParticleEmitter::Play() {
  emitting_ = true;
  time_ = 0;
  rateCarry_ = 0;
  Emit(burstCount);
}

void ParticleEmitter::Emit(int count) {
  Random& rnd = runtime().presentationRandom();
  const Vec2 origin = transform().position().xy();
  // At the cap the rest of the request is dropped, not queued for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    const float a = (direction + rnd.Range(-spread * 0.5f, spread * 0.5f)) * kDeg2Rad;
    const Vec2 dir{std::cos(a), std::sin(a)};
    p.position = origin;
    if (shapeRadius > 0) {
      float x = 0, y = 0;
      rnd.InsideUnitCircle(x, y);
      p.position += Vec2{x, y} * shapeRadius;
    }
    p.velocity = dir * rnd.Range(startSpeed.min, startSpeed.max);
    p.age = 0;
    // The floor keeps life above zero, since DrawWorld divides age by it.
    p.life = std::max(1e-3f, rnd.Range(startLifetime.min, startLifetime.max));
    p.size = rnd.Range(startSize.min, startSize.max);
    p.color = Color::Lerp(startColorA, startColorB, rnd.Value());
    particles_.push_back(p);
  }
}

void ParticleEmitter::Update() {
  const Clock& clock = runtime().clock();
  const float dt = static_cast<float>(unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting_) return;
  time_ += dt;
  if (rateOverTime > 0) {
    // The fraction carries over, so slow rates still emit: 30 per second in 0.016 s steps adds
    // 0.48 a frame, and the third reaches 1.44, emits one and keeps 0.44.
    rateCarry_ += rateOverTime * dt;
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= n;
    Emit(n);
  }
  if (time_ >= duration) {
    if (loop && duration > 0) {
      // Keeps the overshoot: with a duration of 1, a time of 2.3 becomes 0.3, with one burst
      // however many cycles the step spanned.
      time_ = std::fmod(time_, static_cast<double>(duration));
      Emit(burstCount);
    } else {
      emitting_ = false;
    }
  }
}

void ParticleEmitter::DrawWorld(Painter& painter, const WorldView& view) const {
  if (particles_.empty()) return;
  float largest = 0;
  // One texture serves the whole list, so it is sized for the largest particle at whichever end of
  // its life is bigger.
  for (const Particle& p : particles_) largest = std::max(largest, p.size * std::max(1.0f, endSizeScale));
  const float px = largest * view.canvasPerUnit * painter.outputScale();
  const SpriteTexture& tex = painter.SpriteFor(sprite, px, px);
  const float aspect = tex.height > 0 ? static_cast<float>(tex.width) / tex.height : 1.0f;
  for (const Particle& p : particles_) {
    const float t = p.age / p.life;
    Color c = p.color;
    if (fadeOut) c.a *= 1 - t;
    const float s = p.size * Lerp(1, endSizeScale, t) * view.canvasPerUnit;
    const Vec2 at = view.worldToCanvas.Apply(p.position);
    painter.DrawTexture(tex, Mat2D::Translate(at), {-s * aspect * 0.5f, -s * 0.5f, s * aspect, s}, {0, 0, 1, 1}, c);
  }
}

}  // namespace engine
