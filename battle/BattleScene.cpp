/*
 * Assembles the battlefield in code and hands back pointers to its main objects. Build readies the
 * physics world and its layer table, then creates the live objects under one root and the pool
 * templates beside them, and stores references to both in the battle controller and the HUD. The
 * small helpers above it make the repeated parts: enemies, shots, bombs, colliders and child
 * objects. Order matters inside Build, because later steps take references to earlier ones, and
 * the skill and decoration steps receive the partly or fully filled result. RegisterScreens is
 * separate: its handlers look up the current battle when they are called and report an error if
 * there is none.
 */
#include "battle/BattleScene.h"

#include <array>
#include <memory>
#include <string>

#include "battle/BattleLayers.h"
#include "battle/BattleTags.h"
#include "battle/BDGame.h"
#include "battle/Bomb.h"
#include "battle/EggMoster.h"
#include "battle/EnemyRewardCrystal.h"
#include "battle/BulletBase.h"
#include "battle/EnemyBase.h"
#include "battle/EnemyVariants.h"
#include "battle/FortressController.h"
#include "battle/FrozenBomb.h"
#include "battle/GamePlay.h"
#include "battle/RewardGame.h"
#include "battle/SateLlite.h"
#include "battle/SetSpineEnemy.h"
#include "battle/SkillTower.h"
#include "battle/TextDamage.h"
#include "battle/Trap.h"
#include "battle/UIGamePlay.h"
#include "game/GameManager.h"
#include "game/ScreenDirectory.h"
#include "core/KSConst.h"
#include "core/PoolerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/physics/EdgeRingCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace idlefort {
namespace {

// --- designer values of the battlefield (world units; the visible width is 5.625, height 10) ---
constexpr float kFortressRadius = 0.36f;
// The MaxShield ring is built with this radius too, so changing it moves both rings.
constexpr float kFiringZoneRadius = 1.9f;       // archers stop and shoot here
constexpr float kDetectionRadius = 1.2f;        // stealth enemies are seen, shielded ones drop shields
// Wider than the view so that shots vanish out of sight. Taken as full sizes centred on the
// origin, 8.5 against 5.625 leaves about 1.44 units beyond each side, and 11.5 against 10 leaves
// 0.75 above and below.
constexpr float kBoundaryWidth = 8.5f, kBoundaryHeight = 11.5f;  // shots that leave it are recycled
constexpr float kEnemyRadius = 0.16f;
constexpr float kEnemySize = 0.56f;
constexpr float kShotRadius = 0.08f;
constexpr float kShotSpeed = 6;        // impulse strength, units per second at mass 1
constexpr float kEnemyShotSpeed = 2.5f;
constexpr float kEnemyShotDamage = 6;
constexpr float kBombRadius = 0.14f;
constexpr float kTrapRadius = 0.17f;
constexpr float kDroneRadius = 0.13f;
constexpr float kShieldTime = 2.0f, kRunTime = 2.5f;

// The reward carrier's four walks (world points; the fortress stands at the origin). They keep to the
// band of the field that the HUD leaves open (about -1 to 1.2 units around the fortress, clear of the
// speed control and the free-crystal button below it). Each is a loop: the carrier appears at the last
// point and walks 0 ... 14.
using CarrierPath = std::array<engine::Vec3, EnemyRewardCrystal::kPathPoints>;
// The last point should stay close to the first, because the carrier appears there and then heads
// for point 0: here from (-2.3, -0.1) to (-2.2, 0.2), about 0.32 units. Fill in all the points,
// since a shorter list still compiles and leaves the remaining ones at their default value.
constexpr CarrierPath kPathLeft{{{-2.2f, 0.2f, 0}, {-1.7f, 0.7f, 0}, {-1.1f, 0.85f, 0}, {-1.6f, 1.05f, 0},
                                 {-2.2f, 0.9f, 0}, {-1.9f, 0.3f, 0}, {-1.3f, -0.1f, 0}, {-1.8f, -0.6f, 0},
                                 {-1.1f, -0.8f, 0}, {-1.6f, -0.3f, 0}, {-2.2f, -0.5f, 0}, {-1.5f, 0.4f, 0},
                                 {-1.0f, 0.2f, 0}, {-1.6f, 0.0f, 0}, {-2.3f, -0.1f, 0}}};
// Flips a walk across the vertical axis at compile time, keeping the order and the heights: (-2.2,
// 0.2) becomes (2.2, 0.2). The right walk is derived this way, so an edit to the left one changes
// both.
constexpr CarrierPath Mirrored(const CarrierPath& p) {
  CarrierPath m{};
  for (size_t i = 0; i < m.size(); ++i) m[i] = {-p[i].x, p[i].y, p[i].z};
  return m;
}
constexpr CarrierPath kPathRight = Mirrored(kPathLeft);
// Crosses above the fortress and comes back, with heights from 0.4 to 0.95, so its points stay
// above the fortress's 0.36 radius.
constexpr CarrierPath kPathTop{{{-1.9f, 0.7f, 0}, {-1.3f, 0.95f, 0}, {-0.7f, 0.75f, 0}, {0.0f, 0.9f, 0},
                                {0.7f, 0.75f, 0}, {1.3f, 0.95f, 0}, {1.9f, 0.7f, 0}, {1.4f, 0.45f, 0},
                                {0.8f, 0.8f, 0}, {0.1f, 0.95f, 0}, {-0.6f, 0.8f, 0}, {-1.2f, 0.55f, 0},
                                {-1.8f, 0.9f, 0}, {-1.3f, 0.4f, 0}, {-2.2f, 0.5f, 0}}};
constexpr CarrierPath kPathDown{{{1.9f, -0.4f, 0}, {1.2f, -0.7f, 0}, {0.6f, -0.9f, 0}, {0.0f, -0.75f, 0},
                                 {-0.6f, -0.95f, 0}, {-1.2f, -0.7f, 0}, {-1.9f, -0.45f, 0}, {-1.3f, -0.35f, 0},
                                 {-0.7f, -0.65f, 0}, {0.0f, -0.95f, 0}, {0.7f, -0.7f, 0}, {1.3f, -0.4f, 0},
                                 {0.8f, -0.85f, 0}, {0.2f, -0.6f, 0}, {2.2f, -0.3f, 0}}};
constexpr float kCarrierRadius = 0.34f, kCarrierSize = 0.72f;
constexpr engine::Vec3 kEggMosterAt{2.25f, 0.95f, 0};
constexpr float kEggMosterRadius = 0.4f, kEggMosterSize = 0.86f;

// Colliders are triggers unless the caller says otherwise, and the callers here all keep that
// default: they report contact and do not push objects apart.
engine::CircleCollider2D& AddCircle(engine::GameObject& o, float radius, bool trigger = true) {
  auto& c = o.AddComponent<engine::CircleCollider2D>(radius);
  c.SetTrigger(trigger);
  return c;
}

engine::Rigidbody2D& AddBody(engine::GameObject& o) {
  auto& rb = o.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
  // The shot speeds are impulses and count on this mass: an impulse of 6 on mass 1 gives 6 units
  // per second, while mass 2 would give only 3.
  rb.SetMass(1);
  return rb;
}

// The active state is set before the child is returned, so components the caller adds to a hidden
// child are added while it is inactive.
engine::GameObject& Child(engine::Runtime& rt, engine::GameObject& parent, const char* name, bool shown = true) {
  auto& o = rt.CreateObject(name, &parent);
  o.SetActive(shown);
  return o;
}

// One enemy template of a kind: body, trigger, look (three skeletons), health bar, effects.
template <class T>
T& MakeEnemy(engine::Runtime& rt, PrefabGame kind) {
  // T must be EnemyBase or derive from it, because the callers store the result as a reference to
  // EnemyBase. The kind selects the pool key, which goes to both the template and the component,
  // so T and kind have to be paired correctly at the call.
  auto& o = rt.CreateTemplate(PoolKeys::Enemy(kind));
  o.SetTag(TagText(BattleTag::Enemy));
  o.SetLayer(BattleLayers::kEnemy);
  AddBody(o);
  // The plain enemy gets 0.16; the other kinds are a tenth larger, 0.176.
  auto& collider = AddCircle(o, kind == PrefabGame::Enemy ? kEnemyRadius : kEnemyRadius * 1.1f);
  auto& enemy = o.AddComponent<T>();
  enemy.poolingKey = std::string(PoolKeys::Enemy(kind));
  enemy.speed = 1;
  enemy.health = 10;
  auto& look = o.AddComponent<SetSpineEnemy>();
  auto& anim = Child(rt, o, "Anim");
  enemy.Anim = anim.ref();
  // The three skeletons start out identical and only the first is shown. They are appended in
  // order, so index i in the look's list is the child named "Skeleton" plus i.
  for (int i = 0; i < 3; ++i) {
    auto& s = Child(rt, anim, ("Skeleton" + std::to_string(i)).c_str(), i == 0);
    auto& skel = s.AddComponent<engine::SkeletonAnimation>();
    skel.skeletonName = "enemy";
    skel.startingAnimation = "Move";
    skel.size = kEnemySize;
    skel.sortingLayer = 2;
    look.skelGraphic.emplace_back(&skel);
  }
  // The bar starts hidden. The enemy and its look component both hold a reference to this same
  // object, so hiding or replacing it affects both.
  auto& bar = Child(rt, o, "Process", false);
  bar.transform().SetLocalPosition({0, 0.3f, 0});
  auto& fill = Child(rt, bar, "Percent");
  fill.transform().SetLocalScale(engine::Vec3{1, 1, 1});
  enemy.process = bar.ref();
  enemy.percent = fill.ref();
  look.process = bar.ref();
  enemy.fxPosion = Child(rt, o, "FxPoison", false).ref();
  enemy.snow = Child(rt, o, "Snow", false).ref();
  (void)collider;
  return enemy;
}

// Serves the fortress and the archers alike. The layer decides what the shot can meet: kShot
// touches enemies and the boundary, kEnemyShot touches the fortress's area and the boundary. Tag
// and layer must therefore name the same side. Damage is not set here; the archers' shot gets its
// value from the caller.
BulletBase& MakeShot(engine::Runtime& rt, std::string_view key, BattleTag tag, int layer, float speed) {
  auto& o = rt.CreateTemplate(key);
  o.SetTag(TagText(tag));
  o.SetLayer(layer);
  AddBody(o);
  AddCircle(o, kShotRadius);
  auto& b = o.AddComponent<BulletBase>();
  b.poolingKey = std::string(key);
  b.speed = speed;
  Child(rt, o, "Art");
  return b;
}

// Builds the three bomb types, which differ in component, key and tag. Unlike enemies and shots
// they get no rigid body, and their layer meets only enemies. The "FX" child is hidden and no
// reference to it is kept here, so its name is the only handle this code leaves.
template <class T>
T& MakeBomb(engine::Runtime& rt, std::string_view key, BattleTag tag) {
  auto& o = rt.CreateTemplate(key);
  o.SetTag(TagText(tag));
  o.SetLayer(BattleLayers::kWeapon);
  auto& cd = AddCircle(o, kBombRadius);
  auto& b = o.AddComponent<T>();
  b.poolingKey = std::string(key);
  b.cd = engine::Ref<engine::CircleCollider2D>(&cd);
  b.Sprite = Child(rt, o, "Sprite").ref();
  Child(rt, o, "FX", false);
  return b;
}

// Reading the first two numbers of each key as time and value, Medium falls from 1 to 0.45 across
// the wave, so late waits weigh less than half as much as the first. Hard starts at 1.2, passes
// 0.7 at 60% and ends at 0.15, an eighth of its opening weight.
engine::Curve Pacing(GameDifficulty d) {
  // Weights of the waits between spawns across a wave: even, quickening, and a late rush.
  switch (d) {
    case GameDifficulty::Easy: return engine::Curve({{0, 1, 0, 0}, {1, 1, 0, 0}});
    case GameDifficulty::Medium: return engine::Curve({{0, 1, 0, 0}, {1, 0.45f, -0.8f, 0}});
    case GameDifficulty::Hard: return engine::Curve({{0, 1.2f, 0, 0}, {0.6f, 0.7f, -1.2f, -1.2f}, {1, 0.15f, 0, 0}});
  }
  // Reached only by a value outside the three named difficulties; it gives that case a usable
  // curve and the function a return on every path.
  return engine::Curve::Linear01();
}

}  // namespace

BattleObjects BattleScene::Build(engine::Runtime& rt) {
  BattleObjects out;
  // A runtime that already has a physics world keeps it, and the layer table is applied in either
  // case. Both happen before the first collider is created.
  if (!rt.GetModule<engine::PhysicsWorld>()) rt.AddModule(std::make_unique<engine::PhysicsWorld>());
  BattleLayers::Configure(*rt.GetModule<engine::PhysicsWorld>());
  // Started straight into the battle (tests, the simulator, --scene 1): the manager the lobby would
  // have made.
  GameManager::Create(rt);

  auto& root = rt.CreateObject("Battle");
  // Live objects hang from this root directly or through a parent such as the fortress. Templates
  // are made with CreateTemplate and are not placed under it.
  out.root = &root;
  auto& camera = rt.CreateObject("Main Camera", &root);
  camera.transform().SetLocalPosition({0, 0, -10});
  out.camera = &camera;

  // The fortress and the rings centred on it.
  auto& fortress = rt.CreateObject("Fortress", &root);
  fortress.SetTag(TagText(BattleTag::Fortress));
  fortress.SetLayer(BattleLayers::kArea);
  // The fortress itself is a disc, unlike the rings below, so enemies and archers' shots can touch
  // its body.
  AddCircle(fortress, kFortressRadius);
  auto& fortressView = fortress.AddComponent<FortressController>();
  auto& towerArt = Child(rt, fortress, "Tower");
  auto& towerSkel = towerArt.AddComponent<engine::SkeletonAnimation>();
  towerSkel.skeletonName = "tower";
  towerSkel.size = 1.05f;
  towerSkel.sortingLayer = 1;
  fortressView.skelGraphic = engine::Ref<engine::SkeletonAnimation>(&towerSkel);
  out.fortress = &fortress;

  // The rings are edges, not discs: an enemy touches one as it crosses it, and a late wave's pile of
  // enemies inside them costs the trigger world nothing.
  auto ring = [&](const char* name, BattleTag tag, float radius) -> engine::EdgeRingCollider2D& {
    auto& o = rt.CreateObject(name, &root);
    o.SetTag(TagText(tag));
    o.SetLayer(BattleLayers::kArea);
    auto& edge = o.AddComponent<engine::EdgeRingCollider2D>();
    edge.SetTrigger(true);
    edge.SetCircle(radius, 48);
    return edge;
  };
  ring("FiringZone", BattleTag::FiringZone, kFiringZoneRadius);
  ring("StealthDetectionRange", BattleTag::StealthDetectionRange, kDetectionRadius);
  // Same circle as the firing zone but under its own tag, so contacts with the two can be told
  // apart. The reference is kept because the battle controller needs this ring later.
  auto& maxShield = ring("MaxShield", BattleTag::MaxShield, kFiringZoneRadius);
  auto& boundary = rt.CreateObject("RangeBullet", &root);
  boundary.SetTag(TagText(BattleTag::RangeBullet));
  boundary.SetLayer(BattleLayers::kBoundary);
  // Built without the ring helper because it is a rectangle on its own layer. That layer meets
  // only the two kinds of shot, so enemies cross this edge without a contact.
  boundary.AddComponent<engine::EdgeRingCollider2D>().SetRectangle(kBoundaryWidth, kBoundaryHeight);
  boundary.GetComponent<engine::EdgeRingCollider2D>()->SetTrigger(true);

  auto& shield = Child(rt, fortress, "Shield", false);
  auto& rangeImage = Child(rt, fortress, "RangeImage");
  auto& container = rt.CreateObject("Container", &root);
  out.container = &container;

  // Controllers. The battle controller comes first: its start builds the stats the HUD reads.
  auto& controllers = rt.CreateObject("GamePlay", &root);
  auto& gp = controllers.AddComponent<GamePlay>();
  auto& hud = rt.CreateObject("UIGamePlay", &root).AddComponent<UIGamePlay>();
  out.gamePlay = &gp;
  out.hud = &hud;
  // The back key's handler sits on the HUD's own object and is given the HUD here, once it exists.
  hud.gameObject().AddComponent<BDGame>()._uiGamePlay = engine::Ref<UIGamePlay>(&hud);
  gp.fortress = fortress.ref();
  gp.parent = container.ref();
  gp.shield = shield.ref();
  gp.rangeImage = rangeImage.ref();
  gp.maxShield = engine::Ref<engine::EdgeRingCollider2D>(&maxShield);
  gp._fortressController = engine::Ref<FortressController>(&fortressView);
  // A new difficulty needs an entry in this list as well as a case in Pacing; without the entry no
  // curve is stored for it.
  for (auto d : {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard}) gp.curves[d] = Pacing(d);

  // Enemy templates, one per kind.
  auto& archerShot = MakeShot(rt, PoolKeys::EnemyShot, BattleTag::BulletEnemy, BattleLayers::kEnemyShot, kEnemyShotSpeed);
  archerShot.damage = kEnemyShotDamage;
  // Each kind is named twice, as the map key and as the argument that picks the pool key. The two
  // must agree, or the controller would look up one kind and find another's template.
  gp.prefabEnemy[PrefabGame::Enemy] = engine::Ref<EnemyBase>(&MakeEnemy<EnemyBase>(rt, PrefabGame::Enemy));
  auto& archer = MakeEnemy<EnemyArcher>(rt, PrefabGame::Enemy_Archer);
  archer.prefabBullet = engine::Ref<BulletBase>(&archerShot);
  gp.prefabEnemy[PrefabGame::Enemy_Archer] = engine::Ref<EnemyBase>(&archer);
  gp.prefabEnemy[PrefabGame::Enemy_Stealth] = engine::Ref<EnemyBase>(&MakeEnemy<EnemyStealth>(rt, PrefabGame::Enemy_Stealth));
  gp.prefabEnemy[PrefabGame::Enemy_Merge] = engine::Ref<EnemyBase>(&MakeEnemy<EnemyMerge>(rt, PrefabGame::Enemy_Merge));
  auto& shielded = MakeEnemy<EnemyShield>(rt, PrefabGame::Enemy_Shield);
  shielded.timeShield = kShieldTime;
  shielded.timeRun = kRunTime;
  gp.prefabEnemy[PrefabGame::Enemy_Shield] = engine::Ref<EnemyBase>(&shielded);
  gp.prefabEnemy[PrefabGame::Enemy_Teleport] = engine::Ref<EnemyBase>(&MakeEnemy<EnemyTeleport>(rt, PrefabGame::Enemy_Teleport));
  auto& explosive = MakeEnemy<EnemyExplosive>(rt, PrefabGame::Enemy_Explosive);
  // MakeEnemy does not hand back the collider it adds, so it is fetched from the object. It is the
  // same 0.176 circle that detects contacts, not a second one.
  explosive.cd = engine::Ref<engine::CircleCollider2D>(explosive.gameObject().GetComponent<engine::CircleCollider2D>());
  explosive.effect = Child(rt, explosive.gameObject(), "Blast", false).ref();
  gp.prefabEnemy[PrefabGame::Enemy_Explosive] = engine::Ref<EnemyBase>(&explosive);
  gp.prefabEnemy[PrefabGame::Enemy_Apparate] = engine::Ref<EnemyBase>(&MakeEnemy<EnemyApparate>(rt, PrefabGame::Enemy_Apparate));
  gp.prefabEnemy[PrefabGame::Enemy_Toxic] = engine::Ref<EnemyBase>(&MakeEnemy<EnemyToxic>(rt, PrefabGame::Enemy_Toxic));

  // The fortress's shots, one template per tower skin and star tier.
  for (size_t t = 0; t < KSConst::LIST_NAMESKIN_TOWER.size(); ++t) {
    for (const char* tier : {"_lv1", "_lv2", "_lv3"}) {
      const std::string key = std::string(KSConst::LIST_NAMESKIN_TOWER[t]) + tier;
      gp.prefabBullet[key] = engine::Ref<BulletBase>(&MakeShot(rt, key, BattleTag::Bullet, BattleLayers::kShot, kShotSpeed));
    }
  }

  // Passive weapons.
  gp.bomb = engine::Ref<Bomb>(&MakeBomb<Bomb>(rt, PoolKeys::Bomb, BattleTag::Bomb));
  // Kept as a plain Bomb reference, which requires PoisonBomb to derive from Bomb; the frozen bomb
  // has a field of its own type.
  gp.poisionBomb = engine::Ref<Bomb>(&MakeBomb<PoisonBomb>(rt, PoolKeys::PoisonBomb, BattleTag::PoisonBomb));
  gp.frozenBomb = engine::Ref<FrozenBomb>(&MakeBomb<FrozenBomb>(rt, PoolKeys::FrozenBomb, BattleTag::FrozenBomb));
  {
    auto& o = rt.CreateTemplate(PoolKeys::Satellite);
    o.SetLayer(BattleLayers::kWeapon);
    auto& s = o.AddComponent<SateLlite>();
    s.poolingKey = std::string(PoolKeys::Satellite);
    // Tag, collider and controller go on this child and not on the template's root, so it is the
    // drone that touches enemies, wherever it stands relative to the root.
    auto& drone = Child(rt, o, "Drone");
    drone.SetTag(TagText(BattleTag::Satellite));
    drone.SetLayer(BattleLayers::kWeapon);
    AddCircle(drone, kDroneRadius);
    s.drone = engine::Ref<DroneController>(&drone.AddComponent<DroneController>());
    gp.satellite = engine::Ref<SateLlite>(&s);
  }
  auto& traps = rt.CreateObject("Traps", &root);
  auto& trapController = traps.AddComponent<TrapController>();
  trapController.centerPoint = fortress.ref();
  // Traps are not pooled: these eight are live objects that start hidden. Each is appended to the
  // battle controller's list and to the trap controller's in the same pass, so an index means the
  // same trap in both.
  for (int i = 0; i < 8; ++i) {
    auto& o = Child(rt, traps, ("Trap" + std::to_string(i)).c_str(), false);
    o.SetTag(TagText(BattleTag::Trap));
    o.SetLayer(BattleLayers::kWeapon);
    AddCircle(o, kTrapRadius);
    auto& trap = o.AddComponent<Trap>();
    gp.listTrap.emplace_back(&trap);
    trapController.trap.push_back(o.ref());
  }
  gp._TrapController = engine::Ref<TrapController>(&trapController);

  // Floating texts of the HUD.
  auto makeText = [&](std::string_view key) {
    auto& o = rt.CreateTemplate(key);
    auto& t = o.AddComponent<TextDamage>();
    t.poolingKey = std::string(key);
    return engine::Ref<TextDamage>(&t);
  };
  hud.textRed = makeText(PoolKeys::TextRed);
  hud.textYellow = makeText(PoolKeys::TextYellow);
  hud.textGreen = makeText(PoolKeys::TextGreen);
  hud.textMagenta = makeText(PoolKeys::TextMagenta);
  hud.textWhite = makeText(PoolKeys::TextWhite);
  hud.textBlue = makeText(PoolKeys::TextBlue);
  {
    auto& o = rt.CreateTemplate(PoolKeys::Meat);
    // The bare pool component is enough here, as the template needs a key but no behaviour of its
    // own.
    auto& mark = o.AddComponent<PoolObject>();
    mark.poolingKey = std::string(PoolKeys::Meat);
    hud.meat = engine::Ref<PoolObject>(&mark);
  }
  {
    auto& o = rt.CreateTemplate(PoolKeys::RewardIcon);
    auto& icon = o.AddComponent<RewardGame>();
    icon.poolingKey = std::string(PoolKeys::RewardIcon);
    auto& art = Child(rt, o, "Icon");
    icon.icon = engine::Ref<engine::SpriteRenderer>(&art.AddComponent<engine::SpriteRenderer>());
    auto& label = Child(rt, o, "Label");
    label.transform().SetLocalPosition({0.42f, 0, 0});
    icon.label = engine::Ref<engine::TextRenderer>(&label.AddComponent<engine::TextRenderer>());
    icon.x = engine::Ref<PoolObject>(&icon);
    hud.rg = engine::Ref<RewardGame>(&icon);
  }
  // Parented to the fortress so that it follows it, though the HUD holds the reference.
  hud.fxHealing = Child(rt, fortress, "FxHealing", false).ref();
  // Comes after the root, fortress, container and both controllers have been stored in the result
  // it is given.
  SkillTower::Build(rt, out);

  // The reward carrier and the egg creature: tappable, on a layer that touches nothing, hidden until
  // sent (the carrier) or until the battle starts during their event (the egg creature).
  {
    auto& o = Child(rt, root, "EnemyRewardCrystal", false);
    // Configure switches every pair off and turns none back on for kDefault, so the collider added
    // next never yields contacts with enemies or shots.
    o.SetLayer(BattleLayers::kDefault);
    AddCircle(o, kCarrierRadius);
    auto& carrier = o.AddComponent<EnemyRewardCrystal>();
    carrier.pathLeft = kPathLeft;
    carrier.pathRight = kPathRight;
    carrier.pathTop = kPathTop;
    carrier.pathDown = kPathDown;
    auto& art = Child(rt, o, "Art");
    auto& skel = art.AddComponent<engine::SkeletonAnimation>();
    skel.skeletonName = "carrier";
    // Keeps the animation at its normal pace when the game's time scale changes, for instance with
    // the speed control.
    skel.unscaledTime = true;
    skel.size = kCarrierSize;
    skel.sortingLayer = 2;
    // Enemies, carrier and egg creature share sorting layer 2; order 20 against the egg creature's
    // 15 draws the carrier in front where they overlap.
    skel.orderInLayer = 20;
    carrier.animator = engine::Ref<engine::SkeletonAnimation>(&skel);
    auto& hint = Child(rt, o, "Taap", false);
    hint.transform().SetLocalPosition({0.3f, 0.45f, 0});
    carrier.taap = hint.ref();
    Child(rt, o, "ClickParticle", false);
    hud.enemyRewardCrystal = engine::Ref<EnemyRewardCrystal>(&carrier);
  }
  {
    auto& o = Child(rt, root, "EggMoster", false);
    o.SetLayer(BattleLayers::kDefault);
    o.transform().SetPosition(kEggMosterAt);
    AddCircle(o, kEggMosterRadius);
    auto& egg = o.AddComponent<EggMoster>();
    auto& art = Child(rt, o, "Art");
    auto& skel = art.AddComponent<engine::SkeletonAnimation>();
    skel.skeletonName = "egg";
    skel.unscaledTime = true;
    skel.size = kEggMosterSize;
    skel.sortingLayer = 2;
    skel.orderInLayer = 15;
    egg.skelGraphic = engine::Ref<engine::SkeletonAnimation>(&skel);
    // Relies on the HUD's yellow text having been made above; assigned any earlier, this would
    // copy an empty reference.
    egg.textDamage = hud.textYellow;
    hud.eggMoster = engine::Ref<EggMoster>(&egg);
  }

  // Last, so that it receives the finished scene.
  Decorate(rt, out);
  return out;
}

// The handlers capture nothing and ask for the current HUD at each call, so they can be registered
// before a battle exists and keep working across several.
void BattleScene::RegisterScreens() {
  ScreenDirectory::Register("settings-battle", [](engine::Runtime&, std::string& error) {
    UIGamePlay* hud = UIGamePlay::Instance();
    // The comma expression stores the message first and then yields false, so the caller gets both
    // the reason and the failure.
    if (!hud) return error = "the battle's settings open only in a battle", false;
    hud->ShowSetting();
    return true;
  });
  ScreenDirectory::Register("reward-carrier", [](engine::Runtime&, std::string& error) {
    UIGamePlay* hud = UIGamePlay::Instance();
    // A missing HUD carries through as a null carrier, so the single check below covers both
    // cases.
    EnemyRewardCrystal* carrier = hud ? hud->enemyRewardCrystal.Get() : nullptr;
    if (!carrier) return error = "the reward carrier walks only in a battle", false;
    carrier->RunEnemyReward(hud->isChest);
    return true;
  });
  ScreenDirectory::Register("egg-popup", [](engine::Runtime&, std::string& error) {
    UIGamePlay* hud = UIGamePlay::Instance();
    EggMoster* egg = hud ? hud->eggMoster.Get() : nullptr;
    if (!egg || !egg->gameObject().activeInHierarchy()) return error = "the egg creature shows only during its event", false;
    if (!egg->isOpenEgg) egg->timeRun = static_cast<float>(egg->timeCooldown);  // its egg comes up now
    // Run by hand so that the timer just filled is acted on before the tap; otherwise the tap
    // would arrive ahead of the next regular update.
    egg->Update();
    egg->Tap();
    return true;
  });
  ScreenDirectory::Register("revival", [](engine::Runtime&, std::string& error) {
    UIGamePlay* hud = UIGamePlay::Instance();
    GamePlay* gp = GamePlay::Instance();
    if (!hud || !gp) return error = "the revival offer opens only in a battle", false;
    if (hud->isGameOver) return error = "the battle is over", false;
    // The battle is marked as lost before the pop-up is opened, so it opens on zero health and set
    // flags. The flag set here is the battle controller's; the check above reads the HUD's
    // separate one, which tells whether the battle is already over there.
    gp->hpFortress = 0;
    gp->isGameOver = true;
    hud->isShowPopup = true;
    hud->ShowPopup();
    return true;
  });
}

}  // namespace idlefort
