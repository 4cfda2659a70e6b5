#pragma once
// The skeletons known to the running game, by name: those added in code and those read on first use
// from skeleton/<name>.json. Owned by the runtime (SkeletonLibrary::Get()); the data is shared, read-only,
// by every SkeletonAnimation that uses it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonLibrary {
public:
  static SkeletonLibrary& Get();  // the current runtime's instance

  // Registers (or replaces) a skeleton defined in code; its name is `data.name`.
  std::shared_ptr<const SkeletonData> Add(SkeletonData data);
  // The named skeleton, reading its asset on first use; nullptr (logged once) when it has neither.
  std::shared_ptr<const SkeletonData> Find(std::string_view name);

private:
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byName_;  // null: known missing
};

}  // namespace engine
