#pragma once
// The base of everything the pool service hands out. `poolingKey` names the pool (the kind of object);
// it is a designer-set value on each template, and copies carry it.
#include <string>

#include "engine/core/Component.h"

namespace idlefort {

class PoolObject : public engine::Cloneable<PoolObject> {
public:
  std::string poolingKey;

private:
  friend class PoolerController;
  bool idleInPool_ = false;  // handed back and not yet handed out again
};

}  // namespace idlefort
