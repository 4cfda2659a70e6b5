// Latency of single writes to the preference store: the game writes through on every kill and every gold
// drop, so each write must stay far below a frame (goal: well under 0.1 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace {
namespace fs = std::filesystem;

// A profile-sized key set: writes cycle over it, so each one is an update of an existing row after the
// first pass, as in play.
constexpr int kKeys = 300;
// The game checkpoints at scene changes; the benchmark does so every this many writes, outside the
// per-write samples, so the log stays the size it has in play. The slowest checkpoint is reported apart.
constexpr int kWritesPerCheckpoint = 2000;

enum class Op { Int, String };

void BM_PrefsWrite(benchmark::State& state, Op op) {
  const fs::path dir = fs::temp_directory_path() / ("idlefort-prefs-bench-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::vector<double> samples;
  double checkpointMax = 0;
  {
    auto store = engine::PrefStore::Open(dir / "prefs.db");
    if (!store) {
      state.SkipWithError("cannot open a store in the temp folder");
      return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("KEY_" + std::to_string(i));
    // A zone record's size. The text changes every write: SQLite skips writing a row whose bytes are
    // unchanged, which would time a no-op.
    std::string text;
    samples.reserve(static_cast<size_t>(state.max_iterations));

    int n = 0;
    for (auto _ : state) {
      const std::string& key = keys[static_cast<size_t>(n % kKeys)];
      if (op == Op::String) text = R"({"timesPlayer":)" + std::to_string(n) + R"(,"bestPlayer":48})";
      const auto start = std::chrono::steady_clock::now();
      if (op == Op::Int)
        store->SetInt(key, n);
      else
        store->SetString(key, text);
      const auto end = std::chrono::steady_clock::now();
      samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
      if (++n % kWritesPerCheckpoint == 0) {
        state.PauseTiming();
        const auto begin = std::chrono::steady_clock::now();
        store->Checkpoint();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - begin;
        checkpointMax = std::max(checkpointMax, took.count());
        state.ResumeTiming();
      }
    }
  }
  fs::remove_all(dir);

  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  auto at = [&](double q) {
    return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = samples.back();
  state.counters["checkpoint_max_us"] = checkpointMax;  // per 2000 writes, not in the samples
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_PrefsWrite, SetInt, Op::Int)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PrefsWrite, SetString, Op::String)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
