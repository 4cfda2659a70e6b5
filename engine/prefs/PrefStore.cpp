#include "engine/prefs/PrefStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Marks the file as ours in the database header, so that another program's database found at the
// store's path is recognised as "not a store" instead of being written into.
constexpr int kApplicationId = 0x49464F52;
constexpr int kSchemaVersion = 1;

// `fval` has no declared type on purpose: a REAL column turns -0.0 into 0 on disk, an untyped one stores
// the bound double as it is. SQLite cannot store NaN at all (it binds as NULL), so NULL in `fval` of a
// float row means NaN.
std::string CreateSchemaSql() {
  return "BEGIN IMMEDIATE;"
         "CREATE TABLE IF NOT EXISTS prefs(key TEXT NOT NULL, kind INTEGER NOT NULL, ival INTEGER, fval,"
         " sval TEXT, PRIMARY KEY(key, kind)) WITHOUT ROWID;"
         "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
         "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";"
         "COMMIT;";
}

// The columns PRAGMA table_info(prefs) must list, in order: name, declared type, position in the key.
struct ColumnInfo {
  std::string_view name;
  std::string_view type;
  int pk;
};
constexpr ColumnInfo kColumns[] = {
    {"key", "TEXT", 1}, {"kind", "INTEGER", 2}, {"ival", "INTEGER", 0}, {"fval", "", 0}, {"sval", "TEXT", 0}};

// Stored in the `kind` column: never renumber.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

PrefStore* g_current = nullptr;

enum class Outcome { Ok, Corrupt, Failed };

struct Attempt {
  Outcome outcome = Outcome::Failed;
  std::string reason;
};

bool IsCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  text += " (code ";
  text += std::to_string(rc);
  text += ')';
  return text;
}

// Binds text without copying; the statement is stepped and reset before the view can die. An empty view
// may carry a null pointer, which SQLite would bind as NULL rather than as "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  const char* bytes = text.data() ? text.data() : "";
  return sqlite3_bind_text64(stmt, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Resets a shared prepared statement and drops its bindings when a call is done with it, on every path.
class StatementUse {
public:
  explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StatementUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* operator->() const { return stmt_; }
  operator sqlite3_stmt*() const { return stmt_; }

private:
  sqlite3_stmt* stmt_;
};

// Runs a one-row PRAGMA or query and hands back the first column as text ("" when there is no row).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  out.clear();
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (text) out.assign(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc;
}

bool TableLayoutMatches(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr) != SQLITE_OK) return false;
  size_t row = 0;
  bool matches = true;
  while (matches && sqlite3_step(stmt) == SQLITE_ROW) {
    if (row >= std::size(kColumns)) {
      matches = false;
      break;
    }
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
    const ColumnInfo& want = kColumns[row++];
    matches = name && want.name == name && want.type == (type ? type : "") &&
              sqlite3_column_int(stmt, 5) == want.pk;
  }
  sqlite3_finalize(stmt);
  return matches && row == std::size(kColumns);
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
  return text;
}

bool PathTaken(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path out = path;
  out += suffix;
  return out;
}

// Renames the store and its side files aside under a name that none of them takes yet. The -wal file
// moves first and must move with the store: left behind, it would be replayed into the fresh store. The
// -shm file is only an index that SQLite rebuilds, so failing to move it does not matter.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  const fs::path base = WithSuffix(file, ".corrupt-" + UtcStamp());
  fs::path aside;
  for (int n = 1; n <= 1000 && aside.empty(); ++n) {
    fs::path candidate = n == 1 ? base : WithSuffix(base, "-" + std::to_string(n));
    if (!PathTaken(candidate) && !PathTaken(WithSuffix(candidate, "-wal")) &&
        !PathTaken(WithSuffix(candidate, "-shm")))
      aside = std::move(candidate);
  }
  if (aside.empty()) {
    error = "no free name next to " + base.string();
    return std::nullopt;
  }
  const fs::path wal = WithSuffix(file, "-wal"), asideWal = WithSuffix(aside, "-wal");
  const bool hasWal = PathTaken(wal);
  std::error_code ec;
  if (hasWal) fs::rename(wal, asideWal, ec);
  if (ec) {
    error = "cannot rename " + wal.string() + ": " + ec.message();
    return std::nullopt;
  }
  fs::rename(file, aside, ec);
  if (ec) {
    error = "cannot rename it: " + ec.message();
    std::error_code ignored;
    if (hasWal) fs::rename(asideWal, wal, ignored);
    return std::nullopt;
  }
  fs::rename(WithSuffix(file, "-shm"), WithSuffix(aside, "-shm"), ec);
  return aside;
}

// Decides whether an existing file is a readable store (an empty database counts as one). It looks
// through a read-only connection with no checkpoint on close: a read-write connection empties a damaged
// file's -wal when it closes, losing what the moved-aside copy should keep.
Attempt Inspect(const fs::path& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  auto finish = [&](Attempt attempt) {
    sqlite3_close(db);
    return attempt;
  };
  auto failure = [&](int code) {
    return finish({IsCorruption(code) ? Outcome::Corrupt : Outcome::Failed, ErrorText(db, code)});
  };
  if (rc != SQLITE_OK) return failure(rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 1000);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // A file that is not a database fails its first read with SQLITE_NOTADB; a damaged one fails the
  // check, or fails with SQLITE_CORRUPT on the way.
  std::string check, appId, objects;
  rc = QueryText(db, "PRAGMA integrity_check", check);
  if (rc != SQLITE_OK) return failure(rc);
  if (check != "ok") return finish({Outcome::Corrupt, "integrity check: " + check});
  rc = QueryText(db, "PRAGMA application_id", appId);
  if (rc == SQLITE_OK) rc = QueryText(db, "SELECT count(*) FROM sqlite_schema", objects);
  if (rc != SQLITE_OK) return failure(rc);
  if (objects == "0") return finish({Outcome::Ok, {}});
  if (appId != std::to_string(kApplicationId))
    return finish({Outcome::Corrupt, "not a preference store (application id " + appId + ")"});
  if (!TableLayoutMatches(db)) return finish({Outcome::Corrupt, "unexpected table layout"});
  return finish({Outcome::Ok, {}});
}

}  // namespace

struct PrefStore::Impl {
  sqlite3* db = nullptr;
  int batchDepth = 0;  // Together() calls running
  sqlite3_stmt* select = nullptr;   // (key, kind) -> ival, fval, sval
  sqlite3_stmt* has = nullptr;      // key -> any row
  sqlite3_stmt* upsert = nullptr;   // key, kind, ival, fval, sval
  sqlite3_stmt* eraseKey = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  // The integers read or written so far (nullopt: the key holds no integer). Every write goes through
  // this store, so the copy stays true, and the per-frame reads of settings cost no query.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
  };
  mutable std::unordered_map<std::string, std::optional<int>, KeyHash, std::equal_to<>> ints;

  ~Impl() {
    for (sqlite3_stmt* stmt : {select, has, upsert, eraseKey, eraseAll}) sqlite3_finalize(stmt);
    if (db) sqlite3_close(db);
  }

  // Checks an existing file with Inspect, then opens it (or creates it) for writing, configures the
  // connection, creates the table in an empty database and prepares the statements. On Corrupt or
  // Failed the caller drops this Impl, closing the file.
  Attempt Connect(const fs::path& file);
  int Configure();
  int Prepare();
  // A passive checkpoint; with restartLog, also moves the cost of restarting the log off the next write.
  void Checkpoint(bool restartLog);

  // Steps a write statement to completion and logs a failure with the key it concerned; false then.
  bool RunWrite(sqlite3_stmt* stmt, std::string_view what, std::optional<std::string_view> key) const;
  // Positions `select` on the row of (key, kind); false when absent or unreadable (logged).
  bool Find(StatementUse& use, std::string_view key, Kind kind) const;
};

Attempt PrefStore::Impl::Connect(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) return {Outcome::Failed, "the path is not a regular file"};
    Attempt inspected = Inspect(file);
    if (inspected.outcome != Outcome::Ok) return inspected;
  }

  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return {Outcome::Failed, ErrorText(db, rc)};
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 1000);
  if (sqlite3_db_readonly(db, "main") == 1) return {Outcome::Failed, "the file is read-only"};
  rc = Configure();
  if (rc == SQLITE_OK) rc = Prepare();
  if (rc != SQLITE_OK) return {Outcome::Failed, ErrorText(db, rc)};
  return {Outcome::Ok, {}};
}

int PrefStore::Impl::Configure() {
  std::string objects, mode;
  int rc = QueryText(db, "SELECT count(*) FROM sqlite_schema", objects);
  if (rc != SQLITE_OK) return rc;

  // WAL with synchronous=NORMAL: a commit is durable against the process dying as soon as it returns
  // (only a power cut can lose the last commits) and costs about 10 us instead of 100 us with FULL.
  rc = QueryText(db, "PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK) return rc;
  if (mode != "wal")
    LogWarning("PrefStore: " + std::string(sqlite3_db_filename(db, "main")) +
               " cannot use a write-ahead log; journal mode is " + mode);
  rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  // Automatic checkpoints stall the write that triggers them for milliseconds; Checkpoint() runs them.
  if (rc == SQLITE_OK) rc = sqlite3_wal_autocheckpoint(db, 0);
  if (rc == SQLITE_OK && objects == "0") {
    rc = sqlite3_exec(db, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0)
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return rc;
}

int PrefStore::Impl::Prepare() {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&select, "SELECT ival, fval, sval FROM prefs WHERE key=?1 AND kind=?2"},
      {&has, "SELECT 1 FROM prefs WHERE key=?1 LIMIT 1"},
      {&upsert,
       "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(key, kind) DO "
       "UPDATE SET ival=excluded.ival, fval=excluded.fval, sval=excluded.sval"},
      {&eraseKey, "DELETE FROM prefs WHERE key=?1"},
      {&eraseAll, "DELETE FROM prefs"},
  };
  for (const auto& [stmt, sql] : statements) {
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

bool PrefStore::Impl::RunWrite(sqlite3_stmt* stmt, std::string_view what,
                               std::optional<std::string_view> key) const {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return true;
  std::string message = "PrefStore: ";
  message += what;
  if (key) {
    message += " \"";
    message += *key;
    message += '"';
  }
  message += " failed on ";
  message += sqlite3_db_filename(db, "main");
  message += ": ";
  message += ErrorText(db, rc);
  LogError(message);
  return false;
}

bool PrefStore::Impl::Find(StatementUse& use, std::string_view key, Kind kind) const {
  BindText(use, 1, key);
  sqlite3_bind_int(use, 2, static_cast<int>(kind));
  const int rc = sqlite3_step(use);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE)
    LogError("PrefStore: reading \"" + std::string(key) + "\" failed: " + ErrorText(db, rc));
  return false;
}

PrefStore::PrefStore(fs::path path, std::unique_ptr<Impl> impl)
    : path_(std::move(path)), impl_(std::move(impl)) {}

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& file) {
  if (file.has_parent_path()) {
    // SQLite would only say "unable to open database file": name the folder that is in the way.
    const fs::path folder = file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
      std::string why = ec.message();
      for (fs::path p = folder; !p.empty() && p != p.parent_path(); p = p.parent_path()) {
        std::error_code statusError;
        const fs::file_status status = fs::status(p, statusError);
        if (fs::exists(status) && !fs::is_directory(status)) {
          why = p.string() + " is a file, not a folder";
          break;
        }
      }
      LogError("PrefStore: cannot open " + file.string() + ": cannot create the folder " + folder.string() +
               ": " + why);
      return nullptr;
    }
  }

  auto impl = std::make_unique<Impl>();
  Attempt attempt = impl->Connect(file);
  if (attempt.outcome == Outcome::Corrupt) {
    impl.reset();  // the file must be closed before it moves
    std::string error;
    const std::optional<fs::path> aside = MoveAside(file, error);
    if (!aside) {
      LogError("PrefStore: " + file.string() + " is unreadable (" + attempt.reason +
               ") and could not be moved aside: " + error);
      return nullptr;
    }
    LogWarning("PrefStore: " + file.string() + " was unreadable (" + attempt.reason + "); moved it to " +
               aside->string() + " and started a fresh store");
    impl = std::make_unique<Impl>();
    attempt = impl->Connect(file);
  }
  if (attempt.outcome != Outcome::Ok) {
    LogError("PrefStore: cannot open " + file.string() + ": " + attempt.reason);
    return nullptr;
  }
  return std::unique_ptr<PrefStore>(new PrefStore(file, std::move(impl)));
}

fs::path PrefStore::DefaultDataDir() {
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* pw = getpwuid(getuid());
      home = pw ? pw->pw_dir : nullptr;
    }
    if (home && *home) {
      base = fs::path(home) / ".local" / "share";
    } else {
      std::error_code ec;
      base = fs::temp_directory_path(ec);
      LogWarning("PrefStore: no home folder; keeping the player's data under " + base.string());
    }
  }
  fs::path dir = base / "idlefort";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) LogError("PrefStore: cannot create the data folder " + dir.string() + ": " + ec.message());
  return dir;
}

PrefStore* PrefStore::Current() { return g_current; }
void PrefStore::SetCurrent(PrefStore* store) { g_current = store; }

PrefStore::~PrefStore() {
  if (g_current == this) g_current = nullptr;
  impl_->Checkpoint(false);
}

bool PrefStore::HasKey(std::string_view key) const {
  StatementUse use(impl_->has);
  BindText(use, 1, key);
  const int rc = sqlite3_step(use);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    LogError("PrefStore: reading \"" + std::string(key) + "\" failed: " + ErrorText(impl_->db, rc));
  return rc == SQLITE_ROW;
}

int PrefStore::GetInt(std::string_view key, int def) const {
  if (auto it = impl_->ints.find(key); it != impl_->ints.end()) return it->second.value_or(def);
  std::optional<int> value;
  int rc;
  {
    StatementUse use(impl_->select);
    BindText(use, 1, key);
    sqlite3_bind_int(use, 2, static_cast<int>(Kind::Int));
    rc = sqlite3_step(use);
    if (rc == SQLITE_ROW && sqlite3_column_type(use, 0) != SQLITE_NULL) {
      // Read whole: the 32-bit accessor keeps only the low bits, so a stored 2^40 + 5 would read as 5.
      const sqlite3_int64 v = sqlite3_column_int64(use, 0);
      constexpr sqlite3_int64 lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
      value = static_cast<int>(v < lo ? lo : v > hi ? hi : v);
    }
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {  // unreadable now: not remembered, asked again next time
    LogError("PrefStore: reading \"" + std::string(key) + "\" failed: " + ErrorText(impl_->db, rc));
    return def;
  }
  impl_->ints.emplace(std::string(key), value);
  return value.value_or(def);
}

float PrefStore::GetFloat(std::string_view key, float def) const {
  StatementUse use(impl_->select);
  if (!impl_->Find(use, key, Kind::Float)) return def;
  if (sqlite3_column_type(use, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sqlite3_column_double(use, 1));
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
  StatementUse use(impl_->select);
  if (!impl_->Find(use, key, Kind::String)) return std::string(def);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use, 2));
  if (!text) return std::string(def);
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(use, 2)));
}

void PrefStore::SetInt(std::string_view key, int value) {
  StatementUse use(impl_->upsert);
  BindText(use, 1, key);
  sqlite3_bind_int(use, 2, static_cast<int>(Kind::Int));
  sqlite3_bind_int(use, 3, value);
  if (impl_->RunWrite(use, "SetInt", key)) {
    impl_->ints.insert_or_assign(std::string(key), value);
  } else {
    impl_->ints.erase(std::string(key));  // read it again from the file
  }
}

void PrefStore::SetFloat(std::string_view key, float value) {
  StatementUse use(impl_->upsert);
  BindText(use, 1, key);
  sqlite3_bind_int(use, 2, static_cast<int>(Kind::Float));
  sqlite3_bind_double(use, 4, static_cast<double>(value));  // a NaN binds as NULL
  impl_->RunWrite(use, "SetFloat", key);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  StatementUse use(impl_->upsert);
  BindText(use, 1, key);
  sqlite3_bind_int(use, 2, static_cast<int>(Kind::String));
  BindText(use, 5, value);
  impl_->RunWrite(use, "SetString", key);
}

void PrefStore::DeleteKey(std::string_view key) {
  StatementUse use(impl_->eraseKey);
  BindText(use, 1, key);
  impl_->RunWrite(use, "DeleteKey", key);
  impl_->ints.erase(std::string(key));
}

void PrefStore::DeleteAll() {
  StatementUse use(impl_->eraseAll);
  impl_->RunWrite(use, "DeleteAll", std::nullopt);
  impl_->ints.clear();
}

void PrefStore::Together(const std::function<void()>& writes) {
  if (impl_->batchDepth++ > 0) {
    writes();
    --impl_->batchDepth;
    return;
  }
  const bool begun = sqlite3_exec(impl_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!begun) LogWarning("PrefStore: could not start a transaction in " + path_.string() + "; writing one by one");
  try {
    writes();
  } catch (...) {
    if (begun) sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    impl_->ints.clear();  // the integers kept in memory may hold values the file no longer has
    --impl_->batchDepth;
    throw;
  }
  if (begun && sqlite3_exec(impl_->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    LogError("PrefStore: could not commit a transaction in " + path_.string());
    sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    impl_->ints.clear();
  }
  --impl_->batchDepth;
}

void PrefStore::Checkpoint() { impl_->Checkpoint(true); }

void PrefStore::Impl::Checkpoint(bool restartLog) {
  int logFrames = 0, copiedFrames = 0;
  int rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
  // Once every frame is copied, the next commit starts the log over and syncs its new header (about
  // 0.2-0.4 ms). Rewriting the schema version, a one-page commit, pays that here instead of in the
  // game's next write.
  if (rc == SQLITE_OK && restartLog && logFrames > 0 && copiedFrames == logFrames)
    rc = sqlite3_exec(db, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(), nullptr,
                      nullptr, nullptr);
  if (rc != SQLITE_OK)
    LogWarning(std::string("PrefStore: checkpoint of ") + sqlite3_db_filename(db, "main") +
               " failed: " + ErrorText(db, rc));
}

}  // namespace engine
