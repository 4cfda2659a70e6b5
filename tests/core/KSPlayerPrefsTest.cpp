/*
 * Checks how KSPlayerPrefs maps its typed calls onto the current preference store: bools become 0
 * or 1, floats become text, ints and strings go through as they are. The fixture tests write on
 * one side and read on the other, so they see the stored form and not just a round trip. The last
 * test runs with no current store.
 */
#include "core/KSPlayerPrefs.h"

#include <gtest/gtest.h>

#include "core/TestPrefStore.h"
#include "engine/core/Log.h"

namespace idlefort {
namespace {

class KSPlayerPrefsTest : public test::StoreTest {};

TEST_F(KSPlayerPrefsTest, BoolsReadTrueForAnyNonZero) {
  EXPECT_TRUE(KSPlayerPrefs::GetBool("consent", true));
  // The read above must not save its default, or this one would be true.
  EXPECT_FALSE(KSPlayerPrefs::GetBool("consent"));
  KSPlayerPrefs::SetBool("consent", true);
  EXPECT_EQ(Store().GetInt("consent"), 1);
  Store().SetInt("consent", 2);
  EXPECT_TRUE(KSPlayerPrefs::GetBool("consent"));  // unlike GameProfile, which wants exactly 1
  KSPlayerPrefs::SetBool("consent", false);
  EXPECT_EQ(Store().GetInt("consent", -1), 0);
}

TEST_F(KSPlayerPrefsTest, FloatsAreKeptAsText) {
  EXPECT_EQ(KSPlayerPrefs::GetFloat("ratio"), 0.0f);
  KSPlayerPrefs::SetFloat("ratio", 0.1f);
  EXPECT_EQ(Store().GetString("ratio"), "0.1");
  EXPECT_EQ(KSPlayerPrefs::GetFloat("ratio"), 0.1f);
  // A decimal comma must parse too, giving 1.5.
  Store().SetString("ratio", "1,5");
  EXPECT_FLOAT_EQ(KSPlayerPrefs::GetFloat("ratio"), 1.5f);
}

TEST_F(KSPlayerPrefsTest, IntsAndStringsPassThrough) {
  EXPECT_EQ(KSPlayerPrefs::GetInt("n", 9), 9);
  KSPlayerPrefs::SetInt("n", -4);
  EXPECT_EQ(KSPlayerPrefs::GetInt("n", 9), -4);
  EXPECT_EQ(KSPlayerPrefs::GetString("s", "dflt"), "dflt");
  KSPlayerPrefs::SetString("s", "text");
  EXPECT_EQ(KSPlayerPrefs::GetString("s"), "text");
}

TEST(KSPlayerPrefsNoStore, ReadsDefaultsAndIgnoresWrites) {
  engine::PrefStore::SetCurrent(nullptr);
  engine::LogCapture log;
  KSPlayerPrefs::SetInt("n", 5);
  EXPECT_EQ(KSPlayerPrefs::GetInt("n", 3), 3);
  EXPECT_TRUE(KSPlayerPrefs::GetBool("b", true));
  EXPECT_EQ(KSPlayerPrefs::GetFloat("f"), 0.0f);
  EXPECT_LE(log.Count("no preference store"), 1);
}

}  // namespace
}  // namespace idlefort
