#pragma once
// The base of everything the pool service hands out. `poolingKey` names the pool (the kind of object);
// it is a designer-set value on each template, and copies carry it.
#include <list>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace idlefort {

class PoolObject : public engine::Cloneable<PoolObject> {
public:
  std::string poolingKey;

  PoolObject() = default;
  // A copy belongs to no pool list until the pool service hands it out.
  PoolObject(const PoolObject& o) : Cloneable(o), poolingKey(o.poolingKey) {}

private:
  friend class PoolerController;
  bool idleInPool_ = false;  // handed back and not yet handed out again
  // Where it stands in its pool's active list, for removal in constant time.
  bool inActiveList_ = false;
  const void* activeOwner_ = nullptr;  // the list activeIt_ points into
  std::list<engine::Ref<PoolObject>>::iterator activeIt_;
};

}  // namespace idlefort
