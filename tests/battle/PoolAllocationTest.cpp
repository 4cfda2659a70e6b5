// Pooled spawns allocate nothing once the pools have grown: handing out a reused enemy, shot or damage
// number and taking it back touches no heap (a late wave does this hundreds of times a second). Every
// allocation of the test executable is counted while a scope asks for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "battle/BulletBase.h"
#include "battle/TextDamage.h"
#include "tests/battle/BattleFixture.h"

namespace {
bool gCounting = false;
long gAllocations = 0;
}  // namespace

// Every plain form of new and delete is replaced (the aligned ones are left to the library), all
// pairing malloc with free, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
void* Allocate(std::size_t n) noexcept {
  if (gCounting) ++gAllocations;
  return std::malloc(n ? n : 1);
}
}  // namespace
void* operator new(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace idlefort::test {
namespace {

class PoolAllocationTest : public BattleTest {};

TEST_F(PoolAllocationTest, ReusedSpawnsAndDespawnsAllocateNothing) {
  Start();
  PoolerController& pools = gm->Pooler();
  EnemyBase& enemyTemplate = *gp->prefabEnemy[PrefabGame::Enemy];
  BulletBase& shotTemplate = *gp->prefabBullet["Skin_Tower_1_lv1"];
  TextDamage& numberTemplate = *hud->textRed;
  // One round: 20 of each handed out (a damage number the way a hit shows one), a frame in which they
  // are out, then all taken back, and a frame. Only the spawns and despawns are counted.
  bool count = false;
  const auto round = [&] {
    EnemyBase* enemies[20];
    BulletBase* shots[20];
    TextDamage* numbers[20];
    gCounting = count;
    for (int i = 0; i < 20; ++i) {
      enemies[i] = pools.Spawn(enemyTemplate);
      shots[i] = pools.Spawn(shotTemplate);
      numbers[i] = pools.Spawn(numberTemplate);
      numbers[i]->InitDamage("1234");
    }
    gCounting = false;
    rt->Step(1.0 / 60);
    gCounting = count;
    for (int i = 0; i < 20; ++i) {
      pools.Despawn(*enemies[i]);
      pools.Despawn(*shots[i]);
      pools.Despawn(*numbers[i]);
    }
    gCounting = false;
    rt->Step(1.0 / 60);
  };
  for (int i = 0; i < 3; ++i) round();  // the copies are made and the lists grow
  const size_t objects = rt->ObjectCount();
  gAllocations = 0;
  count = true;
  for (int i = 0; i < 50; ++i) round();
  EXPECT_EQ(gAllocations, 0);
  EXPECT_EQ(rt->ObjectCount(), objects);  // every spawn above was a reuse
}

}  // namespace
}  // namespace idlefort::test
