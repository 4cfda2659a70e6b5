// The skeletal-animation stand-in driven headless: completion events, loops, time scales, skins, queues,
// poses, copies and the shipped skeleton assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace {

using engine::SkeletonAnimation;
using engine::TrackEntry;

// Each test gets its own Runtime, because gtest builds a new fixture object per test. The skeleton
// library and asset root are reached through static calls instead, so SetUp sets them again before
// each test.
class SkeletonTest : public ::testing::Test {
protected:
  // Registers a small skeleton whose durations are whole numbers of 1/60 s frames, which lets the
  // tests name the exact frame of an event: 0.5 s is 30 frames and 0.25 s is 15. Skin A is the
  // default. The asset root points at the source tree because one test below reads the shipped
  // skeletons.
  void SetUp() override {
    engine::Assets::SetRoot(std::string(IDLEFORT_SOURCE_DIR) + "/assets");
    engine::SkeletonData data;
    data.name = "test";
    data.skins = {{"A", "enemy/A"}, {"B", "enemy/B"}};
    data.defaultSkin = "A";
    data.animations = {{"Once", engine::Motion::AttackRecoil, 0.5f, 1},
                       {"Loop", engine::Motion::IdleBob, 0.25f, 1},
                       {"Fade", engine::Motion::DieFade, 0.5f, 1}};
    engine::SkeletonLibrary::Get().Add(data);
  }
  // The returned reference belongs to the component on the created object, so it is good only
  // while that object lives. The skeleton name is assigned after AddComponent returns, so the
  // component has to look its skeleton up later than that.
  SkeletonAnimation& Make(const std::string& name = "hero") {
    auto& go = rt.CreateObject(name);
    auto& s = go.AddComponent<SkeletonAnimation>();
    s.skeletonName = "test";
    return s;
  }
  // Drives the whole runtime rather than the component, so the runtime's own time scale applies
  // too. Tests that call Advance bypass this.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Step(1.0 / 60);
  }
  engine::Runtime rt{1};
};

TEST_F(SkeletonTest, OnceOnlyAnimationCompletesAfterItsDurationAndFiresOnce) {
  SkeletonAnimation& s = Make();
  std::vector<std::string> events;
  s.Complete = [&](TrackEntry& e) { events.push_back("all:" + e.animationName()); };
  auto entry = s.SetAnimation(0, "Once", false);
  ASSERT_TRUE(entry);
  entry->Complete = [&](TrackEntry& e) { events.push_back("entry:" + e.animationName()); };

  // 29 frames are about 0.483 s, one frame short of the 0.5 s duration, so this catches a
  // completion that comes early.
  Frames(29);
  EXPECT_TRUE(events.empty());
  Frames(1);  // 30 frames of 1/60 s = 0.5 s
  // The order matters: the entry's own callback runs before the component-wide one.
  EXPECT_EQ(events, (std::vector<std::string>{"entry:Once", "all:Once"}));
  Frames(120);
  EXPECT_EQ(events.size(), 2u) << "a finished animation holds, it does not fire again";
  EXPECT_TRUE(entry->IsComplete());
  EXPECT_EQ(s.CurrentAnimationName(0), "Once");
}

TEST_F(SkeletonTest, LoopingAnimationFiresAtEveryLoop) {
  SkeletonAnimation& s = Make();
  int all = 0, own = 0;
  s.Complete = [&](TrackEntry&) { ++all; };
  // The callback is attached to the returned entry before any frame runs, so the first loop end
  // cannot be missed.
  s.SetAnimation(0, "Loop", true)->Complete = [&](TrackEntry&) { ++own; };
  Frames(60);  // 1 s at 0.25 s a loop
  EXPECT_EQ(own, 4);
  EXPECT_EQ(all, 4);
  // One second in a single call crosses four loop ends, taking the count from 4 to 8. Firing at
  // most once per advance would give 5.
  s.Advance(1.0);  // one long step still reports each loop
  EXPECT_EQ(own, 8);
  EXPECT_EQ(s.GetCurrent(0)->completedLoops(), 8);
}

TEST_F(SkeletonTest, TimeScalesFreezeOrSpeedItUp) {
  SkeletonAnimation& s = Make();
  auto entry = s.SetAnimation(0, "Once", false);
  // A component scale of zero must add exactly nothing over 60 frames, hence the exact comparison
  // below.
  s.timeScale = 0;
  Frames(60);
  EXPECT_DOUBLE_EQ(entry->trackTime(), 0);

  s.timeScale = 2;
  // 15 frames are 0.25 s, and the scale of 2 turns them into the 0.5 s that the animation needs.
  Frames(15);
  EXPECT_TRUE(entry->IsComplete()) << "twice as fast: done in 0.25 s";

  auto loop = s.SetAnimation(0, "Loop", true);
  rt.SetTimeScale(0);  // the game paused: game time stops, and with it the animation
  Frames(30);
  EXPECT_DOUBLE_EQ(loop->trackTime(), 0);
  // Unscaled time ignores the runtime's scale of 0, but the component's own scale of 2, set above,
  // still multiplies the result.
  s.unscaledTime = true;  // a screen that runs while the game is paused
  Frames(30);
  EXPECT_NEAR(loop->trackTime(), 1.0, 1e-9) << "30 real frames × timeScale 2";
}

TEST_F(SkeletonTest, SkinsChooseTheSpriteAndUnknownNamesKeepTheCurrentState) {
  SkeletonAnimation& s = Make();
  EXPECT_EQ(s.skeletonData()->name, "test");
  EXPECT_EQ(s.CurrentSpriteName(), "enemy/A") << "the default skin";
  EXPECT_TRUE(s.SetSkin("B"));
  EXPECT_EQ(s.CurrentSpriteName(), "enemy/B");
  // Gives the track a known animation before the failing calls, so the checks after them can show
  // that nothing was replaced.
  s.SetAnimation(0, "Loop", true);

  engine::LogCapture log;
  EXPECT_FALSE(s.SetSkin("Nope"));
  EXPECT_EQ(s.SetAnimation(0, "Nope", false), nullptr);
  EXPECT_EQ(s.AddAnimation(0, "Nope", false), nullptr);
  // kMaxTracks is the first index past the end, since tracks count from 0.
  EXPECT_EQ(s.SetAnimation(engine::SkeletonAnimation::kMaxTracks, "Loop", true), nullptr);
  EXPECT_EQ(s.CurrentSpriteName(), "enemy/B");
  EXPECT_EQ(s.skinName(), "B");
  EXPECT_EQ(s.CurrentAnimationName(0), "Loop");
  EXPECT_TRUE(log.Contains("no skin \"Nope\"")) << log.Text();
  // One message comes from SetAnimation and one from AddAnimation.
  EXPECT_EQ(log.Count("no animation \"Nope\""), 2) << log.Text();
  EXPECT_TRUE(log.Contains("out of range")) << log.Text();
}

TEST_F(SkeletonTest, QueuedAnimationsFollowWhenThePreviousCompletes) {
  SkeletonAnimation& s = Make();
  std::vector<std::string> events;
  s.Complete = [&](TrackEntry& e) { events.push_back(e.animationName()); };
  s.SetAnimation(0, "Once", false);
  // With no delay the queued entry starts on the frame where "Once" completes, so after 30 frames
  // it is current with its track time still at zero.
  s.AddAnimation(0, "Loop", true);
  Frames(30);
  EXPECT_EQ(s.CurrentAnimationName(0), "Loop");
  EXPECT_NEAR(s.GetCurrent(0)->trackTime(), 0, 1e-9);

  // After a looping entry, the queued one waits for the end of the loop in progress, then its delay.
  Frames(3);
  // The loop is 3 frames (0.05 s) in, so 12 more bring it to 15 frames, the end of its first pass.
  // The queued entry becomes current at that point, and its 0.1 s delay is counted from there.
  s.AddAnimation(0, "Once", false, 0.1f);
  Frames(12);  // the loop ends at 0.25 s
  EXPECT_EQ(s.CurrentAnimationName(0), "Once");
  EXPECT_EQ(events, (std::vector<std::string>{"Once", "Loop"}));
  Frames(6 + 30);  // 0.1 s delay, then 0.5 s
  EXPECT_EQ(events, (std::vector<std::string>{"Once", "Loop", "Once"}));

  // SetAnimation drops the queue and interrupts without completing.
  s.SetAnimation(0, "Loop", true);
  s.AddAnimation(0, "Fade", false);
  s.SetAnimation(0, "Once", false);
  // One second is long enough for "Once" to finish and for a surviving "Fade" to take over. The
  // event count goes from 3 to 4 through "Once" alone, as the interrupted "Loop" reports nothing.
  Frames(60);
  EXPECT_EQ(s.CurrentAnimationName(0), "Once");
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(SkeletonTest, PoseFollowsTheMotionAndIsHeldWhenTracksAreCleared) {
  SkeletonAnimation& s = Make();
  EXPECT_FLOAT_EQ(s.CurrentPose().alpha, 1);
  s.SetAnimation(0, "Fade", false);
  // 0.25 s is half of the 0.5 s fade, so alpha is halfway from 1 to 0.
  Frames(15);
  EXPECT_NEAR(s.CurrentPose().alpha, 0.5f, 1e-4);
  Frames(30);
  EXPECT_FLOAT_EQ(s.CurrentPose().alpha, 0) << "a die fade holds invisible";
  s.ClearTracks();
  EXPECT_FLOAT_EQ(s.CurrentPose().alpha, 0) << "clearing keeps the pose";
  EXPECT_EQ(s.CurrentAnimationName(0), "");
  // Clearing the tracks leaves the faded pose in place, so a separate reset is needed to make the
  // skeleton visible again.
  s.SetToSetupPose();
  const engine::SkeletonPose setup = s.CurrentPose();
  EXPECT_FLOAT_EQ(setup.alpha, 1);
  EXPECT_FLOAT_EQ(setup.scale.y, 1);

  // An upper track adds its motion to the lower one.
  s.SetAnimation(0, "Once", false);
  Frames(6);  // 0.1 s: mid-squash
  const float squashed = s.CurrentPose().scale.y;
  EXPECT_LT(squashed, 1);
  s.SetAnimation(1, "Fade", false);
  // Advances the tracks without a runtime step. 0.25 s is half of "Fade" on track 1, so the
  // combined alpha must have dropped.
  s.Advance(0.25);
  EXPECT_LT(s.CurrentPose().alpha, 1);
}

TEST_F(SkeletonTest, CompletionCallbacksMayChangeTheAnimation) {
  SkeletonAnimation& s = Make();
  int cleared = 0;
  // The callback replaces the very entry it is being called for, so the component must cope with
  // its track changing while completions are reported.
  s.SetAnimation(0, "Once", false)->Complete = [&](TrackEntry&) {
    s.SetAnimation(0, "Loop", true)->Complete = [&](TrackEntry&) {
      ++cleared;
      s.ClearTracks();
    };
  };
  Frames(30);
  EXPECT_EQ(s.CurrentAnimationName(0), "Loop");
  // 60 frames would hold four loops, but the first loop end clears the track, so the inner
  // callback runs once.
  Frames(60);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(s.CurrentAnimationName(0), "");
}

TEST_F(SkeletonTest, CopiesCarryStateButNotCallbacks) {
  auto& tpl = rt.CreateTemplate("enemy");
  auto& s = tpl.AddComponent<SkeletonAnimation>();
  s.skeletonName = "test";
  s.size = 0.6f;
  s.SetSkin("B");
  int calls = 0;
  // Callbacks are set on both the entry and the component before cloning, so a copy that took
  // either along would raise the count.
  s.SetAnimation(0, "Loop", true)->Complete = [&](TrackEntry&) { ++calls; };
  s.Complete = [&](TrackEntry&) { ++calls; };

  auto& copy = *rt.Clone(tpl).GetComponent<SkeletonAnimation>();
  EXPECT_EQ(copy.CurrentSpriteName(), "enemy/B");
  EXPECT_FLOAT_EQ(copy.size, 0.6f);
  ASSERT_EQ(copy.CurrentAnimationName(0), "Loop");
  EXPECT_NE(copy.GetCurrent(0), s.GetCurrent(0)) << "entries are the copy's own";
  // The copy plays four loops of 0.25 s on its own entry. A count of zero also shows that the
  // template does not play, since its callbacks are still attached.
  Frames(60);
  EXPECT_EQ(copy.GetCurrent(0)->completedLoops(), 4);
  EXPECT_EQ(calls, 0);
}

TEST_F(SkeletonTest, StartingAnimationAndInitialSkinApplyAtCreation) {
  // The fields are filled in between BeginBuild and EndBuild, so the skin and animation are
  // applied once they are all set. No frame runs before the checks.
  rt.BeginBuild();
  auto& go = rt.CreateObject("fortress");
  auto& s = go.AddComponent<SkeletonAnimation>();
  s.skeletonName = "test";
  s.initialSkin = "B";
  s.startingAnimation = "Loop";
  rt.EndBuild();
  EXPECT_EQ(s.CurrentSpriteName(), "enemy/B");
  EXPECT_EQ(s.CurrentAnimationName(0), "Loop");
  EXPECT_TRUE(s.GetCurrent(0)->loop);
}

TEST_F(SkeletonTest, MissingSkeletonIsLoggedOncePlaysNothingAndShowsThePlaceholder) {
  SkeletonAnimation& s = Make();
  s.skeletonName = "no_such_skeleton";
  engine::LogCapture log;
  EXPECT_EQ(s.SetAnimation(0, "Move", true), nullptr);
  EXPECT_FALSE(s.SetSkin("A"));
  EXPECT_EQ(s.CurrentSpriteName(), "missing-skeleton/no_such_skeleton");  // names no art: the placeholder
  // Three calls needed the skeleton, yet the message appears once, so a missing skeleton does not
  // flood the log.
  EXPECT_EQ(log.Count("no skeleton \"no_such_skeleton\""), 1) << log.Text();
}

TEST(SkeletonData, BadEntriesAreSkippedAndBadDocumentsRefusedWithReasons) {
  engine::LogCapture log;
  EXPECT_FALSE(engine::SkeletonData::FromJson("{\"skins\": {}}", "x", "x.json"));
  EXPECT_FALSE(engine::SkeletonData::FromJson("not json", "x", "x.json"));
  // Only "Good" and "Move" are usable here. The other entries each break one rule, and a bad entry
  // costs only itself, not the document.
  auto data = engine::SkeletonData::FromJson(R"({
    "defaultSkin": "Missing",
    "skins": {"Good": "enemy/Good", "Empty": "", "Number": 3},
    "animations": {
      "Move": {"motion": "walk_sway", "duration": 0.6, "amplitude": 2},
      "Zero": {"motion": "idle_bob", "duration": 0},
      "NoDuration": {"motion": "idle_bob"},
      "Dance": {"motion": "tango", "duration": 1},
      "Flat": 5
    }})", "x", "x.json");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->skins.size(), 1u);
  ASSERT_EQ(data->animations.size(), 1u);
  EXPECT_EQ(data->animations[0].motion, engine::Motion::WalkSway);
  EXPECT_FLOAT_EQ(data->animations[0].amplitude, 2);
  // The default names a skin that is not in the list, so it is emptied rather than kept as a
  // dangling name.
  EXPECT_EQ(data->defaultSkin, "");
  for (const char* key : {"skin \"Empty\"", "skin \"Number\"", "animation \"Zero\"", "animation \"NoDuration\"",
                          "unknown motion \"tango\"", "animation \"Flat\"", "defaultSkin"}) {
    EXPECT_TRUE(log.Contains(key)) << key << "\n" << log.Text();
  }
}

// Every shipped skeleton reads cleanly and every skin's sprite is a piece of art that exists.
TEST_F(SkeletonTest, ShippedSkeletonsLoadAndTheirSpritesExist) {
  namespace fs = std::filesystem;
  // Opened before the lookups below, so whatever they log fails the empty-log check after the
  // loop.
  engine::LogCapture log;
  int skeletons = 0;
  for (const auto& file : fs::directory_iterator(fs::path(IDLEFORT_SOURCE_DIR) / "assets/skeleton")) {
    if (file.path().extension() != ".json") continue;
    const std::string name = file.path().stem().string();
    auto data = engine::SkeletonLibrary::Get().Find(name);
    ASSERT_TRUE(data) << name;
    EXPECT_FALSE(data->defaultSkin.empty()) << name;
    for (const auto& skin : data->skins) {
      const std::string art = "art/" + skin.sprite;
      EXPECT_TRUE(!engine::Assets::Find(art, ".svg").empty() || !engine::Assets::Find(art, ".png").empty())
          << name << ": skin " << skin.name << " -> " << skin.sprite;
    }
    ++skeletons;
  }
  EXPECT_GE(skeletons, 2);
  EXPECT_TRUE(log.Text().empty()) << log.Text();

  // The tower skeleton carries every skin name the game asks for and the animations it plays.
  auto tower = engine::SkeletonLibrary::Get().Find("tower");
  ASSERT_TRUE(tower);
  EXPECT_TRUE(tower->FindSkin("Skin_Tower_1"));
  // 11 towers at 3 levels make 33 names, from Skin_Tower_1_lv1 to Skin_Tower_11_lv3.
  for (int t = 1; t <= 11; ++t) {
    for (int lv = 1; lv <= 3; ++lv) {
      const std::string skin = "Skin_Tower_" + std::to_string(t) + "_lv" + std::to_string(lv);
      EXPECT_TRUE(tower->FindSkin(skin)) << skin;
    }
  }
  for (const char* anim : {"Idle", "Attack", "Open_chest", "Close_chest_idle"}) {
    EXPECT_TRUE(tower->FindAnimation(anim)) << anim;
  }
  auto enemy = engine::SkeletonLibrary::Get().Find("enemy");
  ASSERT_TRUE(enemy);
  for (const char* anim : {"Move", "Idle", "Invisible"}) EXPECT_TRUE(enemy->FindAnimation(anim)) << anim;
}

}  // namespace
