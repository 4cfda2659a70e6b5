/*
 * Turns the text of a skeleton asset into a SkeletonData and finds skins and animations in it by
 * name. FromJson first checks the shape of the whole document, then collects the skins, then the
 * animations, and settles the default skin last because it has to match a skin that was accepted.
 * A bad entry costs only itself, so the result may hold fewer entries than the asset, or none.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

// The match is exact, and the result points into `skins`: it is valid only while this data lives
// and the vector is left unchanged.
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

namespace {

// A JSON value as it would read in the asset, cut short: for messages.
std::string Shown(const nlohmann::json& v) {
  // The replace handler substitutes invalid UTF-8, where the default one would throw. A dump of 60
  // characters is cut to 37 plus three dots, 40 in all.
  std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

}  // namespace

// Every member is checked for its type before it is read, so no asset can make the JSON library throw:
// a bad entry is logged (file, member, problem) and skipped, a bad document is refused.
std::optional<SkeletonData> SkeletonData::FromJson(std::string_view json, std::string_view name,
                                                   std::string_view source) {
  const std::string where = "Skeleton: " + std::string(source) + ": ";
  // With exceptions off, malformed text comes back as a discarded value, which has to be tested
  // before anything else is read.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    LogError(where + "not valid JSON");
    return std::nullopt;
  }
  const auto member = [&doc](const char* key) -> const nlohmann::json* {
    if (!doc.is_object()) return nullptr;
    const auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
  };
  const nlohmann::json* skins = member("skins");
  const nlohmann::json* animations = member("animations");
  // The null tests come first because `member` returns nullptr for an absent key. Empty objects
  // pass, giving a skeleton without skins or animations.
  if (!skins || !skins->is_object() || !animations || !animations->is_object()) {
    LogError(where + "expected an object with \"skins\" and \"animations\" objects");
    return std::nullopt;
  }
  SkeletonData data;
  data.name = std::string(name);
  // The JSON library keeps object keys sorted, so entries arrive in name order, not in the order
  // of the file.
  for (auto it = skins->begin(); it != skins->end(); ++it) {
    if (!it.value().is_string() || it.value().get_ref<const std::string&>().empty()) {
      LogError(where + "skin \"" + it.key() + "\": sprite name must be a non-empty string, found " +
               Shown(it.value()));
      continue;
    }
    data.skins.push_back({it.key(), it.value().get<std::string>()});
  }
  for (auto it = animations->begin(); it != animations->end(); ++it) {
    const std::string key = "animation \"" + it.key() + "\": ";
    const nlohmann::json& a = it.value();
    if (!a.is_object()) {
      LogError(where + key + "must be an object, found " + Shown(a));
      continue;
    }
    SkeletonAnimationData anim;
    anim.name = it.key();
    // An absent motion leaves Motion::Still, but one that is present and wrong drops the whole
    // animation.
    if (const auto m = a.find("motion"); m != a.end()) {
      if (!m->is_string()) {
        LogError(where + key + "motion: expected the name of a motion, found " + Shown(*m));
        continue;
      }
      const std::optional<Motion> motion = MotionFromName(m->get_ref<const std::string&>());
      if (!motion) {
        LogError(where + key + "motion: unknown motion \"" + m->get<std::string>() + "\"");
        continue;
      }
      anim.motion = *motion;
    }
    const auto d = a.find("duration");
    if (d == a.end() || !d->is_number()) {
      LogError(where + key + "duration: needs a number of seconds" +
               (d == a.end() ? std::string() : ", found " + Shown(*d)));
      continue;
    }
    // The range is checked on the double, before narrowing to float. The finite test is needed
    // because NaN would make both comparisons false and so pass.
    const double duration = d->get<double>();
    if (!std::isfinite(duration) || duration < SkeletonAnimationData::kMinDuration ||
        duration > SkeletonAnimationData::kMaxDuration) {
      LogError(where + key + "duration: must be from " + std::to_string(SkeletonAnimationData::kMinDuration) +
               " to " + std::to_string(SkeletonAnimationData::kMaxDuration) + " s, found " + Shown(*d));
      continue;
    }
    anim.duration = static_cast<float>(duration);
    if (const auto amp = a.find("amplitude"); amp != a.end()) {
      // Written as a negated <= so that NaN is refused too. Negative values are allowed: -1.5
      // passes, 150 does not.
      if (!amp->is_number() || !(std::fabs(amp->get<double>()) <= SkeletonAnimationData::kMaxAmplitude)) {
        LogError(where + key + "amplitude: must be a number from -" +
                 std::to_string(SkeletonAnimationData::kMaxAmplitude) + " to " +
                 std::to_string(SkeletonAnimationData::kMaxAmplitude) + ", found " + Shown(*amp));
        continue;
      }
      anim.amplitude = static_cast<float>(amp->get<double>());
    }
    data.animations.push_back(std::move(anim));
  }
  // FindSkin sees only accepted skins, so a default naming a skipped one is reported here as well.
  // An absent default is not an error and leaves the name empty.
  if (const nlohmann::json* d = member("defaultSkin")) {
    if (d->is_string() && data.FindSkin(d->get_ref<const std::string&>())) {
      data.defaultSkin = d->get<std::string>();
    } else {
      LogError(where + "defaultSkin: does not name one of the skins, found " + Shown(*d));
    }
  }
  return data;
}

}  // namespace engine
