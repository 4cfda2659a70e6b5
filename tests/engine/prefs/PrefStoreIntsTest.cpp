// Integers kept in memory after their first read: every read agrees with what this store last wrote
// or deleted, the writes still reach the file at once (a second connection sees them before any
// checkpoint or close), and a fresh store reads what is on file.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/prefs/PrefStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

TEST(PrefStoreInts, ReadsFollowEveryWriteAndWritesReachTheFileAtOnce) {
  std::random_device rd;
  const fs::path dir = fs::temp_directory_path() / ("idlefort-ints-" + std::to_string(rd()));
  fs::create_directories(dir);
  {
    auto store = PrefStore::Open(dir / "prefs.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Vibrate", 1), 1);  // absent: the default, remembered as absent
    EXPECT_EQ(store->GetInt("Vibrate", 7), 7);
    store->SetInt("Vibrate", 0);
    EXPECT_EQ(store->GetInt("Vibrate", 1), 0);
    {
      auto other = PrefStore::Open(dir / "prefs.db");  // another connection to the same file
      ASSERT_NE(other, nullptr);
      EXPECT_EQ(other->GetInt("Vibrate", 1), 0);
    }
    store->SetFloat("Vibrate", 2.5f);  // another kind of value: the integer stays
    store->SetString("Vibrate", "x");
    EXPECT_EQ(store->GetInt("Vibrate", 1), 0);
    store->DeleteKey("Vibrate");
    EXPECT_EQ(store->GetInt("Vibrate", 1), 1);
    store->SetInt("Sound", 3);
    store->SetInt("Effect", 4);
    store->DeleteAll();
    EXPECT_EQ(store->GetInt("Sound", -1), -1);
    EXPECT_EQ(store->GetInt("Effect", -1), -1);
    store->SetInt("Effect", 5);
  }
  auto reopened = PrefStore::Open(dir / "prefs.db");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("Effect", -1), 5);
  EXPECT_EQ(reopened->GetInt("Sound", -1), -1);
  reopened.reset();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
