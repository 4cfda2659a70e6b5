// The broad phase against a brute-force check of every pair: a few hundred shapes of mixed kinds and
// sizes (large rings and boundaries among them), on layers some of which ignore each other, moved at
// random between steps, a third of them crowded into one patch. The set of touching pairs the world reports through its begins and ends must
// equal the pairs that overlap by direct test, at every step.
#include <cmath>
#include <set>
#include <utility>

#include "PhysicsFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/Shape2D.h"

namespace physics_test {
namespace {

using Pair = std::pair<int, int>;

// Keeps the touching set as the begins and ends tell it (the first side's view of each pair).
class PairTracker : public engine::Cloneable<PairTracker> {
public:
  int id = 0;
  std::set<Pair>* touching = nullptr;
  int* errors = nullptr;
  void OnTriggerEnter(GameObject& other) override { Note(other, true); }
  void OnTriggerExit(GameObject& other) override { Note(other, false); }

private:
  void Note(GameObject& other, bool begin) {
    const int o = other.GetComponent<PairTracker>()->id;
    if (id > o) return;  // each pair once
    const bool changed = begin ? touching->insert({id, o}).second : touching->erase({id, o}) == 1;
    if (!changed) ++*errors;  // a second begin, or an end without a begin
  }
};

struct Piece {
  enum Kind { kCircle, kBox, kRing } kind;
  float size;   // radius, or box width (height = size × aspect), or ring radius
  float aspect;
  float angleDeg;
  int layer;
};

class GridTest : public PhysicsFixture, public ::testing::WithParamInterface<uint64_t> {
protected:
  std::vector<Piece> pieces;
  std::vector<GameObject*> objects;
  std::set<Pair> touching;
  int errors = 0;

  void Build(engine::Random& rnd, int count) {
    for (int i = 0; i < count; ++i) {
      Piece s{};
      const float pick = rnd.Value();
      s.kind = pick < 0.6f ? Piece::kCircle : (pick < 0.97f ? Piece::kBox : Piece::kRing);
      // Mostly small shapes, some ten times larger.
      s.size = rnd.Value() < 0.9f ? rnd.Range(0.02f, 0.4f) : rnd.Range(1.0f, 4.0f);
      s.aspect = rnd.Range(0.2f, 3.0f);
      s.angleDeg = rnd.Value() < 0.5f ? 0 : rnd.Range(0.0f, 360.0f);
      s.layer = rnd.Range(0, 4);
      GameObject& o = rt.CreateObject("s" + std::to_string(i));
      o.transform().SetLocalEulerAngles({0, 0, s.angleDeg});
      o.SetLayer(s.layer);
      auto& tracker = o.AddComponent<PairTracker>();
      tracker.id = i;
      tracker.touching = &touching;
      tracker.errors = &errors;
      // Every fourth shape is static (no body): static pairs must stay silent.
      if (i % 4 != 0) o.AddComponent<engine::Rigidbody2D>(BodyType::Kinematic);
      engine::Collider2D* c = nullptr;
      switch (s.kind) {
        case Piece::kCircle: c = &o.AddComponent<engine::CircleCollider2D>(s.size); break;
        case Piece::kBox: c = &o.AddComponent<engine::BoxCollider2D>(Vec2{s.size, s.size * s.aspect}); break;
        case Piece::kRing: {
          auto& ring = o.AddComponent<engine::EdgeRingCollider2D>();
          ring.SetCircle(s.size, 12);
          c = &ring;
          break;
        }
      }
      c->SetTrigger(true);
      pieces.push_back(s);
      objects.push_back(&o);
    }
  }

  // Spread over the field, a third of them crowded into one small patch (crowded cells are swept).
  void Scatter(engine::Random& rnd) {
    for (size_t i = 0; i < objects.size(); ++i) {
      const float r = i % 3 == 0 ? 0.6f : 6.0f;
      objects[i]->transform().SetPosition({rnd.Range(-r, r), rnd.Range(-r, r), 0});
    }
  }

  // The shapes as the test sees them, computed from the pieces (not through the world).
  std::vector<engine::Shape2D> ShapesOf(size_t i) const {
    const Piece& s = pieces[i];
    const Vec2 p = objects[i]->transform().position().xy();
    const float a = s.angleDeg * engine::kDeg2Rad;
    switch (s.kind) {
      case Piece::kCircle: return {engine::Shape2D::Circle(p, s.size)};
      case Piece::kBox: return {engine::Shape2D::Box(p, {s.size / 2, s.size * s.aspect / 2}, a)};
      case Piece::kRing: {
        std::vector<engine::Shape2D> segs;
        auto at = [&](int k) {
          const float t = static_cast<float>(6.283185307179586 * k / 12) + a;
          return p + Vec2{std::cos(t), std::sin(t)} * s.size;
        };
        for (int k = 0; k < 12; ++k) segs.push_back(engine::Shape2D::Segment(at(k), at(k + 1)));
        return segs;
      }
    }
    return {};
  }

  std::set<Pair> BruteForce() const {
    std::set<Pair> out;
    for (size_t i = 0; i < objects.size(); ++i) {
      for (size_t j = i + 1; j < objects.size(); ++j) {
        if (!world->layers().Collide(pieces[i].layer, pieces[j].layer)) continue;
        if (i % 4 == 0 && j % 4 == 0) continue;  // both static
        bool hit = false;
        for (const auto& a : ShapesOf(i)) {
          for (const auto& b : ShapesOf(j)) hit = hit || engine::OverlapStatic(a, b);
        }
        if (hit) out.insert({static_cast<int>(i), static_cast<int>(j)});
      }
    }
    return out;
  }
};

TEST_P(GridTest, TouchingPairsMatchABruteForceCheck) {
  engine::Random rnd(GetParam());
  world->SetLayerCollision(1, 1, false);
  world->SetLayerCollision(2, 3, false);
  Build(rnd, 300);
  size_t total = 0;
  for (int step = 0; step < 4; ++step) {
    Scatter(rnd);  // teleports: no sweeps, so the end poses alone decide
    Frames(1);
    const std::set<Pair> expected = BruteForce();
    EXPECT_EQ(touching, expected) << "seed " << GetParam() << " step " << step;
    EXPECT_EQ(world->touchingCount(), expected.size());
    total += expected.size();
  }
  EXPECT_EQ(errors, 0);
  EXPECT_GT(total, 2000u);  // the scene is crowded enough to mean something
  EXPECT_GT(world->lastStep().largeShapes, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GridTest, ::testing::Values(1u, 7u, 2024u));

}  // namespace
}  // namespace physics_test
