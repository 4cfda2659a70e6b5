#pragma once
// The game's sound generator: every clip of every ESound name, rendered from code into 16-bit mono
// PCM at 22050 Hz. The committed assets/sounds/*.wav are this generator's output, byte for byte.
//
// Output is deterministic across compilers and C libraries: the synthesis uses only IEEE double
// arithmetic (+ - * /, floor, frexp, ldexp) with its own sine, exponent and logarithm, and a
// fixed-seed noise source, so the same code always yields the same bytes.
//
// The implementation lives in Synth.inc, which exactly one translation unit per executable includes
// (the tool's main file, or a test that checks the committed files).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace idlefort::synth {

inline constexpr int kSampleRate = 22050;

// The ESound names in enumeration order (LOBBY 0 ... COLORITEM 31). Every name owns at least one clip.
std::span<const std::string_view> SoundNames();

// One rendered clip: the n-th (from 1) of an ESound name's list.
struct Clip {
  std::string_view sound;
  int index = 1;
  bool loop = false;         // music: the last sample flows into the first
  double targetPeakDb = -3;  // the level the clip was normalised to, in dBFS
  std::vector<int16_t> pcm;

  std::string FileName() const;  // "<SOUND>_<index>.wav"
};

// Every clip of every name, names in enumeration order, variants in index order.
std::vector<Clip> RenderAll();

// A complete WAV file (RIFF header, "fmt " PCM chunk, "data" chunk) of mono 16-bit samples.
std::vector<uint8_t> EncodeWav(std::span<const int16_t> pcm, int sampleRate = kSampleRate);

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<int16_t> pcm;  // only filled for 16-bit mono
};

// Reads a canonical PCM WAV; nullopt with a reason in *error when the header or sizes are wrong.
std::optional<WavInfo> ParseWav(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Writes every clip of RenderAll() into dir (created if missing). Returns the file names written, or
// an empty list with *error set when a file cannot be written.
std::vector<std::string> WriteAll(const std::filesystem::path& dir, std::string* error = nullptr);

// Measurements for checking clips without listening to them.
struct ClipStats {
  double seconds = 0;
  double peakDb = -200;      // max |sample| relative to full scale (32767)
  double rmsDb = -200;
  double dcOffset = 0;       // mean sample / full scale
  double energyAbove4k = 0;  // fraction of spectral energy above 4 kHz
  double energyAbove8k = 0;  // fraction of spectral energy above 8 kHz
  double edgeStart = 0;      // |first sample| / full scale
  double edgeEnd = 0;        // |last sample| / full scale
  double seamJump = 0;       // |first - last| / full scale: the step a loop takes when it wraps
  double maxStep = 0;        // largest |s[i+1] - s[i]| / full scale inside the clip
};

ClipStats Analyse(std::span<const int16_t> pcm, int sampleRate = kSampleRate);

}  // namespace idlefort::synth
