// How the battle is presented never changes how it goes: the same seed gives the same battle with
// sound effects on or off, with or without the muzzle flashes, drawn or not, stepped headless or by
// the windowed loop at 30, 60 or 144 presented frames per second.
#include "battle/BattleFixture.h"

#include <filesystem>
#include <ostream>

#include "engine/platform/FrameStepper.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderModule.h"

namespace idlefort::test {
namespace {

// What a battle ended with. `nextDraw` is the game source's next value: equal only when both battles
// drew it the same number of times.
struct Outcome {
  uint64_t frames = 0;
  double gameTime = 0;
  int kills = 0, waves = 0, brains = 0, gold = 0, poison = 0, liveEnemies = 0;
  float health = 0;
  int nextDraw = 0;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{frames " << o.frames << ", time " << o.gameTime << ", kills " << o.kills << ", waves " << o.waves
            << ", brains " << o.brains << ", gold " << o.gold << ", poison " << o.poison << ", live " << o.liveEnemies
            << ", health " << o.health << ", next draw " << o.nextDraw << "}";
}

struct Presentation {
  const char* name;
  bool effects = true;
  bool muzzleFlashes = true;
  bool drawn = false;    // an offscreen renderer draws every frame
  double presentHz = 0;  // 0: Step(1/60) by hand, as the headless runs do; else the windowed loop's stepper
};

class PresentationTest : public BattleTest {
protected:
  PresentationTest() {
    // A busy battle whose outcome rests on many draws of the game's source: critical, multi and double
    // shots, stuns, gold by chance, bombs and a satellite.
    SetStat(GameStats::Attack, 6);
    SetStat(GameStats::Attack_Speed, 3);
    SetStat(GameStats::Critical_Shot_Chance, 30);
    SetStat(GameStats::Critical_Shot_Damage, 150);
    SetStat(GameStats::Multi_Shot_Chance, 30);
    SetStat(GameStats::Multi_Shot_Target_Number, 3);
    SetStat(GameStats::Double_Shot_Chance, 20);
    SetStat(GameStats::Stun_Chance, 10);
    SetStat(GameStats::Stun_Time, 0.5f);
    SetStat(GameStats::Health, 400);
    SetStat(GameStats::Number_of_Bomb, 1);
    SetStat(GameStats::Bomb_Damage, 5);
    SetStat(GameStats::Bomb_Area, 1);
    SetStat(GameStats::Number_of_satellites, 1);
    SetStat(GameStats::Satellite_DMG, 2);
    for (int k = 0; k < 6; ++k) EnemyKind(1, k)["health"] = 10;  // weak enemies: many kills a minute
  }

  // One battle of `seconds` game seconds, from a fresh store, presented as `p` says.
  Outcome Run(const Presentation& p, double seconds) {
    rt.reset();
    engine::PrefStore::SetCurrent(nullptr);
    store.reset();
    for (const char* f : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) std::filesystem::remove(assets.Path() / f);
    beforeStart = [&p](GameManager& m) { m.Profile().SetEffect(p.effects); };
    Start();
    if (!p.muzzleFlashes) gp->Slashes.clear();
    if (p.drawn) {
      engine::ScreenConfig sc;
      sc.mode = engine::ScreenMode::Offscreen;
      sc.width = engine::Screen::kCanvasWidth / 8;  // small: the pixels are not looked at
      sc.height = engine::Screen::kCanvasHeight / 8;
      auto screen = engine::Screen::Open(sc);
      EXPECT_NE(screen, nullptr) << p.name;
      if (screen) rt->AddModule(std::make_unique<engine::RenderModule>(std::move(screen)));
    }
    const uint64_t until = rt->clock().frameCount() + static_cast<uint64_t>(seconds * 60);
    if (p.presentHz > 0) {
      engine::FrameStepper stepper;
      while (rt->clock().frameCount() < until) stepper.RunFrame(*rt, 1.0 / p.presentHz);
    } else {
      while (rt->clock().frameCount() < until) rt->Step();
    }
    Outcome o;
    o.frames = rt->clock().frameCount();
    o.gameTime = rt->clock().time();
    o.kills = gp->enemyKill;
    o.waves = gp->bestIndex + 1;
    o.brains = hud->sliver;
    o.gold = gm->Profile().GetGold();
    o.poison = hud->poison;
    o.liveEnemies = LiveEnemies();
    o.health = gp->hpFortress;
    o.nextDraw = rt->random().Range(0, 1 << 30);
    return o;
  }
};

TEST_F(PresentationTest, SameSeedSameBattleHoweverItIsPresented) {
  constexpr double kSeconds = 60;  // an even number of frames: a 30 Hz frame runs two
  const Outcome reference = Run({"headless"}, kSeconds);
  ASSERT_GT(reference.kills, 20);
  ASSERT_GT(reference.gold, 0);
  ASSERT_GT(reference.waves, 2);

  const Presentation variants[] = {
      {.name = "effects off", .effects = false},
      {.name = "no muzzle flashes", .muzzleFlashes = false},
      {.name = "drawn every frame", .drawn = true},
      {.name = "windowed at 30 Hz", .drawn = true, .presentHz = 30},
      {.name = "windowed at 60 Hz", .presentHz = 60},
      {.name = "windowed at 144 Hz, effects off", .effects = false, .presentHz = 144},
  };
  for (const Presentation& p : variants) EXPECT_EQ(Run(p, kSeconds), reference) << p.name;
}

}  // namespace
}  // namespace idlefort::test
