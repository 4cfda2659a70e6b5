/*
 * Builds a column of test buttons in code and reports what each one did. Build wires every button
 * to a member function through a Ref, so a press after the panel is gone does nothing. The
 * handlers reach the ad managers through the SDKKSManager root and pass their result to Say, which
 * rewrites the text under the buttons. The rewarded and interstitial handlers can report twice:
 * once with the status returned by the call and again from a callback when the outcome is known.
 */
#include "services/DemoAds.h"

#include "core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Localization.h"
#include "engine/services/standin/StandIns.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdManager.h"
#include "services/SDKKSManager.h"
#include "services/ServicesRun.h"

namespace idlefort {
namespace {

std::string Translate(std::string_view key) { return engine::Localization::Get().Translate(key); }

std::string Status(AdStatus s) { return std::string(ToName(s)); }

}  // namespace

// The order of creation matters for the layout: the buttons move y down as they are placed, and
// the answer text takes its position from where y ends. The component is added before the buttons
// because their listeners need a Ref to it.
DemoAds& DemoAds::Build(engine::Runtime& rt) {
  namespace ui = engine::ui;
  engine::GameObject& canvas = ui::CreateCanvas(rt, "Canvas");
  engine::GameObject& back = ui::CreateElement(canvas, "Backdrop");
  ui::RectOf(back).Stretch();
  ui::AddImage(back, "").color = engine::Color::Hex(0x2a2f3d);
  auto& demo = canvas.AddComponent<DemoAds>();

  engine::GameObject& title = ui::CreateElement(canvas, "Title");
  ui::RectOf(title).Place({0.5f, 1}, {0, -90}, {640, 80});
  ui::AddText(title, Translate("DemoAds_Title"), 48, engine::Color::White()).bold = true;

  struct Entry {
    const char* name;
    std::string label;
    const char* sprite;
    void (DemoAds::*press)();
  };
  const Entry entries[] = {
      {"BtnRewarded", Translate("DemoAds_Rewarded"), "ui/Button_Green", &DemoAds::BtnRewarded},
      {"BtnInterstitial", Translate("DemoAds_Interstitial"), "ui/Button_Blue", &DemoAds::BtnInterstitial},
      {"BtnAppOpen", Translate("DemoAds_AppOpen"), "ui/Button_Blue", &DemoAds::BtnAppOpen},
      {"BtnShowBanner", Translate("DemoAds_ShowBanner"), "ui/Button_Yellow", &DemoAds::BtnShowBanner},
      {"BtnHideBanner", Translate("DemoAds_HideBanner"), "ui/Button_Yellow", &DemoAds::BtnHideBanner},
      {"BtnInternet", Translate("DemoAds_Internet"), "ui/Button_Grey", &DemoAds::BtnInternet},
  };
  engine::Ref<DemoAds> self(&demo);
  // Each step of 104 is the button height of 84 plus a gap of 20. The six buttons sit at -210,
  // -314, -418, -522, -626 and -730, which leaves y at -834 and puts the answer text at -984.
  // Another entry in the table moves the text down by 104.
  float y = -210;
  for (const Entry& e : entries) {
    engine::GameObject& button = ui::CreateButton(canvas, e.name, e.label, e.sprite, 30);
    ui::RectOf(button).Place({0.5f, 1}, {0, y}, {580, 84});
    // Copied out of the entry because the table is local to Build, while the listener runs long
    // after it has returned.
    auto press = e.press;
    button.GetComponent<engine::Button>()->onClick.AddListener([self, press] {
      if (DemoAds* d = self.Get()) (d->*press)();
    });
    y -= 104;
  }

  engine::GameObject& answer = ui::CreateElement(canvas, "Answer");
  ui::RectOf(answer).Place({0.5f, 1}, {0, y - 150}, {640, 300});
  auto& text = ui::AddText(answer, "", 26, engine::Color::Hex(0xfff3d6), engine::TextAnchor::UpperLeft);
  text.raycastTarget = false;
  demo.answer = engine::Ref<engine::Text>(&text);
  return demo;
}

// Keeps the newest kLines lines, so a seventh line pushes out the first. The lines are stored even
// when the text element is gone. The whole text is rebuilt each time, with a line break before
// every line but the first.
void DemoAds::Say(const std::string& line) {
  lines_.push_front(line);
  while (lines_.size() > kLines) lines_.pop_back();
  if (engine::Text* t = answer.Get()) {
    std::string all;
    for (const auto& l : lines_) all += (all.empty() ? "" : "\n") + l;
    t->text = all;
  }
}

void DemoAds::BtnRewarded() {
  SDKKSManager* root = SDKKSManager::Instance();
  if (!root || !root->AdsManager()) {
    Say(Translate("DemoAds_Rewarded") + ": " + Translate("DemoAds_NoRoot"));
    return;
  }
  engine::Ref<DemoAds> self(this);
  // The count and the line are written when the reward is paid, not when the button is pressed. If
  // the action runs before the call below returns, its line ends up under the status line.
  AdAction reward(gameObject(), [self] {
    if (DemoAds* d = self.Get()) {
      ++d->rewardsPaid_;
      d->Say(Translate("DemoAds_Rewarded") + ": " + Translate("DemoAds_RewardPaid"));
    }
  });
  // Covers a video that was accepted but then could not be shown. The status returned by the call
  // cannot tell this, because it is known before the show fails.
  reward.OnShowFailed([self](AdStatus s) {
    if (DemoAds* d = self.Get()) d->Say(Translate("DemoAds_Rewarded") + ": " + Translate("DemoAds_ShowFailed") + " " + Status(s));
  });
  const AdStatus s = root->AdsManager()->ShowRewardedAdsStatus(std::move(reward), kPlacement, true, true);
  Say(Translate("DemoAds_Rewarded") + ": " + Status(s));
}

void DemoAds::BtnInterstitial() {
  SDKKSManager* root = SDKKSManager::Instance();
  if (!root || !root->AdsManager()) {
    Say(Translate("DemoAds_Interstitial") + ": " + Translate("DemoAds_NoRoot"));
    return;
  }
  engine::Ref<DemoAds> self(this);
  AdAction closed(gameObject(), [self] {
    if (DemoAds* d = self.Get()) d->Say(Translate("DemoAds_Interstitial") + ": " + Translate("DemoAds_Closed"));
  });
  // The status says whether a show was started, and the action above reports the close.
  const AdStatus s = root->AdsManager()->ShowInterAdsStatus(std::move(closed), kPlacement, true);
  Say(Translate("DemoAds_Interstitial") + ": " + Status(s));
}

void DemoAds::BtnAppOpen() {
  SDKKSManager* root = SDKKSManager::Instance();
  AppOpenAdManager* appOpen = root ? root->AppOpenAdManager() : nullptr;
  if (!appOpen) {
    Say(Translate("DemoAds_AppOpen") + ": " + Translate("DemoAds_NoRoot"));
    return;
  }
  // ShowFirst does nothing once an app-open ad has been opened, so the panel says so instead of
  // reporting a show.
  if (appOpen->showFirstOpen) {
    Say(Translate("DemoAds_AppOpen") + ": " + Translate("DemoAds_AlreadyShown"));
    return;
  }
  // Read before ShowFirst, which may use the ad or start a load. The line then describes the state
  // that ShowFirst acted on.
  const bool available = appOpen->IsAdAvailable();
  appOpen->ShowFirst();
  Say(Translate("DemoAds_AppOpen") + ": " + (available ? Translate("DemoAds_Showing") : Translate("DemoAds_Loading")));
}

void DemoAds::BtnShowBanner() {
  if (SDKKSManager* root = SDKKSManager::Instance()) {
    if (AdsManager* ads = root->AdsManager()) ads->ActiveBanner(true);
  }
  // Written whether or not a manager was found, so this line confirms the press and not a visible
  // banner.
  Say(Translate("DemoAds_ShowBanner"));
}

void DemoAds::BtnHideBanner() {
  if (SDKKSManager* root = SDKKSManager::Instance()) {
    if (AdsManager* ads = root->AdsManager()) ads->ActiveBanner(false);
  }
  Say(Translate("DemoAds_HideBanner"));
}

void DemoAds::BtnInternet() {
  engine::services::StandIns* standIns = Outside().standIns;
  if (!standIns) {
    Say(Translate("DemoAds_Internet") + ": " + Translate("DemoAds_NotStandIns"));
    return;
  }
  standIns->SetInternet(!standIns->internet());
  // The state is read back after the change, so the line shows the new value.
  Say(Translate("DemoAds_Internet") + ": " + (standIns->internet() ? Translate("DemoAds_On") : Translate("DemoAds_Off")));
}

}  // namespace idlefort
