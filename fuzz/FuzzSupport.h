#pragma once
// Shared by the fuzz targets: the input as text, silence from the log (a fuzzer feeds millions of bad
// inputs; their messages are built but not printed), and a check that stops the run on a broken
// promise so libFuzzer saves the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace idlefort::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Installs a log sink that drops every message, once per process.
inline void QuietLog() {
  static const bool installed = [] {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)installed;
}

// A promise of the code under test; a broken one aborts with the reason.
inline void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

}  // namespace idlefort::fuzz
