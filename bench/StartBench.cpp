// Start to first frame: the game run as a player starts it (`idlefort --frames 1`, a window, or the
// offscreen driver where there is no display), timed from the moment the process is spawned to the
// moment its first frame is presented (the screen logs that line at debug level). Each start is a new
// process, shared libraries and all. BM_StartToFirstFrame/0 empties the sprite cache folder before every
// start (every SVG rasterised); /1 keeps it (the rasters read from disk, as at every start after the
// first).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Milliseconds from spawning the game to its "first frame presented" line; < 0 when it never came.
double TimeOneStart(const fs::path& cache, const fs::path& data) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
  std::vector<std::string> env = {"IDLEFORT_LOG=debug", "XDG_CACHE_HOME=" + cache.string()};
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "IDLEFORT_LOG=", 13) != 0 && std::strncmp(*e, "XDG_CACHE_HOME=", 15) != 0) env.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string app = IDLEFORT_APP, frames = "--frames", one = "1", seed = "--seed", seedValue = "1", dir = "--data-dir",
              dirValue = data.string();
  char* argv[] = {app.data(), frames.data(), one.data(), seed.data(), seedValue.data(), dir.data(), dirValue.data(), nullptr};
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, app.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFd[1]);
  double ms = -1;
  if (rc == 0) {
    std::string buffer;
    char chunk[4096];
    ssize_t n;
    while ((n = read(pipeFd[0], chunk, sizeof chunk)) > 0) {
      buffer.append(chunk, static_cast<size_t>(n));
      if (ms < 0 && buffer.find("first frame presented") != std::string::npos) {
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      }
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(pipeFd[0]);
  return ms;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  const fs::path root = fs::temp_directory_path() / ("idlefort-start-" + std::to_string(::getpid()));
  const fs::path cache = root / "cache", data = root / "data";
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(data, ec);
  if (warm && TimeOneStart(cache, data) < 0) {  // fills the cache
    state.SkipWithError("the game did not present a frame");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    if (!warm) fs::remove_all(cache, ec);
    const double t = TimeOneStart(cache, data);
    if (t < 0) {
      state.SkipWithError("the game did not present a frame");
      break;
    }
    state.SetIterationTime(t / 1000);
    ms.push_back(t);
  }
  fs::remove_all(root, ec);
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
}
BENCHMARK(BM_StartToFirstFrame)->ArgName("cached")->Arg(0)->Arg(1)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
