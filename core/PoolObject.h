#pragma once
// The base of everything the pool service hands out. `poolingKey` names the pool (the kind of object);
// it is a designer-set value on each template, and copies carry it.
//
// A copy handed out again must be indistinguishable from a new copy of its template. The pool restores
// the object's tree itself (see PoolerController::Spawn) and then calls ResetToTemplate, the one hook
// through which each pooled behaviour puts back its own fields. Whoever adds a field to a pooled
// behaviour restores it there.
#include <cstddef>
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

protected:
  // Called by the pool on every spawn, new copy or reused, after the tree was restored and before a
  // reused copy is shown (so routines cannot be started here). `prefab` is the template asked for; it
  // has the same concrete type as this object. An override first calls its base, then sets every field
  // of its own to what a new copy of `prefab` has once created: the template's designer values, and
  // what its creation step derives from them. References into its own tree stay as they are.
  virtual void ResetToTemplate(const PoolObject& prefab) { (void)prefab; }

private:
  friend class PoolerController;
  bool idleInPool_ = false;  // handed back and not yet handed out again
  // Where it stands in its pool's active list, for removal in constant time.
  bool inActiveList_ = false;
  const void* activeOwner_ = nullptr;  // the active list activeIndex_ is a place in
  size_t activeIndex_ = 0;
};

}  // namespace idlefort
