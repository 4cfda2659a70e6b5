// Experience orbs: each one that reaches the bar adds one experience and tells the bar; orbs still on
// their way when the screen closes are paid at once, never twice.
#include <gtest/gtest.h>

#include "core/TestPrefStore.h"
#include "data/GameProfile.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTree.h"
#include "game/ExpFly.h"
#include "game/GameManager.h"

namespace idlefort {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

class ExpFlyTest : public test::StoreTest {
protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    auto device = std::make_unique<engine::RecordingAudioDevice>();
    rec = device.get();
    engine::Audio::Get().SetDevice(std::move(device));
    gm = &rt.CreateObject("GameManager").AddComponent<GameManager>();
    gm->Profile().SetEffect(true);

    rt.BeginBuild();
    GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
    screen = &ui::CreateElement(canvas, "Gacha");
    ui::RectOf(*screen).Stretch();
    GameObject& bar = ui::CreateElement(*screen, "Level Bar");
    ui::RectOf(bar).Place({0, 0}, {360, 1100}, {400, 40});
    GameObject& label = ui::CreateElement(*screen, "Exp");
    ui::AddText(label, "");
    fly = &screen->AddComponent<ExpFly>();
    for (int i = 0; i < 5; ++i) {
      GameObject& orb = ui::CreateElement(*screen, "Orb");
      ui::RectOf(orb).Place({0, 0}, {200.0f + 80.0f * static_cast<float>(i), 500}, {40, 40});
      orb.SetActive(false);
      fly->expFly.push_back(orb.ref());
    }
    fly->textExp = engine::Ref<engine::Text>(label.GetComponent<engine::Text>());
    fly->pointEnd = bar.ref();
    fly->onExpAdded.AddListener([this] { ++refreshes; });
    rt.EndBuild();
    rt.Step(0.025);  // the screen starts: start positions taken
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / 0.025 + 0.5); ++i) rt.Step(0.025);
  }
  int Shown() const {
    int n = 0;
    for (const auto& orb : fly->expFly) n += orb->activeSelf() ? 1 : 0;
    return n;
  }

  engine::Runtime rt{11};
  engine::RecordingAudioDevice* rec = nullptr;
  GameManager* gm = nullptr;
  GameObject* screen = nullptr;
  ExpFly* fly = nullptr;
  int refreshes = 0;
};

TEST_F(ExpFlyTest, EachOrbThatReachesTheBarAddsOneExperience) {
  const int before = gm->Profile().GetExpPlayer();
  fly->AnimExp(3);
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(fly->textExp->text, "+3");
  Seconds(0.55);
  EXPECT_EQ(gm->Profile().GetExpPlayer(), before);  // on their way
  EXPECT_EQ(rec->Count(engine::RecordingAudioDevice::Op::PlayEffect), 0);
  Seconds(0.1);
  EXPECT_EQ(rec->Count(engine::RecordingAudioDevice::Op::PlayEffect), 1);  // the coin sound
  Seconds(0.7);  // the last one left by 0.75 s, arrived by 1.25 s and shrank by 1.3 s
  EXPECT_EQ(gm->Profile().GetExpPlayer(), before + 3);
  EXPECT_EQ(refreshes, 3);
  EXPECT_EQ(Shown(), 0);

  // A second chest: the orbs start again from where they stood.
  fly->AnimExp(2);
  const engine::Vec2 first = engine::UiNodeOf(*fly->expFly[0])->toCanvas.Apply({0, 0});
  EXPECT_NEAR(first.x, 200, 1e-3f);
  EXPECT_NEAR(first.y, 500, 1e-3f);
}

TEST_F(ExpFlyTest, ClosingTheScreenEarlyPaysTheOrbsStillOnTheirWay) {
  struct Case {
    double closeAfter;  // before the orbs leave, and while they fly
  };
  for (const Case c : {Case{0.3}, Case{0.8}}) {
    const int before = gm->Profile().GetExpPlayer();
    const int refreshesBefore = refreshes;
    screen->SetActive(true);
    fly->AnimExp(4);
    Seconds(c.closeAfter);
    screen->SetActive(false);
    EXPECT_EQ(gm->Profile().GetExpPlayer(), before + 4) << "closed after " << c.closeAfter;
    Seconds(1.5);  // late arrivals add nothing
    EXPECT_EQ(gm->Profile().GetExpPlayer(), before + 4) << "closed after " << c.closeAfter;
    EXPECT_GE(refreshes, refreshesBefore + 1);
  }
}

}  // namespace
}  // namespace idlefort
