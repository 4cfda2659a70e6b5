/*
 * Keeps one shared SkeletonData per name, put there by Add or read from its asset by Find. Find
 * stores failures as null, so a missing skeleton is read and logged once, until Add replaces the
 * entry.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

SkeletonLibrary& SkeletonLibrary::Get() { return Runtime::Get().Service<SkeletonLibrary>(); }

std::shared_ptr<const SkeletonData> SkeletonLibrary::Add(SkeletonData data) {
  // Copied first, because the move below takes the name out of `data`. Holders of a replaced
  // skeleton keep the old data alive through their own pointers.
  std::string name = data.name;
  auto shared = std::make_shared<const SkeletonData>(std::move(data));
  byName_[name] = shared;
  return shared;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Find(std::string_view name) {
  if (auto it = byName_.find(name); it != byName_.end()) return it->second;
  std::shared_ptr<const SkeletonData> found;
  const std::string asset = "skeleton/" + std::string(name);
  if (!Assets::IsSafeName(asset, ".json")) {
    LogError("Skeleton: refused name \"" + std::string(name) + "\"");
  } else if (std::optional<std::string> text = Assets::ReadText(asset, ".json")) {
    if (auto data = SkeletonData::FromJson(*text, name, asset + ".json")) {
      found = std::make_shared<const SkeletonData>(std::move(*data));
    }
  }
  if (!found) LogError("Skeleton: no skeleton \"" + std::string(name) + "\"");
  byName_.emplace(std::string(name), found);
  return found;
}

}  // namespace engine
