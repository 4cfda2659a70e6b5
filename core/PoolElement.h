#pragma once
// The marker of objects that the general pool (Pooler) hands out: the identity of their template.
#include <cstdint>

#include "engine/core/Component.h"

namespace idlefort {

class PoolElement : public engine::Cloneable<PoolElement, engine::Component> {
public:
  int32_t PoolID = 0;
};

}  // namespace idlefort
