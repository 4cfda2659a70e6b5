#pragma once
// The platform log: one line per message on stderr, with a level. Tests install a sink to read what
// was logged (the game's diagnostics such as "Despawn Error" are part of its behaviour).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Messages below the threshold are dropped (default Info; IDLEFORT_LOG=debug lowers it).
void SetLogThreshold(LogLevel level);
LogLevel LogThreshold();

// Replaces the output (nullptr restores stderr). Returns the previous sink.
LogSink SetLogSink(LogSink sink);

void Log(LogLevel level, std::string_view message);
inline void LogDebug(std::string_view m) { Log(LogLevel::Debug, m); }
inline void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
inline void LogWarning(std::string_view m) { Log(LogLevel::Warning, m); }
inline void LogError(std::string_view m) { Log(LogLevel::Error, m); }

// Collects every message while alive and restores the previous sink afterwards (for tests).
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  const std::string& Text() const { return text_; }

private:
  LogSink previous_;
  LogLevel previousThreshold_;
  std::string text_;
};

}  // namespace engine
