// The sound generator: its output must be exactly the committed assets/sounds, every ESound name must
// have clips, and every clip must be a valid, clean WAV (checked by numbers, since nobody listens here).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "tools/synth/Synth.inc"

namespace {

namespace fs = std::filesystem;
using namespace idlefort::synth;

// Binary mode keeps the bytes exact on platforms that translate line ends. A file that cannot be
// opened yields an empty vector, not an error.
std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The underscore is part of the prefix, so the whole sound name has to match. Every other file is
// held to the limits for effects.
bool IsMusic(std::string_view file) { return file.starts_with("LOBBY_") || file.starts_with("GAMEPLAY_"); }

const fs::path kCommitted = fs::path(IDLEFORT_SOURCE_DIR) / "assets" / "sounds";

// Renders every clip once into a fresh temporary folder; the tests read the files back from there.
class SynthOutput : public testing::Test {
protected:
  // Runs once for the suite, since rendering the clips for each test would repeat the same work.
  // The clock value in the folder name keeps separate runs apart.
  static void SetUpTestSuite() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    dir_ = new fs::path(fs::temp_directory_path() / ("idlefort-synth-" + std::to_string(stamp)));
    std::string error;
    files_ = new std::vector<std::string>(WriteAll(*dir_, &error));
    ASSERT_FALSE(files_->empty()) << error;
  }
  static void TearDownTestSuite() {
    // With an error code, remove_all reports trouble without throwing, so a failed clean-up does
    // not fail the tests.
    std::error_code ec;
    fs::remove_all(*dir_, ec);
    delete dir_;
    delete files_;
  }

  // A clip that does not parse is recorded as a failure and comes back as an empty WavInfo, so
  // callers never dereference an empty optional. EXPECT is used because gtest's ASSERT macros need
  // a function returning void.
  static WavInfo Load(const std::string& file) {
    std::string error;
    std::optional<WavInfo> wav = ParseWav(ReadFile(*dir_ / file), &error);
    EXPECT_TRUE(wav.has_value()) << file << ": " << error;
    return wav.value_or(WavInfo{});
  }

  static fs::path* dir_;
  static std::vector<std::string>* files_;
};

fs::path* SynthOutput::dir_ = nullptr;
std::vector<std::string>* SynthOutput::files_ = nullptr;

TEST_F(SynthOutput, EveryESoundNameHasClipsNumberedFromOne) {
  std::map<std::string, std::set<int>> indices;
  for (const std::string& file : *files_) {
    // The last underscore separates name from number, so a name may itself contain underscores.
    // For "LOBBY_1.wav" the key is "LOBBY", and stoi reads 1 and stops at the dot.
    const size_t underscore = file.rfind('_');
    ASSERT_NE(underscore, std::string::npos) << file;
    ASSERT_TRUE(file.ends_with(".wav")) << file;
    indices[file.substr(0, underscore)].insert(std::stoi(file.substr(underscore + 1)));
  }
  ASSERT_EQ(SoundNames().size(), 32u);
  // The first, a middle and the last name are pinned along with the count, so a shifted or
  // reordered list is noticed.
  EXPECT_EQ(SoundNames().front(), "LOBBY");
  EXPECT_EQ(SoundNames()[16], "TICTAC");
  EXPECT_EQ(SoundNames().back(), "COLORITEM");
  for (std::string_view name : SoundNames()) {
    const auto it = indices.find(std::string(name));
    ASSERT_NE(it, indices.end()) << name << " has no clip";
    const std::set<int>& n = it->second;
    // The set is sorted and has no duplicates, so starting at 1 and ending at its own size rules
    // out gaps. {1, 3} fails because its last number is 3 but its size is 2.
    EXPECT_EQ(*n.begin(), 1) << name;
    EXPECT_EQ(*n.rbegin(), static_cast<int>(n.size())) << name << ": numbers have a gap";
    // Matched names are removed, so what remains after the loop belongs to no listed sound.
    indices.erase(it);
  }
  for (const auto& [stray, unused] : indices) ADD_FAILURE() << "clip for a name outside ESound: " << stray;
}

TEST_F(SynthOutput, GeneratedFilesMatchTheCommittedOnes) {
  std::set<std::string> committed;
  for (const fs::directory_entry& e : fs::directory_iterator(kCommitted)) {
    if (e.path().extension() == ".wav") committed.insert(e.path().filename().string());
  }
  const std::set<std::string> generated(files_->begin(), files_->end());
  EXPECT_EQ(committed, generated) << "regenerate with: build/idlefort-synth assets/sounds (and delete strays)";
  for (const std::string& file : *files_) {
    // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the contents of
    // both files.
    EXPECT_TRUE(ReadFile(*dir_ / file) == ReadFile(kCommitted / file))
        << file << " differs from the committed one; regenerate with: build/idlefort-synth assets/sounds";
  }
}

TEST_F(SynthOutput, CommittedFilesAreMono16BitPcmAt22050AndSmall) {
  uintmax_t total = 0;
  for (const std::string& file : *files_) {
    // Reads the committed copy, unlike Load, which reads the freshly rendered one.
    const std::vector<uint8_t> bytes = ReadFile(kCommitted / file);
    total += bytes.size();
    std::string error;
    const std::optional<WavInfo> wav = ParseWav(bytes, &error);
    // Has to stop the test here, because the lines below dereference the optional.
    ASSERT_TRUE(wav.has_value()) << file << ": " << error;
    EXPECT_EQ(wav->channels, 1) << file;
    EXPECT_EQ(wav->sampleRate, 22050) << file;
    EXPECT_EQ(wav->bitsPerSample, 16) << file;
    EXPECT_FALSE(wav->pcm.empty()) << file;
  }
  EXPECT_LT(total, 2u * 1024 * 1024) << "the sound folder should stay under about 2 MB";
}

// Effects: short, peak near -3 dBFS and never above (no clipping), centred, silent first and last
// samples (no clicks), and little energy above 8 kHz (not harsh).
TEST_F(SynthOutput, EffectsAreShortCleanAndSoft) {
  for (const std::string& file : *files_) {
    if (IsMusic(file)) continue;
    const ClipStats s = Analyse(Load(file).pcm);
    EXPECT_GE(s.seconds, 0.04) << file;
    EXPECT_LE(s.seconds, 2.5) << file;
    EXPECT_LE(s.peakDb, -2.9) << file;
    EXPECT_GE(s.peakDb, -6.5) << file;
    EXPECT_LT(std::fabs(s.dcOffset), 0.001) << file;
    // 1/32767 is one step of a 16-bit sample, so the first and last samples may be at most one
    // step from silence.
    EXPECT_LE(s.edgeStart, 1.0 / 32767) << file;
    EXPECT_LE(s.edgeEnd, 1.0 / 32767) << file;
    EXPECT_LT(s.energyAbove8k, 0.005) << file;
  }
}

// Music: 8-16 s, and the wrap from the last sample to the first continues the waveform's slope as any
// two neighbours do (a loop whose tails were cut, or started from silence, jumps here by far more).
TEST_F(SynthOutput, MusicLoopsAreLongAndSeamless) {
  // Counted so that the test cannot pass by finding no music at all.
  int loops = 0;
  for (const std::string& file : *files_) {
    if (!IsMusic(file)) continue;
    ++loops;
    const std::vector<int16_t> pcm = Load(file).pcm;
    // The prediction below reads the last two samples.
    ASSERT_GT(pcm.size(), 2u) << file;
    const ClipStats s = Analyse(pcm);
    EXPECT_GE(s.seconds, 8.0) << file;
    EXPECT_LE(s.seconds, 16.0) << file;
    EXPECT_LE(s.peakDb, -2.9) << file;
    EXPECT_LT(std::fabs(s.dcOffset), 0.001) << file;
    EXPECT_LT(s.energyAbove8k, 0.005) << file;
    // Extends the line through the last two samples by one more: 200 then 300 predicts 400. The
    // first sample must lie within about 98 steps of that. The 2.0 makes the sum a double, so it
    // cannot overflow 16 bits.
    const double predicted = 2.0 * pcm[pcm.size() - 1] - pcm[pcm.size() - 2];
    EXPECT_LT(std::fabs(pcm[0] - predicted), 0.003 * 32767) << file << ": the loop clicks where it wraps";
  }
  EXPECT_EQ(loops, 2);
}

TEST(SynthWav, RoundTripKeepsSamples) {
  // Includes both ends of the 16-bit range. -32768 has no positive counterpart, so it would be
  // lost if samples were clamped symmetrically.
  const std::vector<int16_t> pcm = {0, 1, -1, 32767, -32767, -32768, 1234};
  const std::vector<uint8_t> bytes = EncodeWav(pcm);
  // A 44-byte header plus two bytes per sample, here 58 bytes for 7 samples.
  ASSERT_EQ(bytes.size(), 44 + 2 * pcm.size());
  const std::optional<WavInfo> wav = ParseWav(bytes);
  ASSERT_TRUE(wav.has_value());
  EXPECT_EQ(wav->pcm, pcm);
}

TEST(SynthWav, DamagedHeadersAreRejected) {
  // Four samples make a 52-byte file, with the data starting at byte 44. The offsets in the cases
  // below refer to this layout.
  const std::vector<uint8_t> good = EncodeWav(std::vector<int16_t>{100, -100, 200, -200});
  struct Case {
    const char* what;
    size_t offset;  // byte to change, or the new size when truncating
    int value;      // new byte value; -1 truncates to `offset` bytes
  };
  // Each case breaks one thing. A data size of 10 claims more than the 8 bytes present, and
  // cutting to 50 bytes leaves only 6 of them. Setting 2 channels leaves the byte rate and block
  // align describing mono, so the fields contradict each other.
  const Case cases[] = {
      {"short file", 30, -1},        {"not RIFF", 0, 'X'},          {"RIFF size", 4, 0},
      {"not PCM", 20, 3},            {"stereo, mono rates", 22, 2}, {"block align", 32, 4},
      {"no data chunk", 36, 'X'},    {"data size", 40, 10},         {"data cut short", 50, -1},
  };
  for (const Case& c : cases) {
    // A fresh copy each time, so that damage does not add up across cases.
    std::vector<uint8_t> bad = good;
    if (c.value < 0) {
      bad.resize(c.offset);
    } else {
      bad[c.offset] = static_cast<uint8_t>(c.value);
    }
    std::string error;
    EXPECT_FALSE(ParseWav(bad, &error).has_value()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// The generator's own transcendental functions replace the C library's for bit-exact output; they
// must still be as accurate as the library to well below one 16-bit step.
TEST(SynthMath, OwnFunctionsMatchTheLibrary) {
  // The argument is in turns, not radians, so 0.25 is a quarter circle. Negative values and values
  // beyond one turn check the wrapping.
  for (double x : {-3.7, -1.0, -0.25, -0.1, 0.0, 0.03, 0.125, 0.25, 0.3, 0.5, 0.77, 1.0, 12.34}) {
    EXPECT_NEAR(dsp::Sin01(x), std::sin(x * dsp::kTwoPi), 1e-12) << x;
    EXPECT_NEAR(dsp::Cos01(x), std::cos(x * dsp::kTwoPi), 1e-12) << x;
  }
  for (double x : {-20.0, -3.5, -1.0, -0.3, 0.0, 0.5, 1.0, 2.25, 10.0}) {
    // Compared as a ratio because the results run from about one millionth to 1024, and one
    // absolute tolerance would hardly test the small ones.
    EXPECT_NEAR(dsp::Exp2(x) / std::exp2(x), 1.0, 1e-13) << x;
    EXPECT_NEAR(dsp::Exp(x) / std::exp(x), 1.0, 1e-13) << x;
  }
  for (double x : {1e-6, 0.01, 0.5, 0.7071, 1.0, 1.4142, 1.5, 3.0, 1000.0, 44100.0}) {
    // An absolute difference is used here because log2(1) is 0, which cannot be divided by.
    EXPECT_NEAR(dsp::Log2(x), std::log2(x), 1e-12) << x;
  }
  EXPECT_NEAR(dsp::NoteHz(69), 440.0, 1e-9);
  EXPECT_NEAR(dsp::NoteHz(60), 261.6255653005986, 1e-9);
}

TEST(SynthMusic, NotesAndPatternsParse) {
  // -1 marks a name that is not accepted. Octaves are 12 apart with C4 at 60, so G#5 is 60 + 12 +
  // 8 = 80.
  const std::pair<std::string_view, int> notes[] = {
      {"C4", 60}, {"A4", 69}, {"F#4", 66}, {"Bb3", 58}, {"G#5", 80}, {"C-1", -1}, {"H4", -1}, {"C", -1}, {"C#", -1}};
  for (const auto& [name, midi] : notes) EXPECT_EQ(dsp::Note(name), midi) << name;

  // A dash lengthens the event before it, a dot is a silent step, and the bar line takes no step.
  // C4 thus fills steps 0 and 1, the chord falls on step 3, and x starts at step 4 and lasts 3
  // steps. The x is stored as note 0.
  const std::vector<music::Event> events = music::ParsePattern("C4 - . E4+G4 | x - - .");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].step, 0);
  EXPECT_EQ(events[0].steps, 2);
  EXPECT_EQ(events[0].notes, (std::vector<int>{60}));
  EXPECT_EQ(events[1].step, 3);
  EXPECT_EQ(events[1].steps, 1);
  EXPECT_EQ(events[1].notes, (std::vector<int>{64, 67}));
  EXPECT_EQ(events[2].step, 4);
  EXPECT_EQ(events[2].steps, 3);
  EXPECT_EQ(events[2].notes, (std::vector<int>{0}));
}

}  // namespace
