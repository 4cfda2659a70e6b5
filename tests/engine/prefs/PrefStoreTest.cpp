/*
 * Runs the preference store against real files in a scratch folder made for each test. Most tests
 * write through one store, let it go out of scope and open the file again, so that what they check
 * comes from disk. The recovery tests put damaged bytes where the store belongs before opening it,
 * then compare them with the copies found moved aside. Two tests fork a child, one to be killed
 * between writes and one to hold a file lock, and a few go around the class by using SQLite
 * directly or measuring the log file. A LogCapture has to exist before the call whose messages it
 * checks.
 */
#include "engine/prefs/PrefStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so comparing the result with non-empty
// bytes also catches a missing file.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes are in the file before the caller opens a store on it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// "prefs.db.corrupt-YYYYMMDD-HHMMSS", nothing after it.
bool IsDatedAsideName(std::string_view name) {
  constexpr std::string_view prefix = "prefs.db.corrupt-";
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  // Eight date digits, a dash and six time digits make 15 characters. The length is tested first,
  // so name[8] exists when it is read. The digits are not checked as a calendar date:
  // "99999999-999999" would pass.
  if (name.size() != 15 || name[8] != '-') return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (i != 8 && (name[i] < '0' || name[i] > '9')) return false;
  return true;
}

class PrefStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running side by side apart, and the test name separates
    // tests within one process. Ids get reused, so an old folder of the same name is cleared
    // before use.
    dir_ = fs::temp_directory_path() /
           ("idlefort-prefs-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Stores local to a test body are already closed here. The current store is process-wide, so it
  // is cleared to keep one test from handing it to the next.
  void TearDown() override {
    PrefStore::SetCurrent(nullptr);
    fs::remove_all(dir_);
  }

  fs::path File() const { return dir_ / "prefs.db"; }

  // A store as the game leaves it after play: closed, so its log is folded into the main file.
  std::string RealStoreBytes(int keys) {
    {
      auto store = PrefStore::Open(File());
      for (int i = 0; i < keys; ++i)
        store->SetString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    }
    std::string bytes = ReadBytes(File());
    fs::remove(File());
    return bytes;
  }

  // Files moved aside from the store, without their -wal/-shm companions.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
        out.push_back(entry.path());
    }
    // Directory iteration has no set order, so sorting gives callers a stable one.
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir_;
};

TEST_F(PrefStoreTest, ValuesOfEachKindSurviveReopen) {
  // The explicit length keeps the NUL and the "b" after it; built from the literal alone, the
  // string would end at "a".
  const std::string nul("a\0b", 3);
  const std::vector<std::pair<std::string, int>> ints = {
      {"Gold", 0}, {"neg", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"Vàng", 12}, {"", 5}, {nul, 6}};
  const std::vector<std::pair<std::string, float>> floats = {
      {"timeScale", 1.0f},
      {"tenth", 0.1f},
      {"negzero", -0.0f},
      {"denorm", std::numeric_limits<float>::denorm_min()},
      {"big", std::numeric_limits<float>::max()},
      {"inf", std::numeric_limits<float>::infinity()},
      {"ninf", -std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()}};
  // The quotes and the SQL fragment would break or change a statement pasted together from text,
  // so reading them back unchanged shows that keys and values are handled as data.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"vi", "Sóng 12 – Tiếp tục"},
      {"it's \"quoted\"", "x'); DROP TABLE prefs; --"},
      {"nul", std::string("before\0after", 12)},
      {"long", std::string(100000, 'z')}};
  {
    auto store = PrefStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Path(), File());
    for (const auto& [key, value] : ints) store->SetInt(key, value);
    for (const auto& [key, value] : floats) store->SetFloat(key, value);
    for (const auto& [key, value] : strings) store->SetString(key, value);
  }
  auto store = PrefStore::Open(File());
  ASSERT_NE(store, nullptr);
  // The default 99 is none of the stored integers, so a lost row cannot pass as a kept one.
  for (const auto& [key, value] : ints) EXPECT_EQ(store->GetInt(key, 99), value) << key;
  for (const auto& [key, value] : floats) {
    const float got = store->GetFloat(key, 99.0f);
    // NaN is unequal even to itself, so the test asks only that a NaN comes back, not which bit
    // pattern.
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(got)) << key;
    } else {
      // Comparing bits tells -0.0f from 0.0f, which == treats as equal.
      EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(value)) << key << ": " << got;
    }
  }
  for (const auto& [key, value] : strings) EXPECT_EQ(store->GetString(key, "def"), value) << key;
  EXPECT_EQ(store->GetInt("a", 99), 99) << "a key with an embedded NUL is not its prefix";
}

TEST_F(PrefStoreTest, WritesMadeTogetherLandAllOrNone) {
  {
    auto store = PrefStore::Open(File());
    store->SetInt("owed", 20);
    store->Together([&] {
      store->SetInt("owed", 0);
      store->SetInt("balance", 20);
      store->Together([&] { store->SetString("note", "paid"); });  // joins the outer one
    });
    // The exception has to pass through Together to the caller as well as undo the write made
    // before it.
    EXPECT_THROW(store->Together([&] {
      store->SetInt("owed", 99);
      throw std::runtime_error("interrupted");
    }),
                 std::runtime_error);
    // This asks the store that rolled back, so a 99 still held in memory would show here; the
    // reopened store below checks the file.
    EXPECT_EQ(store->GetInt("owed"), 0);  // the interrupted write was rolled back
  }
  auto store = PrefStore::Open(File());
  EXPECT_EQ(store->GetInt("owed"), 0);
  EXPECT_EQ(store->GetInt("balance"), 20);
  EXPECT_EQ(store->GetString("note"), "paid");
}

TEST_F(PrefStoreTest, KindsUnderOneKeyAreIndependent) {
  auto store = PrefStore::Open(File());
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasKey("k"));
  EXPECT_EQ(store->GetInt("k", 3), 3);
  EXPECT_EQ(store->GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("k", "def"), "def");

  store->SetInt("k", 7);
  EXPECT_TRUE(store->HasKey("k"));
  // HasKey is now true because of the integer alone, while the other two kinds still answer with
  // the caller's default.
  EXPECT_EQ(store->GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("k", "def"), "def");

  store->SetFloat("k", 0.75f);
  store->SetString("k", "seven");
  store->SetInt("k", 8);  // an upsert of one kind leaves the others alone
  EXPECT_EQ(store->GetInt("k"), 8);
  EXPECT_EQ(store->GetFloat("k"), 0.75f);
  EXPECT_EQ(store->GetString("k"), "seven");
  EXPECT_FALSE(store->HasKey("K")) << "keys are case-sensitive";
}

TEST_F(PrefStoreTest, DeleteKeyRemovesEveryKindOfOneKeyAndDeleteAllEmptiesTheStore) {
  {
    auto store = PrefStore::Open(File());
    ASSERT_NE(store, nullptr);
    for (std::string key : {"a", "b", "c"}) {
      store->SetInt(key, 1);
      store->SetFloat(key, 2.0f);
      store->SetString(key, "3");
    }
    store->DeleteKey("b");
    store->DeleteKey("never-written");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("b", -1), -1);
    EXPECT_EQ(store->GetFloat("b", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("b", "gone"), "gone");
  }
  {
    // A new store shows that the deletion reached the file and that the neighbouring keys kept
    // their values.
    auto store = PrefStore::Open(File());
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("c"), "3");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    store->SetInt("after", 4);  // still usable after DeleteAll
  }
  auto store = PrefStore::Open(File());
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("after"), 4);
}

TEST_F(PrefStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  // A fixed seed gives the same garbage on every run, so a failure can be repeated.
  std::mt19937 random(42);
  std::string garbage(8192, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  // 300 values of 100 characters are 30,000 bytes before keys and page overhead; the check below
  // wants more than 32,768 bytes in the file.
  const std::string real = RealStoreBytes(300);
  ASSERT_GT(real.size(), 8u * 4096) << "the store must span several pages for the truncation to bite";
  std::string foreign = real;  // a sound database, but its header says it belongs to another program
  // Bytes 68 to 71 of an SQLite header hold the application ID, so this edit leaves the tables and
  // their rows intact.
  foreign[68] = 'X';

  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> wal;  // a log left next to the broken file
  };
  const Case cases[] = {
      {"random bytes", garbage, std::string(4000, '\x5a')},
      {"truncated store", real.substr(0, real.size() / 2), std::nullopt},
      {"header only", real.substr(0, 60), std::nullopt},
      {"another program's database", foreign, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies moved aside in the previous case would spoil the count of exactly one below.
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
    WriteBytes(File(), c.bytes);
    if (c.wal) WriteBytes(dir_ / "prefs.db-wal", *c.wal);

    LogCapture log;
    auto store = PrefStore::Open(File());
    ASSERT_NE(store, nullptr);
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(IsDatedAsideName(aside[0].filename().string())) << aside[0];
    EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
    if (c.wal) {
      EXPECT_EQ(ReadBytes(fs::path(aside[0].string() + "-wal")), *c.wal);
    }
    // Recovering from a broken file counts as one warning and no error, and the message names both
    // the original path and the copy.
    EXPECT_EQ(log.Count("warning: "), 1) << log.Text();
    EXPECT_TRUE(log.Contains(File().string())) << log.Text();
    EXPECT_TRUE(log.Contains(aside[0].string())) << log.Text();
    EXPECT_FALSE(log.Contains("error: ")) << log.Text();

    // The truncated and foreign files were made from a store that held key0, so its absence shows
    // that nothing was carried over from them.
    EXPECT_FALSE(store->HasKey("key0"));
    store->SetInt("fresh", 1);
    // Assigning straight away would open the second store before the first one closed; the reset
    // makes this a true reopening.
    store.reset();
    store = PrefStore::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("fresh"), 1);
    EXPECT_EQ(AsideFiles().size(), 1u) << "the fresh store must open cleanly";
  }
}

TEST_F(PrefStoreTest, RepeatedCorruptionNeverOverwritesAnEarlierCopy) {
  const std::string first(5000, '\x11'), second(5000, '\x22');
  WriteBytes(File(), first);
  // The returned store is a temporary that is gone by the end of this statement, so the file is
  // closed before it is overwritten below.
  ASSERT_NE(PrefStore::Open(File()), nullptr);
  WriteBytes(File(), second);  // within the same second, as a rule
  ASSERT_NE(PrefStore::Open(File()), nullptr);

  const std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 2u);
  // A set is compared because it does not matter which of the two copies sorts first.
  const std::set<std::string> kept = {ReadBytes(aside[0]), ReadBytes(aside[1])};
  EXPECT_EQ(kept, (std::set<std::string>{first, second}));
}

TEST_F(PrefStoreTest, EmptyFileIsAFreshStoreNotACorruptOne) {
  WriteBytes(File(), "");
  LogCapture log;
  auto store = PrefStore::Open(File());
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_FALSE(log.Contains("warning: ")) << log.Text();
  store->SetString("s", "ok");
  EXPECT_EQ(store->GetString("s"), "ok");
}

TEST_F(PrefStoreTest, OpenReturnsNullWhenNoStoreCanBeCreated) {
  WriteBytes(dir_ / "plain-file", "x");
  fs::create_directories(dir_ / "folder.db");
  // The path with "deeper" in it must give this same reason: the message names the file that
  // blocks the way, not the missing folder below it.
  const std::string fileInTheWay = (dir_ / "plain-file").string() + " is a file, not a folder";
  const struct {
    fs::path path;
    std::string reason;
  } cases[] = {
      {dir_ / "plain-file" / "prefs.db", fileInTheWay},
      {dir_ / "plain-file" / "deeper" / "prefs.db", fileInTheWay},
      {dir_ / "folder.db", "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    LogCapture log;
    EXPECT_EQ(PrefStore::Open(c.path), nullptr);
    EXPECT_TRUE(log.Contains("error: ")) << log.Text();
    EXPECT_TRUE(log.Contains(c.path.string())) << log.Text();
    EXPECT_TRUE(log.Contains(c.reason)) << log.Text();
  }
  // Moving aside is meant for unreadable files; a folder at the store's path must keep its place
  // and name.
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.db")) << "a folder in the way is left alone";
  EXPECT_EQ(ReadBytes(dir_ / "plain-file"), "x");
}

// Another writer of the file may have stored integers beyond 32 bits: they read as the nearest 32-bit
// value instead of their low 32 bits.
TEST_F(PrefStoreTest, WideIntegersSaturateIntoInt) {
  // Cut to the low 32 bits, 2^40 + 5 would read as 5, -2^40 as 0, and 2^31 as INT_MIN. The last
  // three rows fit an int and must come back unchanged.
  const struct {
    int64_t stored;
    int read;
  } cases[] = {
      {(int64_t{1} << 40) + 5, INT_MAX}, {-(int64_t{1} << 40), INT_MIN}, {int64_t{1} << 31, INT_MAX},
      {INT_MAX, INT_MAX},                {INT_MIN, INT_MIN},             {-5, -5},
  };
  PrefStore::Open(File()).reset();  // the store's own schema
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    for (size_t i = 0; i < std::size(cases); ++i) {
      // Rows of kind 0 are the ones GetInt reads back below.
      const std::string sql = "INSERT INTO prefs(key, kind, ival) VALUES('n" + std::to_string(i) + "', 0, " +
                              std::to_string(cases[i].stored) + ")";
      EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
  }
  auto store = PrefStore::Open(File());
  ASSERT_NE(store, nullptr);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(store->GetInt("n" + std::to_string(i), 7), cases[i].read) << cases[i].stored;
}

// The child writes keys 0, 1, 2 ... one by one and reports each write as soon as it has returned; the
// parent kills it with SIGKILL mid-burst. Every reported write must be in the store, nothing past the
// one write that may have been in flight.
TEST_F(PrefStoreTest, WritesThatReturnedSurviveSigkill) {
  auto key = [](int i) { return "k" + std::to_string(i); };
  for (const int killAfter : {1, 300, 3000}) {
    SCOPED_TRACE(killAfter);
    fs::remove(File());
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      // The child opens its own store after the fork, because an SQLite connection must not be
      // carried across one.
      auto store = PrefStore::Open(File());
      // _exit skips the exit handlers and buffered output that the child inherited from the test
      // program.
      if (!store) _exit(2);
      for (int i = 0; i < 10'000'000; ++i) {
        switch (i % 3) {
          case 0: store->SetInt(key(i), i); break;
          case 1: store->SetFloat(key(i), static_cast<float>(i) + 0.5f); break;
          default: store->SetString(key(i), std::to_string(i)); break;
        }
        // The report goes out only after the setter has returned, so a number in the pipe stands
        // for a finished write. Four bytes are written to a pipe in one piece, so the parent never
        // reads half a number.
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
      }
      _exit(0);
    }
    // With its own copy of the write end closed, the parent gets end of file once the child is
    // dead; otherwise the loop below would wait forever.
    close(fds[1]);
    int reported = -1, i = 0;
    while (read(fds[0], &i, sizeof i) == sizeof i) {
      EXPECT_EQ(i, reported + 1);
      reported = i;
      // For 300 the signal goes out on reading 299. The child may finish more writes before it
      // lands, and the loop keeps reading until the pipe is drained, so those are checked too.
      if (reported + 1 == killAfter) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that left by itself, with exit code 2 or 3 for instance, has not tested a kill and
    // fails here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_GE(reported + 1, killAfter);

    LogCapture log;
    auto store = PrefStore::Open(File());
    ASSERT_NE(store, nullptr);
    // A log left by a killed process must be recovered, not taken for corruption.
    EXPECT_FALSE(log.Contains("warning: ")) << log.Text();
    int missing = 0;
    for (int k = 0; k <= reported; ++k) {
      switch (k % 3) {
        case 0: missing += store->GetInt(key(k), -1) != k; break;
        case 1: missing += store->GetFloat(key(k), -1.0f) != static_cast<float>(k) + 0.5f; break;
        default: missing += store->GetString(key(k)) != std::to_string(k); break;
      }
    }
    EXPECT_EQ(missing, 0) << "of " << reported + 1 << " reported writes";
    // Write reported + 1 may have reached the file without being reported. Write reported + 2
    // cannot have started, since the child reports each one before going on.
    EXPECT_FALSE(store->HasKey(key(reported + 2))) << "a write nobody made";
  }
}

// Another process holding the log's write lock (a byte-range lock on the -shm file) makes every write
// fail with SQLITE_BUSY once the busy timeout runs out: the failure is logged with the key and the
// previous value stays.
TEST_F(PrefStoreTest, FailedWriteIsLoggedWithItsKeyAndKeepsTheOldValue) {
  auto store = PrefStore::Open(File());
  ASSERT_NE(store, nullptr);
  store->SetInt("Gold", 10);

  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  // The lock needs a second process, because fcntl locks do not conflict within the process that
  // holds them.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = open((File().string() + "-shm").c_str(), O_RDWR);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 120;  // the WAL write lock
    lock.l_len = 1;
    // F_SETLK returns at once instead of waiting, so a lock that cannot be had is reported as 'n'
    // and the parent is not left hanging.
    const char ok = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    char done;
    if (read(release[0], &done, 1) < 0) _exit(1);
    _exit(0);
  }
  char ok = 'n';
  // Waiting for this byte makes sure the lock is held before the write is tried.
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  {
    LogCapture log;
    if (ok == 'y') store->SetInt("Gold", 20);
    EXPECT_TRUE(log.Contains("error: PrefStore: SetInt \"Gold\" failed")) << log.Text();
  }
  const char done = 'x';
  EXPECT_EQ(write(release[1], &done, 1), 1);
  // The lock goes when the child exits, so this wait has to come before the write of 30. Checking
  // ok only afterwards means a failure leaves no child blocked on the pipe.
  waitpid(child, nullptr, 0);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
  ASSERT_EQ(ok, 'y') << "the child could not take the lock";

  // The value must still be 10 on the same store, so the refused 20 may not linger in memory
  // either.
  EXPECT_EQ(store->GetInt("Gold"), 10);
  store->SetInt("Gold", 30);
  EXPECT_EQ(store->GetInt("Gold"), 30);
}

// Automatic checkpoints are off, so the log grows until Checkpoint() folds it in; after that, new
// writes reuse the log from its start instead of growing it.
TEST_F(PrefStoreTest, LogGrowsUntilCheckpointThenIsReused) {
  auto store = PrefStore::Open(File());
  ASSERT_NE(store, nullptr);
  const fs::path wal = File().string() + "-wal";
  // Each write is its own commit and adds at least one page to the log: 1200 pages of 4096 bytes
  // are 4,915,200 bytes, above the 4,505,600 asked for below.
  for (int i = 0; i < 1200; ++i) store->SetInt("Gold", i);
  // With SQLite's default of a checkpoint every 1000 pages the log would stop near 1000 frames.
  EXPECT_GT(fs::file_size(wal), 1100u * 4096);

  store->Checkpoint();
  // The checkpoint leaves the file at its length, and the next 100 writes fit in the space of the
  // earlier 1200, so the size must not move.
  const auto size = fs::file_size(wal);
  for (int i = 0; i < 100; ++i) store->SetInt("Gold", 2000 + i);
  EXPECT_EQ(fs::file_size(wal), size);
  store.reset();
  EXPECT_EQ(PrefStore::Open(File())->GetInt("Gold"), 2099);
}

TEST_F(PrefStoreTest, DestroyingTheCurrentStoreClearsCurrent) {
  auto a = PrefStore::Open(dir_ / "a.db");
  auto b = PrefStore::Open(dir_ / "b.db");
  ASSERT_TRUE(a && b);
  // Opening a store does not make it current; that takes SetCurrent.
  EXPECT_EQ(PrefStore::Current(), nullptr);
  PrefStore::SetCurrent(a.get());
  b.reset();
  EXPECT_EQ(PrefStore::Current(), a.get()) << "another store's end leaves Current alone";
  a.reset();
  EXPECT_EQ(PrefStore::Current(), nullptr);
}

TEST_F(PrefStoreTest, DefaultDataDirFollowsXdgDataHomeThenHome) {
  // Returns a copy, since setenv may invalidate what getenv pointed to, and keeps a variable that
  // was unset apart from one set to an empty string.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");

  setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
  EXPECT_EQ(PrefStore::DefaultDataDir(), dir_ / "xdg" / "idlefort");
  EXPECT_TRUE(fs::is_directory(dir_ / "xdg" / "idlefort"));

  // HOME points into the scratch folder before the fallback is tried, because DefaultDataDir
  // creates the folder it returns.
  setenv("HOME", (dir_ / "home").c_str(), 1);
  for (const char* ignored : {"", "relative/path"}) {
    setenv("XDG_DATA_HOME", ignored, 1);
    EXPECT_EQ(PrefStore::DefaultDataDir(), dir_ / "home" / ".local" / "share" / "idlefort") << ignored;
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "home" / ".local" / "share" / "idlefort"));

  // The environment belongs to the whole process, so later tests would inherit the changes. The
  // checks above are EXPECTs, which let a failing test still reach this point.
  for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", xdg}, std::pair{"HOME", home}}) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
}

}  // namespace
}  // namespace engine
