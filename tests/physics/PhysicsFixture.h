#pragma once
// Shared scaffolding of the trigger-world tests: a runtime with a PhysicsWorld module, builders for
// objects with a shape and a body, and a behaviour that writes every contact it receives to a log as
// "self+other" (begin) or "self-other" (end).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeRingCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using engine::BodyType;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Log = std::vector<std::string>;

class ContactLog : public engine::Cloneable<ContactLog> {
public:
  Log* log = nullptr;
  void OnTriggerEnter(GameObject& other) override { log->push_back(gameObject().name() + "+" + other.name()); }
  void OnTriggerExit(GameObject& other) override { log->push_back(gameObject().name() + "-" + other.name()); }
};

class PhysicsFixture : public ::testing::Test {
protected:
  explicit PhysicsFixture(engine::PhysicsWorld::Settings settings = {}) {
    rt.AddModule(std::make_unique<engine::PhysicsWorld>(settings));
    world = rt.GetModule<engine::PhysicsWorld>();
  }

  // An object at `pos` with a logging behaviour and, unless `body` is empty, a body of that type.
  GameObject& Object(const std::string& name, Vec2 pos, std::optional<BodyType> body) {
    GameObject& o = rt.CreateObject(name);
    o.transform().SetPosition({pos.x, pos.y, 0});
    o.AddComponent<ContactLog>().log = &log;
    if (body) o.AddComponent<engine::Rigidbody2D>(*body);
    return o;
  }
  GameObject& Circle(const std::string& name, Vec2 pos, float r, std::optional<BodyType> body = BodyType::Dynamic,
                     bool trigger = true) {
    GameObject& o = Object(name, pos, body);
    o.AddComponent<engine::CircleCollider2D>(r).SetTrigger(trigger);
    return o;
  }
  GameObject& Box(const std::string& name, Vec2 pos, Vec2 size, std::optional<BodyType> body = BodyType::Dynamic,
                  bool trigger = true) {
    GameObject& o = Object(name, pos, body);
    o.AddComponent<engine::BoxCollider2D>(size).SetTrigger(trigger);
    return o;
  }
  static engine::Rigidbody2D& Body(GameObject& o) { return *o.GetComponent<engine::Rigidbody2D>(); }

  void Frames(int n = 1, double realDelta = 1.0 / 60) {
    for (int i = 0; i < n; ++i) rt.Step(realDelta);
  }
  Log Take() { return std::exchange(log, {}); }

  Log log;  // declared before the runtime: behaviours write to it until the runtime is gone
  engine::Runtime rt{1};
  engine::PhysicsWorld* world = nullptr;
};

}  // namespace physics_test
