// Scene replacement and copies of templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

// Checks how a runtime replaces scenes, copies templates, finds objects and holds instances.
// Tracer writes its hooks through this pointer without a null check, so it must be set before a
// Tracer comes alive, and the log must outlive the runtime, whose end still runs hooks. Weapon
// carries a number, a vector and a ref into its own tree, so the clone test can tell values that
// are simply copied from a ref that must be redirected. The tests share no runtime.
std::vector<std::string>* gLog = nullptr;

struct Tracer : engine::Cloneable<Tracer> {
  std::string label;
  void OnCreate() override { gLog->push_back(label + ":create"); }
  void Start() override { gLog->push_back(label + ":start"); }
  void OnHide() override { gLog->push_back(label + ":hide"); }
  void OnDestroyed() override { gLog->push_back(label + ":destroyed"); }
};

void Add(engine::Runtime& rt, const char* name) {
  // The label is set after the component is added, yet the scene test expects "new:create": while
  // a scene is being built the hooks wait, so they see the finished label.
  rt.CreateObject(name).AddComponent<Tracer>().label = name;
}

TEST(SceneTest, LoadReplacesTheSceneNextFrameKeepingSurvivors) {
  // Declared outside the inner block so that it is still there when the runtime ends and its hooks
  // write to it.
  std::vector<std::string> log;
  gLog = &log;
  {
    engine::Runtime rt;
    rt.scenes().Register(0, "first", [](engine::Runtime& r) {
      Add(r, "old");
      auto& keeper = r.CreateObject("keeper");
      keeper.AddComponent<Tracer>().label = "keeper";
      keeper.SetSurvivesSceneLoad(true);
    });
    rt.scenes().Register(1, "second", [](engine::Runtime& r) { Add(r, "new"); });
    rt.scenes().LoadNow(0);
    rt.Step();
    log.clear();

    rt.scenes().LoadLevelAsync(1);
    EXPECT_EQ(rt.scenes().activeIndex(), 0);  // not before the next frame
    EXPECT_TRUE(log.empty());
    rt.Step();
    EXPECT_EQ(rt.scenes().activeIndex(), 1);
    // All of this happens in one frame: the old scene is hidden and destroyed before the new one
    // is created and started. The keeper adds no line, since it is neither hidden nor made again.
    EXPECT_EQ(log, (std::vector<std::string>{"old:hide", "old:destroyed", "new:create", "new:start"}));
    EXPECT_NE(rt.Find("keeper"), nullptr);
    EXPECT_EQ(rt.Find("old"), nullptr);
    EXPECT_NE(rt.Find("new"), nullptr);

    rt.scenes().LoadLevelAsync(7);  // unknown: logged and ignored
    EXPECT_FALSE(rt.scenes().loadPending());
    log.clear();
  }
  // The runtime's end destroys what was left, with hooks.
  EXPECT_EQ(log, (std::vector<std::string>{"keeper:hide", "keeper:destroyed", "new:hide", "new:destroyed"}));
  // The log goes out of scope here, and the global pointer must not be left aimed at it.
  gLog = nullptr;
}

struct Weapon : engine::Cloneable<Weapon> {
  int damage = 1;
  std::vector<int> upgrades;
  engine::Ref<engine::GameObject> barrel;  // a child of the same tree
  bool created = false;
  void OnCreate() override { created = true; }
  // A plain copy of the ref would still name the template's barrel; the map swaps it for the
  // matching child in the copy.
  void OnCloned(const engine::CloneMap& map) override { barrel = map.Map(barrel); }
};

TEST(CloneTest, CopiesAreIndependentAndCarryDesignerValues) {
  engine::Runtime rt;
  auto& tpl = rt.CreateTemplate("Gun");
  tpl.SetTag("Weapon");
  tpl.transform().SetLocalScale(2);
  auto& w = tpl.AddComponent<Weapon>();
  w.damage = 7;
  w.upgrades = {1, 2};
  auto& barrel = rt.CreateObject("Barrel", &tpl);
  w.barrel = barrel.ref();
  EXPECT_FALSE(tpl.activeInHierarchy());
  EXPECT_FALSE(w.created);  // templates never come alive

  auto& copy = rt.Clone(tpl);
  auto* cw = copy.GetComponent<Weapon>();
  ASSERT_NE(cw, nullptr);
  EXPECT_TRUE(cw->created);
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.tag(), "Weapon");
  EXPECT_EQ(cw->damage, 7);
  EXPECT_FLOAT_EQ(copy.transform().localScale().x, 2);
  ASSERT_NE(copy.FindChild("Barrel"), nullptr);
  EXPECT_EQ(cw->barrel.Get(), copy.FindChild("Barrel"));  // remapped into the copy

  cw->damage = 99;
  cw->upgrades.push_back(3);
  // The edits to the copy reach neither the number nor the vector of the template, so the next
  // copy starts from 7 again.
  EXPECT_EQ(w.damage, 7);
  EXPECT_EQ(w.upgrades.size(), 2u);
  auto& second = rt.Clone(tpl);
  EXPECT_EQ(second.GetComponent<Weapon>()->damage, 7);

  tpl.SetActive(false);  // a template's own flag is the state its copies start in
  auto& hidden = rt.Clone(tpl);
  EXPECT_FALSE(hidden.activeInHierarchy());
  // A copy that starts hidden is not created until it is first shown, like an object made by hand.
  EXPECT_FALSE(hidden.GetComponent<Weapon>()->created);
  hidden.SetActive(true);
  EXPECT_TRUE(hidden.GetComponent<Weapon>()->created);
}

TEST(RuntimeTest, FindAllSkipsTemplatesAndHiddenUnlessAsked) {
  engine::Runtime rt;
  rt.CreateTemplate("t").AddComponent<Weapon>();
  rt.CreateObject("a").AddComponent<Weapon>();
  auto& b = rt.CreateObject("b");
  b.AddComponent<Weapon>();
  b.SetActive(false);
  // Only "a" is shown, so the count is 1; asking for hidden ones adds "b" and makes 2. The
  // template is left out both times.
  EXPECT_EQ(rt.FindAll<Weapon>().size(), 1u);
  EXPECT_EQ(rt.FindAll<Weapon>(true).size(), 2u);
  EXPECT_EQ(rt.Find("b"), nullptr);  // Find sees shown objects only
}

TEST(RuntimeTest, InstancesBelongToTheRuntime) {
  struct Controller {};
  Controller c;
  {
    engine::Runtime rt;
    EXPECT_EQ(rt.GetInstance<Controller>(), nullptr);
    // The runtime is given the address of a controller that belongs to the test and outlives it.
    rt.SetInstance(&c);
    EXPECT_EQ(rt.GetInstance<Controller>(), &c);
  }
  engine::Runtime fresh;
  // The registry belongs to one runtime, so a new one does not know the controller given to the
  // last.
  EXPECT_EQ(fresh.GetInstance<Controller>(), nullptr);
}

}  // namespace
