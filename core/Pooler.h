#pragma once
// The general pool, keyed by the identity of the template object; the most recently stored element is
// reused first. It never shows or hides objects: callers hide an object before they despawn it and show
// it after they spawn it.
#include <cstdint>
#include <map>
#include <optional>

#include "core/ObjectPooling.h"
#include "core/PoolElement.h"
#include "core/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace idlefort {

class Pooler : public engine::Cloneable<Pooler, Singleton<Pooler>> {
public:
  PoolElement& Spawn(PoolElement& prefab, engine::Vec3 position, engine::Vec3 rotation);
  engine::GameObject& Spawn(engine::GameObject& prefab, engine::Vec3 position, engine::Vec3 rotation);
  void Despawn(PoolElement* element);
  void Despawn(engine::GameObject* element);

  // The identity a template is keyed by.
  static int32_t IdentityOf(const engine::GameObject& o) { return static_cast<int32_t>(o.Id().serial); }
  size_t StoredCount(int32_t key) const;

protected:
  void OnAwake() override { Init(); }

private:
  using Stack = ObjectPooling<engine::Ref<PoolElement>>;
  engine::GameObject* Reuse(int32_t key, engine::Vec3 position, engine::Vec3 rotation);
  std::optional<std::map<int32_t, Stack>> _pools;  // created on the first spawn
};

}  // namespace idlefort
