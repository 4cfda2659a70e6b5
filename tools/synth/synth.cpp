// idlefort-synth: writes every sound clip of the game as a WAV file.
//
//   idlefort-synth [--report] OUTDIR
//
// OUTDIR receives <SOUND>_<n>.wav for every clip (16-bit mono PCM, 22050 Hz). --report also prints a
// table of measurements per clip (length, peak, RMS, DC, high-frequency energy, edge and seam steps).
// Exit status 0 on success, 1 when a file cannot be written, 2 on bad arguments.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/synth/Synth.inc"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: idlefort-synth [--report] OUTDIR\n");
  return 2;
}

void PrintReport(const std::vector<idlefort::synth::Clip>& clips) {
  std::printf("%-22s %7s %7s %7s %8s %7s %7s %7s %7s %7s\n", "clip", "sec", "peakdB", "rmsdB", "dc", ">4k%",
              ">8k%", "edge0", "edge1", "seam");
  size_t bytes = 0;
  for (const auto& c : clips) {
    const auto s = idlefort::synth::Analyse(c.pcm);
    bytes += 44 + 2 * c.pcm.size();
    std::printf("%-22s %7.3f %7.2f %7.2f %8.5f %7.3f %7.4f %7.4f %7.4f %7.4f\n", c.FileName().c_str(), s.seconds,
                s.peakDb, s.rmsDb, s.dcOffset, 100.0 * s.energyAbove4k, 100.0 * s.energyAbove8k, s.edgeStart,
                s.edgeEnd, c.loop ? s.seamJump : 0.0);
  }
  std::printf("%zu clips, %zu bytes\n", clips.size(), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  bool report = false;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--report") {
      report = true;
    } else if (arg.starts_with("-") || !dir.empty()) {
      return Usage();
    } else {
      dir = arg;
    }
  }
  if (dir.empty()) return Usage();

  std::string error;
  const std::vector<std::string> written = idlefort::synth::WriteAll(dir, &error);
  if (written.empty()) {
    std::fprintf(stderr, "idlefort-synth: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %zu clips to %s\n", written.size(), dir.c_str());
  if (report) PrintReport(idlefort::synth::RenderAll());
  return 0;
}
