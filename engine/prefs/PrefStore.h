#pragma once
// The player's durable key-value preference store: one file, each key holding up to three independent
// values (an int, a float and a string). Every set is written through at once in its own transaction,
// so a value that a setter returned for survives the process being killed right after.
//
// Not thread-safe: the store belongs to the main loop. Nothing here throws; failures are logged.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PrefStore {
public:
  // Opens (creating if needed, parent folders included) the store file. A file that is not a readable
  // store (garbage, truncated, failing its integrity check, or another program's database) is renamed
  // aside to "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC; "-2", "-3" ... appended if that name is taken) and
  // kept, together with its "-wal"/"-shm" side files; a fresh store starts in its place and one Warning
  // names both paths. Returns nullptr, with an Error logged, only when even a fresh store cannot be
  // created (the folder is not writable or cannot be created, a file stands where a folder of the path
  // should be, the path is a folder, the file is read-only, the move fails).
  static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);

  // The player's data folder: $XDG_DATA_HOME/idlefort when that is an absolute path, otherwise
  // ~/.local/share/idlefort. Created if missing (a failure to create it is logged, the path returned).
  static std::filesystem::path DefaultDataDir();

  // The process-wide store used by static game functions that take no store argument. A plain pointer,
  // not owned; nullptr when none. The runtime sets it when it opens the player's store and clears it at
  // shutdown; test fixtures set and clear it. Destroying the current store clears it.
  static PrefStore* Current();
  static void SetCurrent(PrefStore* store);

  // Runs a final passive checkpoint and closes the file; clears Current() if it points here.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Reads go to the file (about 3-4 us each), except integers: each is read from the file once and then
  // kept in memory, where every SetInt, DeleteKey and DeleteAll of this store updates it (the writes
  // still go to the file at once). A value never written, or unreadable, yields def.
  // Keys and strings are arbitrary bytes (UTF-8 expected); embedded NULs are kept. An integer stored
  // beyond the 32-bit range (by another writer of the file) reads as the nearest 32-bit value.
  bool HasKey(std::string_view key) const;  // any kind present
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;  // bit-exact; a NaN reads as quiet NaN
  std::string GetString(std::string_view key, std::string_view def = "") const;

  // Each set replaces only the value of its own kind. A failed write is logged with the key and leaves
  // the previous value in place.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);  // all kinds
  void DeleteAll();
  // Runs `writes` (sets and deletes of this store) as one transaction: after a crash or a kill either
  // all of them are in the store or none. Nested calls join the outer transaction.
  void Together(const std::function<void()>& writes);

  // Copies the write-ahead log into the main file without waiting on anyone (a passive checkpoint) and,
  // when all of it was copied, restarts the log so the next write does not pay for that. Automatic
  // checkpoints are off so that no write stalls on one: call this at scene changes and on app pause,
  // never per frame (it costs milliseconds, mostly fsync).
  void Checkpoint();

  const std::filesystem::path& Path() const { return path_; }

private:
  struct Impl;
  PrefStore(std::filesystem::path path, std::unique_ptr<Impl> impl);

  std::filesystem::path path_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
