/*
 * TempFolder owns a randomly named directory, and StoreTest opens a store inside it for each test.
 * Teardown goes in the reverse order of setup: the current pointer is cleared, the store is
 * released, and the folder is deleted last.
 */
#pragma once
// A real preference store in a fresh temporary folder, removed afterwards; also made the process-wide
// current store while it lives.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace idlefort::test {

class TempFolder {
public:
  TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("idlefort-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    store_ = engine::PrefStore::Open(folder_.Path() / "prefs.db");
    ASSERT_NE(store_, nullptr);
    engine::PrefStore::SetCurrent(store_.get());
  }
  void TearDown() override {
    engine::PrefStore::SetCurrent(nullptr);
    store_.reset();
  }
  engine::PrefStore& Store() { return *store_; }

  // Declared before store_, so the folder outlives the store even if TearDown is skipped.
  TempFolder folder_;
  std::unique_ptr<engine::PrefStore> store_;
};

}  // namespace idlefort::test
