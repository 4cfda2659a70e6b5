// Lifecycle of objects and behaviours: the order of hooks the game relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

// Drives a runtime frame by frame and compares the exact order of hook calls with an expected
// list. Recorder turns its hooks into lines of the form "label:hook" and appends them through this
// pointer to the fixture's log; Make builds a labelled object, and Take hands over the lines so
// far and empties the log, so an expectation covers just what happened since the last Take. The
// pointer is set only while a test of the fixture runs. The Transform tests at the end use no log:
// they check positions, mirroring, parents and sibling order in runtimes of their own.
std::vector<std::string>* gLog = nullptr;

class Recorder : public engine::Cloneable<Recorder> {
public:
  std::string label = "r";
  void OnCreate() override { Note("create"); }
  void OnShow() override { Note("show"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnHide() override { Note("hide"); }
  void OnDestroyed() override { Note("destroyed"); }

private:
  void Note(const char* what) {
    // The fixture's runtime is destroyed after TearDown has cleared the pointer, so hooks that run
    // while it removes the objects left over find null here and must write nothing.
    if (gLog) gLog->push_back(label + ":" + what);
  }
};

class LifecycleTest : public ::testing::Test {
protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  std::vector<std::string> log;
  // Declared after log, so it is destroyed before it.
  engine::Runtime rt{1};

  Recorder& Make(const std::string& name, bool shown = true, engine::GameObject* parent = nullptr) {
    // Within the build the hooks wait for EndBuild, so the shown flag and the label are in place
    // before create and show are recorded. Without it AddComponent would fire both at once, under
    // the default label "r".
    rt.BeginBuild();
    auto& go = rt.CreateObject(name, parent);
    go.SetActive(shown);
    auto& r = go.AddComponent<Recorder>();
    r.label = name;
    rt.EndBuild();
    return r;
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, ShownObjectIsCreatedAtOnceAndStartsBeforeItsFirstUpdate) {
  Make("a");
  EXPECT_EQ(Take(), (Log{"a:create", "a:show"}));
  rt.Step();
  EXPECT_EQ(Take(), (Log{"a:start", "a:update"}));
  rt.Step();
  EXPECT_EQ(Take(), (Log{"a:update"}));
}

TEST_F(LifecycleTest, HiddenObjectIsCreatedWhenFirstShown) {
  Recorder& r = Make("a", false);
  rt.Step();
  EXPECT_TRUE(Take().empty());
  r.gameObject().SetActive(true);
  EXPECT_EQ(Take(), (Log{"a:create", "a:show"}));
  r.gameObject().SetActive(false);
  r.gameObject().SetActive(true);
  EXPECT_EQ(Take(), (Log{"a:hide", "a:show"}));  // created only once
  // No frame has passed while the object was shown, so its start is still owed; the hide and show
  // in between neither lose it nor double it.
  rt.Step();
  EXPECT_EQ(Take(), (Log{"a:start", "a:update"}));
}

TEST_F(LifecycleTest, StartsRunInCreationOrder) {
  Make("c");
  Make("a");
  Make("b");
  Take();
  rt.Step();
  // The starts all come before the first update, and both passes follow the order of creation (c,
  // a, b), not that of the names.
  EXPECT_EQ(Take(), (Log{"c:start", "a:start", "b:start", "c:update", "a:update", "b:update"}));
}

TEST_F(LifecycleTest, HidingTheParentHidesChildrenAndStopsUpdates) {
  Recorder& parent = Make("p");
  Make("c", true, &parent.gameObject());
  rt.Step();
  Take();
  parent.gameObject().SetActive(false);
  // The parent's hook runs before the child's, and the child is told although its own flag was not
  // touched.
  EXPECT_EQ(Take(), (Log{"p:hide", "c:hide"}));
  rt.Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyIsDeferredButRefsReadGoneAtOnce) {
  Recorder& r = Make("a");
  engine::Ref<engine::GameObject> ref = r.gameObject().ref();
  engine::Ref<Recorder> cref(&r);
  rt.Step();
  Take();
  rt.Destroy(r.gameObject());
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  EXPECT_TRUE(Take().empty());  // nothing yet
  rt.Step();
  EXPECT_EQ(Take(), (Log{"a:hide", "a:destroyed"}));  // no update in the frame it goes
  // The fixture made no other object, so zero means the object itself is gone, not just hidden.
  EXPECT_EQ(rt.ObjectCount(), 0u);
  Make("b");  // reuses the slot; the old ref stays stale
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, NeverShownObjectGetsNoDestroyHook) {
  Recorder& r = Make("a", false);
  rt.Destroy(r.gameObject());
  rt.Step();
  // The object never had its create hook, so neither hide nor destroyed may follow.
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  // Creates one object from inside an update; the flag keeps later frames from adding more. Create
  // and show then run within that same update, while start and the first update wait for the next
  // frame.
  struct Spawner : engine::Cloneable<Spawner> {
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      auto& go = runtime().CreateObject("late");
      go.AddComponent<Recorder>().label = "late";
    }
  };
  rt.CreateObject("s").AddComponent<Spawner>();
  rt.Step();
  EXPECT_EQ(Take(), (Log{"r:create", "r:show"}));  // label set after AddComponent outside a build
  rt.Step();
  EXPECT_EQ(Take(), (Log{"late:start", "late:update"}));
}

TEST_F(LifecycleTest, DisablingABehaviourHidesItButKeepsTheObjectShown) {
  Recorder& r = Make("a");
  rt.Step();
  Take();
  r.SetEnabled(false);
  rt.Step();
  // The log is taken after the step, so this list also proves that the disabled behaviour got no
  // update.
  EXPECT_EQ(Take(), (Log{"a:hide"}));
  EXPECT_TRUE(r.gameObject().activeInHierarchy());
  r.SetEnabled(true);
  rt.Step();
  // No second start: the behaviour had its start in the first frame, and enabling it again only
  // shows it.
  EXPECT_EQ(Take(), (Log{"a:show", "a:update"}));
}

TEST(Transform, MirrorsAndParentChain) {
  engine::Runtime rt;
  auto& parent = rt.CreateObject("p");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale(2);
  auto& child = rt.CreateObject("c", &parent);
  child.transform().SetLocalPosition({1, 1, 0});
  // The parent's scale applies to the child's offset before its position is added: 10 + 2 * 1 =
  // 12, and for y 0 + 2 * 1 = 2.
  EXPECT_FLOAT_EQ(child.transform().position().x, 12);
  EXPECT_FLOAT_EQ(child.transform().position().y, 2);
  child.transform().SetPosition({0, 0, 0});
  // Setting a world position solves for the local one: (0 - 10) / 2 = -5.
  EXPECT_NEAR(child.transform().localPosition().x, -5, 1e-5);
  EXPECT_FALSE(child.transform().IsMirrored());
  child.transform().SetLocalEulerAngles({0, 180, 0});
  EXPECT_TRUE(child.transform().IsMirrored());
  auto right = child.transform().LocalToWorld().ApplyVector({1, 0, 0});
  EXPECT_NEAR(right.x, -2, 1e-5);  // mirrored left-right, scaled by the parent
  child.transform().SetLocalEulerAngles({180, 180, 0});
  EXPECT_FALSE(child.transform().IsMirrored());  // both flips: a half turn
  child.transform().SetLocalEulerAngles({0, 0, 90});
  auto up = child.transform().LocalToWorld().ApplyVector({1, 0, 0});
  // A quarter turn about z carries the x axis onto y, with the parent's scale of 2 as its length.
  EXPECT_NEAR(up.y, 2, 1e-5);
}

TEST(Transform, SetParentKeepsWorldPositionAndSiblingOrderCanChange) {
  engine::Runtime rt;
  auto& a = rt.CreateObject("a");
  a.transform().SetLocalPosition({5, 5, 0});
  auto& b = rt.CreateObject("b");
  b.transform().SetLocalPosition({1, 2, 0});
  b.SetParent(&a);
  EXPECT_NEAR(b.transform().position().x, 1, 1e-5);
  // The world position is kept, so the local one changes to 1 - 5 = -4.
  EXPECT_NEAR(b.transform().localPosition().x, -4, 1e-5);
  auto& c = rt.CreateObject("c", &a);
  auto& d = rt.CreateObject("d", &a);
  d.SetAsFirstSibling();
  EXPECT_EQ(a.children()[0], &d);
  c.SetSiblingIndex(0);
  EXPECT_EQ(a.children()[0], &c);
  // The children go from b, c, d to d, b, c and then to c, d, b, which leaves b at index 2.
  EXPECT_EQ(b.GetSiblingIndex(), 2);
  EXPECT_EQ(a.FindChild("d"), &d);
  EXPECT_EQ(a.FindChild("nope"), nullptr);
  a.SetParent(&b);  // a cycle is refused
  EXPECT_EQ(a.parent(), nullptr);
}

}  // namespace
