/*
 * Drops messages below a process-wide threshold and passes the rest to the installed sink, or to
 * stderr when none is set. Threshold and sink are function-local statics, so they are ready at
 * first use, even during static initialisation elsewhere. A LogCapture swaps both for its
 * lifetime, so nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

LogLevel InitialThreshold() {
  const char* env = std::getenv("IDLEFORT_LOG");
  if (env && std::strcmp(env, "debug") == 0) return LogLevel::Debug;
  if (env && std::strcmp(env, "warning") == 0) return LogLevel::Warning;
  if (env && std::strcmp(env, "error") == 0) return LogLevel::Error;
  return LogLevel::Info;
}

LogLevel& Threshold() {
  static LogLevel level = InitialThreshold();
  return level;
}

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void SetLogThreshold(LogLevel level) { Threshold() = level; }
LogLevel LogThreshold() { return Threshold(); }

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

void Log(LogLevel level, std::string_view message) {
  // Relies on ascending levels: at Warning (2), Info (1) is dropped and Error (3) passes.
  if (level < Threshold()) return;
  if (Sink()) {
    Sink()(level, message);
    return;
  }
  // A string_view need not end in a null, so the precision bounds the read.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() : previousThreshold_(LogThreshold()) {
  SetLogThreshold(LogLevel::Debug);
  previous_ = SetLogSink([this](LogLevel level, std::string_view m) {
    text_ += LevelName(level);
    text_ += ": ";
    text_ += m;
    text_ += '\n';
  });
}

LogCapture::~LogCapture() {
  SetLogSink(std::move(previous_));
  SetLogThreshold(previousThreshold_);
}

bool LogCapture::Contains(std::string_view text) const { return text_.find(text) != std::string::npos; }

int LogCapture::Count(std::string_view text) const {
  // An empty text would match without advancing, and the loop would never end.
  if (text.empty()) return 0;
  int n = 0;
  for (size_t at = text_.find(text); at != std::string::npos; at = text_.find(text, at + text.size())) ++n;
  return n;
}

}  // namespace engine
