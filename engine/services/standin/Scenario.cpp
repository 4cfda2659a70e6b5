/*
 * Turns scenario JSON into a Scenario, or into one line saying what is wrong. Load reads the file
 * and passes its text to Parse, which has ReadScenario fill a default Scenario section by section,
 * so an absent key keeps its default. The readers of one parse share a single error string: once
 * it is non-empty the remaining reads do nothing, and Parse drops the half-filled result. Call
 * lists start from their section's values, so those must be read first.
 */
#include "engine/services/standin/Scenario.h"

#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine::services {
namespace {

using Json = nlohmann::json;

// Reads one JSON object: every key must be one of `known`; values are checked as they are taken. The
// first problem stops the reading and is kept with its key path.
class Reader {
public:
  // Keeps references to the object and the error string, so both must outlive the reader. Nested
  // readers are given the same string, which is how a problem deep inside a list stops the outer
  // reading too.
  Reader(const Json& object, std::string path, std::string& error) : j_(object), path_(std::move(path)), error_(error) {}

  bool Ok() const { return error_.empty(); }
  std::string& Error() { return error_; }
  const std::string& Path() const { return path_; }

  // Call this before taking values: it rejects anything that is not an object and turns a
  // misspelled key into an error instead of a silently kept default. The message lists the
  // accepted keys.
  bool Known(std::initializer_list<const char*> known) {
    if (!Ok()) return false;
    if (!j_.is_object()) return Fail(path_, "needs an object {...}");
    std::set<std::string> names(known.begin(), known.end());
    for (auto it = j_.begin(); it != j_.end(); ++it) {
      if (!names.count(it.key())) {
        std::string list;
        for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        return Fail(Key(it.key()), "unknown key (known: " + list + ")");
      }
    }
    return true;
  }

  // False once an error is recorded, so the typed readers below become no-ops after the first
  // problem. It also guards At, which throws for a missing key.
  bool Has(const char* key) const { return Ok() && j_.is_object() && j_.contains(key); }
  const Json& At(const char* key) const { return j_.at(key); }
  // Joins the path for messages: "rewarded" and "calls[1]" give "rewarded.calls[1]". The top
  // reader's path is empty, so its keys get no leading dot.
  std::string Key(std::string_view key) const { return path_.empty() ? std::string(key) : path_ + "." + std::string(key); }

  void Bool(const char* key, bool& out) {
    if (!Has(key)) return;
    if (!At(key).is_boolean()) Fail(Key(key), "needs true or false");
    else out = At(key).get<bool>();
  }
  // An absent key leaves `out` as the caller set it, and so does a bad value; the other typed
  // readers do the same.
  void Seconds(const char* key, double& out) {
    if (!Has(key)) return;
    if (!At(key).is_number() || At(key).get<double>() < 0) Fail(Key(key), "needs seconds (a number >= 0)");
    else out = At(key).get<double>();
  }
  void Number(const char* key, double& out) {
    if (!Has(key)) return;
    if (!At(key).is_number()) Fail(Key(key), "needs a number");
    else out = At(key).get<double>();
  }
  void Count(const char* key, int& out) {
    if (!Has(key)) return;
    // The range is checked on 64 bits before the value is narrowed to int. A number written with a
    // fraction, even 2.0, is not an integer to the JSON library and is refused.
    if (!At(key).is_number_integer() || At(key).get<int64_t>() < 0 || At(key).get<int64_t>() > 1000000) {
      Fail(Key(key), "needs a whole number >= 0");
    } else {
      out = At(key).get<int>();
    }
  }
  void Text(const char* key, std::string& out) {
    if (!Has(key)) return;
    if (!At(key).is_string()) Fail(Key(key), "needs a text");
    else out = At(key).get<std::string>();
  }
  template <class E>
  void Choice(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> choices) {
    if (!Has(key)) return;
    // `list` grows while the names are compared, so when none matches it holds them all for the
    // message: needs one of "ok", "fail", not "maybe". A value that is not a string matches
    // nothing and ends there as well.
    const Json& v = At(key);
    std::string list;
    for (const auto& [name, value] : choices) {
      if (v.is_string() && v.get<std::string>() == name) {
        out = value;
        return;
      }
      list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    Fail(Key(key), "needs one of " + list + ", not " + v.dump());
  }

  // Keeps the first problem only, since later ones may just follow from it. It returns false so
  // that a bool reader can return the call directly.
  bool Fail(const std::string& where, const std::string& what) {
    if (error_.empty()) error_ = where + ": " + what;
    return false;
  }

private:
  const Json& j_;
  std::string path_;
  std::string& error_;
};

// Reads over the values already in `ad`: the defaults for a section, or a copy of the section's
// values for one entry of its "calls". The reward keys are read only for rewarded videos.
void ReadAd(Reader& r, ScriptedAd& ad, bool rewarded) {
  r.Seconds("delay", ad.delay);
  if (r.Has("show")) {
    bool fails = ad.showFails;
    r.Choice("show", fails, {{"ok", false}, {"fail", true}});
    ad.showFails = fails;
  }
  r.Seconds("length", ad.length);
  // Takes either a word or a time: 5 selects Close::At with closeAt 5, while "end" and "player"
  // set the mode and leave closeAt alone.
  if (r.Has("close_at")) {
    const Json& v = r.At("close_at");
    if (v.is_string() && v.get<std::string>() == "player") {
      ad.close = ScriptedAd::Close::ByPlayer;
    } else if (v.is_string() && v.get<std::string>() == "end") {
      ad.close = ScriptedAd::Close::AtEnd;
    } else if (v.is_number() && v.get<double>() >= 0) {
      ad.close = ScriptedAd::Close::At;
      ad.closeAt = v.get<double>();
    } else {
      r.Fail(r.Key("close_at"), "needs seconds (>= 0), \"end\" or \"player\", not " + v.dump());
    }
  }
  r.Bool("duplicate_close", ad.duplicateClose);
  if (rewarded) {
    r.Choice("reward", ad.reward,
             {{"at_end", ScriptedAd::Reward::AtEnd}, {"after_close", ScriptedAd::Reward::AfterClose},
              {"none", ScriptedAd::Reward::None}});
    r.Seconds("reward_delay", ad.rewardDelay);
  }
}

// The "calls" list of a section: each entry is read over a copy of the section's own values.
template <class T, class F>
void ReadCalls(Reader& r, PerCall<T>& out, F readOne) {
  if (!r.Has("calls")) return;
  const Json& list = r.At("calls");
  if (!list.is_array()) {
    r.Fail(r.Key("calls"), "needs a list [...] of per-call objects");
    return;
  }
  for (size_t i = 0; i < list.size() && r.Ok(); ++i) {
    // Starting from the base lets an entry name only what differs. With a section length of 30,
    // the list [{"length": 5}, {}] gives 5 for call 0 and 30 for call 1; the empty object still
    // takes up an index.
    T call = out.base;
    readOne(list[i], r.Key("calls[" + std::to_string(i) + "]"), call);
    out.calls.push_back(call);
  }
}

// Reads a list of timed changes, leaving the value's type and check to `readValue`. Entries keep
// the order of the file; they are not sorted by time.
template <class T, class F>
void ReadTimed(Reader& r, const char* key, const char* valueKey, std::vector<Timed<T>>& out, F readValue) {
  if (!r.Has(key)) return;
  const Json& list = r.At(key);
  if (!list.is_array()) {
    r.Fail(r.Key(key), "needs a list [...] of {\"at\": seconds, \"" + std::string(valueKey) + "\": ...}");
    return;
  }
  for (size_t i = 0; i < list.size() && r.Ok(); ++i) {
    // Passing on r.Error() makes a failure in this entry visible to r.Ok(), which ends the loop.
    Reader item(list[i], r.Key(std::string(key) + "[" + std::to_string(i) + "]"), r.Error());
    Timed<T> t;
    if (item.Known({"at", valueKey})) {
      // Both keys are required, because a missing one would otherwise pass unnoticed as time 0 or
      // a default value.
      if (!item.Has("at") || !item.Has(valueKey)) item.Fail(item.Path(), std::string("needs \"at\" and \"") + valueKey + "\"");
      item.Seconds("at", t.at);
      readValue(item, valueKey, t.value);
    }
    if (!r.Ok()) return;
    out.push_back(t);
  }
}

// Flattens an object to text: 5 becomes "5" and true becomes "true". Null, lists and nested
// objects are refused. It assigns `error` without looking at what was there, so callers pass a
// string that holds no earlier problem.
std::optional<std::map<std::string, std::string>> ValuesOf(const Json& j, const std::string& where, std::string& error) {
  if (!j.is_object()) {
    error = where + ": needs an object of key -> text";
    return std::nullopt;
  }
  std::map<std::string, std::string> out;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it->is_string()) out[it.key()] = it->get<std::string>();
    else if (it->is_number() || it->is_boolean()) out[it.key()] = it->dump();
    else {
      error = where + "." + it.key() + ": needs a text (or a number or true/false)";
      return std::nullopt;
    }
  }
  return out;
}

// Expects `error` to be empty on entry, since the readers take any text in it as a failure and
// stop. On false, `s` may be partly filled.
bool ReadScenario(const Json& root, Scenario& s, const std::filesystem::path& baseDir, std::string& error) {
  Reader top(root, "", error);
  if (!top.Known({"consent", "mediation", "rewarded", "interstitial", "banner", "adaptive_banner", "app_open",
                  "ad_quality", "analytics", "attribution", "remote_config", "internet", "clock", "review"})) {
    return false;
  }
  // Runs `read` on a section only if it is present and nothing has failed so far, so sections
  // after the first problem are skipped.
  auto section = [&](const char* key, auto&& read) {
    if (!top.Has(key) || !error.empty()) return;
    Reader r(top.At(key), key, error);
    read(r);
  };
  section("consent", [&](Reader& r) {
    if (!r.Known({"outcome", "choice", "delay", "choose_after"})) return;
    using O = ConsentScenario::Outcome;
    using C = ConsentScenario::Choice;
    r.Choice("outcome", s.consent.outcome,
             {{"not_required", O::NotRequired}, {"form", O::Form}, {"update_error", O::UpdateError},
              {"form_error", O::FormError}, {"never", O::Never}});
    r.Choice("choice", s.consent.choice, {{"accept", C::Accept}, {"reject", C::Reject}, {"player", C::Player}});
    r.Seconds("delay", s.consent.delay);
    r.Seconds("choose_after", s.consent.chooseAfter);
  });
  section("mediation", [&](Reader& r) {
    if (!r.Known({"init", "delay"})) return;
    r.Choice("init", s.mediation.initCompletes, {{"ok", true}, {"never", false}});
    r.Seconds("delay", s.mediation.delay);
  });
  // Makes the per-entry reader that ReadCalls needs. `rewarded` is captured by value because this
  // parameter is gone by the time the returned lambda runs. "calls" is not among the accepted
  // keys, so call lists cannot be nested.
  auto readShow = [&](bool rewarded) {
    return [&, rewarded](const Json& j, const std::string& path, ScriptedAd& ad) {
      Reader c(j, path, error);
      if (rewarded ? c.Known({"delay", "show", "length", "close_at", "duplicate_close", "reward", "reward_delay"})
                   : c.Known({"delay", "show", "length", "close_at", "duplicate_close"})) {
        ReadAd(c, ad, rewarded);
      }
    };
  };
  section("rewarded", [&](Reader& r) {
    if (!r.Known({"ready", "delay", "show", "length", "close_at", "duplicate_close", "reward", "reward_delay", "calls"})) return;
    r.Bool("ready", s.rewarded.ready);
    // The base must be complete before ReadCalls, which copies it for each entry.
    ReadAd(r, s.rewarded.shows.base, true);
    ReadCalls(r, s.rewarded.shows, readShow(true));
  });
  section("interstitial", [&](Reader& r) {
    if (!r.Known({"ready", "load_fail", "load_delay", "delay", "show", "length", "close_at", "duplicate_close", "calls"})) return;
    r.Bool("ready", s.interstitial.ready);
    r.Count("load_fail", s.interstitial.loadFailures);
    r.Seconds("load_delay", s.interstitial.loadDelay);
    ReadAd(r, s.interstitial.shows.base, false);
    ReadCalls(r, s.interstitial.shows, readShow(false));
  });
  // Both banner sections have the same keys, so one reader serves them, bound to the member of `s`
  // that it fills.
  auto banner = [&](BannerScenario& b) {
    return [&](Reader& r) {
      if (!r.Known({"load_fail", "load_delay", "strip"})) return;
      r.Count("load_fail", b.loadFailures);
      r.Seconds("load_delay", b.loadDelay);
      r.Bool("strip", b.strip);
    };
  };
  section("banner", banner(s.banner));
  section("adaptive_banner", banner(s.adaptiveBanner));
  section("app_open", [&](Reader& r) {
    if (!r.Known({"init", "load", "load_delay", "loads", "delay", "show", "length", "close_at", "duplicate_close", "calls"})) return;
    r.Choice("init", s.appOpen.initCompletes, {{"ok", true}, {"never", false}});
    // The field records failure, so "ok" maps to false. These two values form the base that the
    // entries of "loads" start from.
    r.Choice("load", s.appOpen.loads.base.fails, {{"ok", false}, {"error", true}});
    r.Seconds("load_delay", s.appOpen.loads.base.delay);
    ReadAd(r, s.appOpen.shows.base, false);
    ReadCalls(r, s.appOpen.shows, readShow(false));
    if (r.Has("loads")) {
      const Json& list = r.At("loads");
      if (!list.is_array()) {
        r.Fail(r.Key("loads"), "needs a list [...] of per-load objects");
        return;
      }
      for (size_t i = 0; i < list.size() && error.empty(); ++i) {
        // With "load_delay" 2 and "loads" [{"load": "error"}], the first load fails with delay 2,
        // and later loads fall back to the base: success with delay 2.
        AppOpenScenario::Load load = s.appOpen.loads.base;
        Reader c(list[i], r.Key("loads[" + std::to_string(i) + "]"), error);
        if (c.Known({"load", "load_delay"})) {
          c.Choice("load", load.fails, {{"ok", false}, {"error", true}});
          c.Seconds("load_delay", load.delay);
        }
        s.appOpen.loads.calls.push_back(load);
      }
    }
  });
  section("ad_quality", [&](Reader& r) {
    if (!r.Known({"init", "reason"})) return;
    r.Choice("init", s.adQuality.fails, {{"ok", false}, {"error", true}});
    r.Text("reason", s.adQuality.reason);
  });
  section("analytics", [&](Reader& r) {
    if (!r.Known({"dependencies", "delay", "instance_id", "instance_id_fails"})) return;
    using D = AnalyticsScenario::Dependencies;
    r.Choice("dependencies", s.analytics.dependencies,
             {{"available", D::Available}, {"unavailable", D::Unavailable}, {"throw", D::Throws}, {"never", D::Never}});
    r.Seconds("delay", s.analytics.delay);
    r.Text("instance_id", s.analytics.instanceId);
    r.Bool("instance_id_fails", s.analytics.instanceIdFails);
  });
  section("attribution", [&](Reader& r) {
    if (!r.Known({"id"})) return;
    r.Text("id", s.attribution.id);
  });
  section("remote_config", [&](Reader& r) {
    if (!r.Known({"fetch", "delay", "values", "values_file", "throttled_seconds"})) return;
    using F = RemoteConfigScenario::Fetch;
    r.Choice("fetch", s.remoteConfig.fetch,
             {{"ok", F::Ok}, {"offline", F::Offline}, {"throttled", F::Throttled}, {"cancelled", F::Cancelled},
              {"pending", F::Pending}});
    r.Seconds("delay", s.remoteConfig.delay);
    r.Seconds("throttled_seconds", s.remoteConfig.throttledSeconds);
    // The file is read before the inline "values", whatever their order in the JSON, so that
    // inline entries can override it.
    if (r.Has("values_file")) {
      std::string file;
      r.Text("values_file", file);
      if (!error.empty()) return;
      // A separate string lets Fail put the key path in front of the file's own message; writing
      // straight into `error` would lose that path.
      std::string fileError;
      // A relative name is looked up under baseDir; an absolute one replaces baseDir, as path
      // joining does.
      auto values = Scenario::LoadValues(baseDir / file, fileError);
      if (!values) {
        r.Fail(r.Key("values_file"), fileError);
        return;
      }
      s.remoteConfig.values = *values;
    }
    if (r.Has("values")) {
      auto values = ValuesOf(r.At("values"), r.Key("values"), error);
      if (values) {
        // Merges key by key: a file with a=1 and b=2 plus inline b=3 gives a=1 and b=3.
        for (auto& [k, v] : *values) s.remoteConfig.values[k] = v;
      }
    }
  });
  section("internet", [&](Reader& r) {
    if (!r.Known({"on", "changes"})) return;
    r.Bool("on", s.internet.on);
    ReadTimed<bool>(r, "changes", "on", s.internet.changes, [](Reader& item, const char* key, bool& v) { item.Bool(key, v); });
  });
  section("clock", [&](Reader& r) {
    if (!r.Known({"offset_hours", "jumps"})) return;
    double hours = 0;
    r.Number("offset_hours", hours);
    // The file gives hours and the scenario holds seconds: -1.5 becomes -5400. An absent key gives
    // 0.
    s.clock.offsetSeconds = hours * 3600;
    ReadTimed<double>(r, "jumps", "hours", s.clock.jumps, [](Reader& item, const char* key, double& v) {
      item.Number(key, v);
      // Each jump is converted the same way. After a failed read `v` is still 0, and the entry is
      // not added.
      v *= 3600;
    });
  });
  section("review", [&](Reader& r) {
    if (!r.Known({"request", "launch", "delay", "sheet", "sheet_seconds"})) return;
    using Q = ReviewScenario::Request;
    r.Choice("request", s.review.request, {{"ok", Q::Ok}, {"error", Q::Error}, {"never", Q::Never}});
    r.Choice("launch", s.review.launchFails, {{"ok", false}, {"error", true}});
    r.Seconds("delay", s.review.delay);
    r.Choice("sheet", s.review.sheetByPlayer, {{"auto", false}, {"player", true}});
    r.Seconds("sheet_seconds", s.review.sheetSeconds);
  });
  return error.empty();
}

// Reads the whole file unchanged; binary mode avoids line-end conversion. `error` is written only
// on failure.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Only the strips differ from a default Scenario, because BannerScenario draws them by default.
Scenario Scenario::Quiet() {
  Scenario s;
  s.banner.strip = false;
  s.adaptiveBanner.strip = false;
  return s;
}

std::optional<Scenario> Scenario::Parse(std::string_view json, std::string_view source,
                                        const std::filesystem::path& baseDir, std::string& error) {
  // Clears what an earlier call may have left, so a reused string is empty after success.
  error.clear();
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::parse_error& e) {
    error = std::string(source) + ": not JSON (" + e.what() + ")";
    return std::nullopt;
  }
  Scenario s;
  // Collects the key path and message apart from `error`, so the source name can be put in front
  // afterwards.
  std::string problem;
  if (!ReadScenario(root, s, baseDir, problem)) {
    // If the root is not an object, its path is empty and the problem starts with ": ". Dropping
    // those two characters gives "services.json: needs an object {...}" instead of a doubled
    // colon.
    error = std::string(source) + ": " + (problem.rfind(": ", 0) == 0 ? problem.substr(2) : problem);
    return std::nullopt;
  }
  return s;
}

std::optional<Scenario> Scenario::Load(const std::filesystem::path& file, std::string& error) {
  auto text = ReadFile(file, error);
  if (!text) return std::nullopt;
  // Passing the parent folder makes a relative "values_file" resolve next to the scenario file,
  // not against the working directory.
  return Parse(*text, file.string(), file.parent_path(), error);
}

// Messages begin with the file name, also for a bad entry, as the name is passed to ValuesOf as
// the path. Unlike Parse, this does not clear `error` first, so judge success by the returned
// optional.
std::optional<std::map<std::string, std::string>> Scenario::LoadValues(const std::filesystem::path& file,
                                                                       std::string& error) {
  auto text = ReadFile(file, error);
  if (!text) return std::nullopt;
  try {
    return ValuesOf(Json::parse(*text), file.string(), error);
  } catch (const Json::parse_error& e) {
    error = file.string() + ": not JSON (" + e.what() + ")";
    return std::nullopt;
  }
}

}  // namespace engine::services
