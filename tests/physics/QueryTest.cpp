// Queries: circle overlaps by tag and layer, point picks, and which colliders a query can see.
#include <algorithm>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Checks which colliders the world's circle and point queries return, and which object a pick
// chooses. Each test places objects through the fixture, then queries the world directly, with no
// use of the contact log. Queries work from poses the world has stored, so a test that moves an
// object must run a frame or call SyncTransforms before the new place counts.
class QueryTest : public PhysicsFixture {
protected:
  // Sorting by name keeps the expected lists independent of the order in which a query finds its
  // colliders.
  static std::vector<std::string> NamesOf(const std::vector<engine::Collider2D*>& found) {
    std::vector<std::string> names;
    for (auto* c : found) names.push_back(c->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
  }
};

using Names = std::vector<std::string>;

TEST_F(QueryTest, OverlapCircleFiltersByTagAndLayer) {
  Circle("near", {1, 0}, 0.2f).SetTag("Enemy");
  // The size is the full width, so the near corner is 1.5 - 0.5 = 1 on both axes, about 1.414 from
  // the origin, although the centre lies about 2.12 away.
  Box("corner", {1.5f, 1.5f}, {1, 1}).SetTag("Enemy");     // its corner (1, 1) is inside radius 1.5
  Circle("far", {3, 0}, 0.2f).SetTag("Enemy");
  Circle("shot", {0.5f, 0}, 0.1f).SetTag("Bullet");
  GameObject& hiddenLayer = Circle("other", {0, 1}, 0.2f);
  hiddenLayer.SetTag("Enemy");
  hiddenLayer.SetLayer(5);
  Frames(1);
  // The mask has every layer's bit except 5, which drops "other"; the tag drops "shot". The call
  // after it passes neither filter, so both come back.
  EXPECT_EQ(NamesOf(world->OverlapCircleAll({0, 0}, 1.5f, "Enemy", ~engine::LayerMatrix::Bit(5))),
            (Names{"corner", "near"}));
  EXPECT_EQ(NamesOf(world->OverlapCircleAll({0, 0}, 1.5f)), (Names{"corner", "near", "other", "shot"}));
  EXPECT_TRUE(world->OverlapCircleAll({10, 10}, 1).empty());
}

TEST_F(QueryTest, SeesJoinersAtOnceLeaversNeverAndMovedObjectsAfterASync) {
  GameObject& a = Circle("a", {0, 0}, 0.2f);
  EXPECT_EQ(NamesOf(world->OverlapCircleAll({0, 0}, 1)), (Names{"a"}));  // before any step
  Frames(1);
  GameObject& b = Circle("b", {0.5f, 0}, 0.2f);
  EXPECT_EQ(NamesOf(world->OverlapCircleAll({0, 0}, 1)), (Names{"a", "b"}));
  a.SetActive(false);
  EXPECT_EQ(NamesOf(world->OverlapCircleAll({0, 0}, 1)), (Names{"b"}));
  // Moved by code after the step: found where it was until the next step or a sync.
  b.transform().SetPosition({5, 0, 0});
  // This step stores (5, 0) as the pose queries use, so the move back to the origin stays unseen
  // until the sync.
  Frames(1);
  b.transform().SetPosition({0, 0, 0});
  EXPECT_TRUE(world->OverlapCircleAll({0, 0}, 1).empty());
  world->SyncTransforms();
  EXPECT_EQ(NamesOf(world->OverlapCircleAll({0, 0}, 1)), (Names{"b"}));
}

TEST_F(QueryTest, PickAtPrefersNearestTheCameraThenTheLastJoined) {
  GameObject& back = Box("back", {0, 0}, {4, 4}, std::nullopt);
  back.transform().SetPosition({0, 0, 1});
  GameObject& front = Circle("front", {0, 0}, 0.5f, std::nullopt);
  front.transform().SetPosition({0, 0, -1});
  // Same depth as "front" but joined later, so it wins the tie. Depth is set afterwards because
  // the builder places objects at z 0; the lower z is nearer the camera.
  Circle("front2", {0, 0}, 0.5f, std::nullopt).transform().SetPosition({0, 0, -1});
  GameObject& ring = Object("ring", {0, 0}, std::nullopt);
  ring.AddComponent<engine::EdgeRingCollider2D>().SetCircle(0.3f, 8);
  Frames(1);
  ASSERT_NE(world->PickAt({0, 0}), nullptr);
  EXPECT_EQ(world->PickAt({0, 0})->name(), "front2");
  EXPECT_EQ(world->PickAt({1.5f, 1.5f})->name(), "back");
  EXPECT_EQ(world->PickAt({3, 3}), nullptr);
  // The point is 0.3 from the centre, exactly the ring's radius, yet a ring has no inside and so
  // never holds a point.
  EXPECT_EQ(NamesOf(world->OverlapPointAll({0.3f, 0})), (Names{"back", "front", "front2"}));  // not the ring
}

}  // namespace
}  // namespace physics_test
