// The named-event bus and the singleton bases.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventName.h"
#include "core/KSEventManager.h"
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace idlefort {
namespace {

TEST(EventBusTest, ListenersRunInOrderAndLeaveWithTheirOwners) {
  engine::Runtime rt;
  std::vector<int> calls;
  KSEventManager::EmitEvent("nobody");  // nothing happens
  auto& screen = rt.CreateObject("screen");
  auto& other = rt.CreateObject("other");
  // The token must be kept in a variable: its destruction removes the listener, as the scoped one
  // below shows.
  ListenerToken first = KSEventManager::Listen(EventName::EV_PURCHASED_NOADS, [&] { calls.push_back(1); });
  // A listener bound to an object needs no token, as it goes when that object is destroyed. The
  // optional id also registers a callback under the event name, an underscore and the id.
  KSEventManager::StartListening(EventName::EV_PURCHASED_NOADS, screen, [&] { calls.push_back(2); }, "id");
  KSEventManager::StartListening(EventName::EV_PURCHASED_NOADS, other, [&] { calls.push_back(3); });
  {
    ListenerToken scoped = KSEventManager::Listen(EventName::EV_PURCHASED_NOADS, [&] { calls.push_back(4); });
    KSEventManager::EmitEvent(EventName::EV_PURCHASED_NOADS);
  }
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(KSEventManager::HasCallBack("EV_PURCHASED_NOADS_id"));

  // The screen is destroyed and the scoped token is gone: neither is called again, and the screen's
  // callback registration goes with it.
  rt.Destroy(screen);
  calls.clear();
  // No Step runs between Destroy and this emit, so the listener has to go at once and not at the
  // end of a frame.
  KSEventManager::EmitEvent(EventName::EV_PURCHASED_NOADS);
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  EXPECT_FALSE(KSEventManager::HasCallBack("EV_PURCHASED_NOADS_id"));
  EXPECT_EQ(KSEventManager::ListenerCount(EventName::EV_PURCHASED_NOADS), 2u);

  // A moved token still owns its listener; a reset one owns nothing.
  ListenerToken moved = std::move(first);
  calls.clear();
  KSEventManager::EmitEvent(EventName::EV_PURCHASED_NOADS);
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  moved.Reset();
  calls.clear();
  KSEventManager::EmitEvent(EventName::EV_PURCHASED_NOADS);
  EXPECT_EQ(calls, (std::vector<int>{3}));

  // Listener 3 is still registered at this point, so an empty list afterwards shows the pause at
  // work and not a lack of listeners.
  KSEventManager::SetPaused(EventName::EV_PURCHASED_NOADS, true);
  calls.clear();
  KSEventManager::EmitEvent(EventName::EV_PURCHASED_NOADS);
  EXPECT_TRUE(calls.empty());
}

TEST(EventBusTest, AListenerThatRemovesAnotherDuringTheEmitStopsIt) {
  engine::Runtime rt;
  std::vector<int> calls;
  // Declared ahead of the first listener so that its lambda can capture it by reference; it is
  // filled in before the first emit.
  ListenerToken second;
  ListenerToken first = KSEventManager::Listen("e", [&] {
    calls.push_back(1);
    second.Reset();
  });
  second = KSEventManager::Listen("e", [&] { calls.push_back(2); });
  KSEventManager::EmitEvent("e");
  KSEventManager::EmitEvent("e");
  // A 2 in the list would mean the emit still called a listener removed while it ran. The second
  // emit resets an already empty token, which has to be harmless.
  EXPECT_EQ(calls, (std::vector<int>{1, 1}));
}

TEST(EventBusTest, EachRuntimeStartsWithAnEmptyBusAndOldTokensDoNotReachIt) {
  // Declared outside the block so that it outlives the runtime it was registered under.
  ListenerToken old;
  {
    engine::Runtime rt;
    old = KSEventManager::Listen("x", [] {});
    EXPECT_EQ(KSEventManager::ListenerCount("x"), 1u);
  }
  engine::Runtime rt;
  EXPECT_EQ(KSEventManager::ListenerCount("x"), 0u);
  // It has the same event name and is again the first listener on its bus, so a token matched by
  // name or position alone would remove this one.
  ListenerToken fresh = KSEventManager::Listen("x", [] {});
  old.Reset();  // belonged to the first run: removes nothing here
  EXPECT_EQ(KSEventManager::ListenerCount("x"), 1u);
}

// Counts OnAwake calls, which the surviving copy receives and the duplicate does not. It names no
// template, so Instance gives null when no Director exists.
struct Director : engine::Cloneable<Director, Singleton<Director>> {
  int awakes = 0;
  void OnAwake() override { ++awakes; }
};

struct Keeper : engine::Cloneable<Keeper, Singleton<Keeper>> {
  static SingletonAttribute GetSingletonAttribute() { return {"Prefabs/Keeper"}; }  // a path alone
};

TEST(SingletonTest, SecondCopyDestroysItselfAndInstanceIsFoundOrMade) {
  engine::Runtime rt;
  EXPECT_EQ(Director::Instance(), nullptr);
  auto& first = rt.CreateObject("a").AddComponent<Director>();
  auto& second = rt.CreateObject("b").AddComponent<Director>();
  EXPECT_EQ(first.awakes, 1);
  EXPECT_TRUE(second.isDestroy);
  EXPECT_EQ(second.awakes, 0);
  EXPECT_EQ(Director::Instance(), &first);
  rt.Destroy(first.gameObject());
  rt.Step();
  EXPECT_EQ(Director::Instance(), nullptr);  // searched again, none left

  // This miss must not be remembered, or the call after Register would still give null.
  EXPECT_EQ(Keeper::Instance(), nullptr);  // no template registered yet
  SingletonTemplates::Register("Prefabs/Keeper", [](engine::Runtime& r) -> engine::GameObject& {
    auto& o = r.CreateObject("Keeper(Clone)");
    o.AddComponent<Keeper>();
    return o;
  });
  Keeper* k = Keeper::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->gameObject().survivesSceneLoad());  // a path alone keeps it across scenes
  EXPECT_EQ(k->gameObject().name(), "Keeper");        // named after its type
  EXPECT_EQ(Keeper::Instance(), k);
}

}  // namespace
}  // namespace idlefort
