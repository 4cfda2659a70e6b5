#pragma once
// A small particle effect: sprites thrown out from the object in a burst at the start of each cycle
// and/or at a steady rate, each with a random lifetime, speed, size and colour from the given ranges,
// moving in world space under gravity and fading (and resizing) over their life. Simulated in Update on
// game time (or real time when asked), so it pauses with the game and runs headless; drawing only
// reads the particles. Its draws come from the runtime's presentation source, so an effect shown or
// not never changes the game.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"

namespace engine {

struct FloatRange {
  float min = 0, max = 0;
};

class ParticleEmitter : public Cloneable<ParticleEmitter, Behaviour>, public WorldDrawable, public PointerTransparent {
public:
  std::string sprite = "ui/Circle_Soft";
  float duration = 1;       // seconds of one cycle
  bool loop = false;        // start a new cycle (and burst) when one ends
  bool playOnShow = true;   // Play() whenever the object is shown
  bool unscaledTime = false;
  int burstCount = 12;      // at the start of each cycle
  float rateOverTime = 0;   // particles per second while emitting
  int maxParticles = 256;
  FloatRange startLifetime{0.4f, 0.8f};  // seconds
  FloatRange startSpeed{1, 2};           // world units per second
  FloatRange startSize{0.1f, 0.2f};      // world units
  Color startColorA = Color::White();    // each particle takes a random mix of the two
  Color startColorB = Color::White();
  float direction = 90;     // degrees, counter-clockwise from +x
  float spread = 360;       // degrees around `direction`
  float shapeRadius = 0;    // particles start within this distance of the object
  Vec2 gravity{0, 0};       // world units per second squared
  float endSizeScale = 1;   // size at the end of life, as a multiple of the start size
  bool fadeOut = true;      // alpha falls to 0 over the life

  // Starts a new cycle: the play time returns to 0 and the burst is emitted. Existing particles stay.
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop() { emitting_ = false; }
  // Removes every particle (emission goes on if it was on).
  void Clear() { particles_.clear(); }
  void Emit(int count);

  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  // Seconds since the current cycle began.
  double time() const { return time_; }
  size_t particleCount() const { return particles_.size(); }

  void OnShow() override;
  void Update() override;
  void DrawWorld(Painter& painter, const WorldView& view) const override;

private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size;
    Color color;
  };
  std::vector<Particle> particles_;
  bool emitting_ = false;
  double time_ = 0;
  double rateCarry_ = 0;
};

}  // namespace engine
