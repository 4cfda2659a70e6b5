// idlefort-content: writes every designer table of the game as JSON.
//
//   idlefort-content [--estimate] OUTDIR
//
// OUTDIR receives data/<table>.json for the fifteen tables DataSystem reads (the committed assets are
// assets/data/, so `idlefort-content assets` regenerates them). The tables are then loaded back and
// checked with DataSystem::ValidateAll. --estimate then prints the paper model of Estimate.inc (the
// estimates quoted in docs/balance.md). Exit status 0 on success, 1 when a file cannot be written or a
// table fails its checks, 2 on bad arguments.
#include <cstdio>
#include <string>
#include <string_view>

#include "data/DataSystem.h"
#include "tools/content/Content.inc"
#include "tools/content/Estimate.inc"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: idlefort-content [--estimate] OUTDIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  bool estimate = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--estimate") {
      estimate = true;
    } else if (arg.starts_with("-") || !dir.empty()) {
      return Usage();
    } else {
      dir = arg;
    }
  }
  if (dir.empty()) return Usage();

  std::string error;
  const std::vector<std::string> written = idlefort::content::WriteAll(dir, &error);
  if (written.empty()) {
    std::fprintf(stderr, "idlefort-content: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %zu tables to %s/data\n", written.size(), dir.c_str());

  idlefort::DataSystem data(dir);
  const std::vector<std::string> problems = data.ValidateAll();
  for (const std::string& p : problems) std::fprintf(stderr, "idlefort-content: %s\n", p.c_str());
  if (!problems.empty()) return 1;
  if (estimate) idlefort::content::estimate::Run(data);
  return 0;
}
