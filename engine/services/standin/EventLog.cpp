/*
 * Builds one JSON line per event, keeps it in memory, then appends it to the file if one was
 * given. The ordered JSON type keeps the fields in the order they are assigned here.
 */
#include "engine/services/standin/EventLog.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/ServiceTypes.h"

namespace engine::services {

void EventLog::Write(std::string_view service, std::string_view event, const EventParams& params, double utcSeconds,
                     double runSeconds) {
  nlohmann::ordered_json line;
  line["time"] = IsoUtc(utcSeconds);
  // Rounds to milliseconds: 12.34567 becomes 12.346.
  line["run_s"] = std::round(runSeconds * 1000) / 1000;
  line["service"] = service;
  line["event"] = event;
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (const auto& [name, value] : params) {
    if (const auto* s = std::get_if<std::string>(&value)) p[name] = *s;
    else p[name] = std::get<double>(value);
  }
  line["params"] = std::move(p);
  // An indent of -1 keeps the object on one line. Invalid UTF-8 is replaced, where the default
  // handler would throw.
  lines_.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (file_.empty()) return;
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) out << lines_.back() << '\n';
  if ((!out || !out.good()) && !reported_) {
    reported_ = true;
    LogWarning("analytics: cannot append to " + file_.string() + "; events are kept in memory only");
  }
}

}  // namespace engine::services
