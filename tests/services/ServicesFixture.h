#pragma once
// A run with the service root on scripted stand-ins: a real preference store in a temporary folder, a
// fresh runtime on a manual clock (1/60 s frames, real time = the frames' time), and helpers to step
// real seconds and to find the ad controllers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/TestPrefStore.h"
#include "engine/core/Runtime.h"
#include "engine/services/OutsideServices.h"
#include "engine/services/standin/StandIns.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdManager.h"
#include "services/CollapsibleBanner.h"
#include "services/ISMediationController.h"
#include "services/SDKKSManager.h"

namespace idlefort::test {

using engine::services::Scenario;
using engine::services::ScriptedAd;

// Each SetUp (tests that run a table call TearDown and SetUp per row) opens a new store in a new
// folder, so no saved flag carries over from the row before.
class ServicesTest : public ::testing::Test {
protected:
  void SetUp() override {
    run_ = root_.Path() / ("run-" + std::to_string(++runs_));
    std::filesystem::create_directories(run_);
    store_ = engine::PrefStore::Open(run_ / "prefs.db");
    ASSERT_NE(store_, nullptr);
    engine::PrefStore::SetCurrent(store_.get());
    rt_ = std::make_unique<engine::Runtime>(7);
  }
  void TearDown() override {
    rt_.reset();
    engine::PrefStore::SetCurrent(nullptr);
    store_.reset();
  }

  // Installs the stand-ins on the scenario, with events written to analytics.jsonl in the folder.
  void Install(const Scenario& scenario) {
    engine::services::StandInOptions options;
    options.eventLog = EventFile();
    auto set = engine::services::StandIns::Create(*rt_, scenario, options);
    standIns_ = set.standIns;
    engine::services::OutsideServices::Install(*rt_, std::move(set));
  }
  // Installs them and starts the root (whose consent step and start routines then run as frames pass).
  SDKKSManager& Start(const Scenario& scenario = {}, const ServiceRootSettings& settings = {}) {
    Install(scenario);
    return SDKKSManager::Create(*rt_, settings);
  }
  // Starts and runs until the mediation has started and the first loads have answered.
  SDKKSManager& StartReady(const Scenario& scenario = {}, const ServiceRootSettings& settings = {}) {
    SDKKSManager& root = Start(scenario, settings);
    Frames(10);
    return root;
  }

  static Scenario Parse(const std::string& json) {
    std::string error;
    auto s = Scenario::Parse(json, "test scenario", ".", error);
    EXPECT_TRUE(s) << error;
    return s ? *s : Scenario{};
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt_->Step(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

  engine::Runtime& rt() { return *rt_; }
  engine::services::StandIns& standIns() { return *standIns_; }
  SDKKSManager& root() { return *SDKKSManager::Instance(); }
  AdsManager& ads() { return *root().AdsManager(); }
  ISMediationController& mediation() { return *root().AdsManager()->gameObject().GetComponent<ISMediationController>(); }
  AppOpenAdManager& appOpen() { return *root().AppOpenAdManager(); }
  CollapsibleBanner& collapsible() { return *root().CollapsibleBanner.Get(); }

  std::filesystem::path EventFile() const { return run_ / "analytics.jsonl"; }
  std::vector<std::string> FileLines() const {
    std::ifstream in(EventFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The journal's entries that start with one of the prefixes, in order.
  std::vector<std::string> JournalOf(const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (const std::string& j : standIns().Journal()) {
      for (const std::string& p : prefixes) {
        if (j.compare(0, p.size(), p) == 0) {
          out.push_back(p);
          break;
        }
      }
    }
    return out;
  }

private:
  TempFolder root_;
  std::filesystem::path run_;
  int runs_ = 0;
  std::unique_ptr<engine::PrefStore> store_;
  std::unique_ptr<engine::Runtime> rt_;
  engine::services::StandIns* standIns_ = nullptr;
};

}  // namespace idlefort::test
