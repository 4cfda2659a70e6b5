#pragma once
// Where the stand-ins of analytics and attribution write what the game reports: one JSON object a line,
// appended to a file (and kept in memory), so a designer can read the game's events:
//   {"time":"2026-03-01T10:15:02.125Z","run_s":12.5,"service":"analytics","event":"ad_impression",
//    "params":{"ad_platform":"...","value":0.012}}
// "time" is the services' wall clock (UTC), "run_s" the real seconds since the run began. A file that
// cannot be written is reported once in the log; the lines are still kept in memory.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::services {

using EventValue = std::variant<std::string, double>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

class EventLog {
public:
  explicit EventLog(std::filesystem::path file = {}) : file_(std::move(file)) {}
  void Write(std::string_view service, std::string_view event, const EventParams& params, double utcSeconds,
             double runSeconds);
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::filesystem::path& file() const { return file_; }

private:
  std::filesystem::path file_;
  std::vector<std::string> lines_;
  bool reported_ = false;
};

}  // namespace engine::services
