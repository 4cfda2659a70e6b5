#include "engine/skeleton/SkeletonData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

const SkeletonSkin* SkeletonData::FindSkin(std::string_view skin) const {
  for (const SkeletonSkin& s : skins) {
    if (s.name == skin) return &s;
  }
  return nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const SkeletonAnimationData& a : animations) {
    if (a.name == animation) return &a;
  }
  return nullptr;
}

std::optional<SkeletonData> SkeletonData::FromJson(std::string_view json, std::string_view name,
                                                   std::string_view source) {
  const std::string where = "Skeleton: " + std::string(source) + ": ";
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    LogError(where + "not valid JSON");
    return std::nullopt;
  }
  if (!doc.is_object() || !doc.contains("skins") || !doc["skins"].is_object() || !doc.contains("animations") ||
      !doc["animations"].is_object()) {
    LogError(where + "expected an object with \"skins\" and \"animations\" objects");
    return std::nullopt;
  }
  SkeletonData data;
  data.name = std::string(name);
  for (auto it = doc["skins"].begin(); it != doc["skins"].end(); ++it) {
    if (!it.value().is_string() || it.value().get<std::string>().empty()) {
      LogError(where + "skin \"" + it.key() + "\": sprite name must be a non-empty string");
      continue;
    }
    data.skins.push_back({it.key(), it.value().get<std::string>()});
  }
  for (auto it = doc["animations"].begin(); it != doc["animations"].end(); ++it) {
    const std::string key = "animation \"" + it.key() + "\": ";
    const nlohmann::json& a = it.value();
    if (!a.is_object()) {
      LogError(where + key + "must be an object");
      continue;
    }
    SkeletonAnimationData anim;
    anim.name = it.key();
    const std::string motion = a.value("motion", std::string("still"));
    if (auto m = MotionFromName(motion)) {
      anim.motion = *m;
    } else {
      LogError(where + key + "unknown motion \"" + motion + "\"");
      continue;
    }
    if (!a.contains("duration") || !a["duration"].is_number()) {
      LogError(where + key + "needs a numeric \"duration\"");
      continue;
    }
    const double duration = a["duration"].get<double>();
    if (!std::isfinite(duration) || duration < SkeletonAnimationData::kMinDuration) {
      LogError(where + key + "duration must be at least " + std::to_string(SkeletonAnimationData::kMinDuration) +
               " s");
      continue;
    }
    anim.duration = static_cast<float>(duration);
    if (a.contains("amplitude")) {
      if (!a["amplitude"].is_number()) {
        LogError(where + key + "\"amplitude\" must be a number");
        continue;
      }
      anim.amplitude = a["amplitude"].get<float>();
    }
    data.animations.push_back(std::move(anim));
  }
  if (doc.contains("defaultSkin")) {
    const nlohmann::json& d = doc["defaultSkin"];
    if (d.is_string() && data.FindSkin(d.get<std::string>())) {
      data.defaultSkin = d.get<std::string>();
    } else {
      LogError(where + "\"defaultSkin\" does not name one of the skins");
    }
  }
  return data;
}

}  // namespace engine
