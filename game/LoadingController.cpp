/*
 * Builds the loading overlay and moves its bar. Start launches Run, which picks one of two routes
 * from the manager's isFirstLoading: the first load runs a slow bar beside WaitForAppOpenAd, whose
 * callbacks stop that bar and call Finish, while a later load fills the bar directly. Both routes
 * write through Set, which keeps the value, the fill and the percentage together, and both end by
 * hiding the overlay.
 */
#include "game/LoadingController.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "services/AppOpenAdManager.h"
#include "services/SDKKSManager.h"

namespace idlefort {

namespace {
// Looked up on each call and null while the service root is absent, which WaitForAppOpenAd treats
// as no ad ready.
AppOpenAdManager* AppOpen() {
  SDKKSManager* root = SDKKSManager::Instance();
  return root ? root->AppOpenAdManager() : nullptr;
}
}  // namespace

void LoadingController::OnCloned(const engine::CloneMap& map) {
  process = map.Map(process);
  _textPercent = map.Map(_textPercent);
}

// The nesting is backdrop, BarBack, Bar. Create climbs two parents from the returned fill to reach
// the backdrop, so a level added or removed here must be matched there.
engine::Image& BuildLoadingScreen(engine::GameObject& canvas, const char* name) {
  namespace ui = engine::ui;
  engine::GameObject& root = ui::CreateElement(canvas, name);
  ui::RectOf(root).Stretch();
  ui::AddImage(root, "ui/Pixel").color = engine::Color::Hex(0x1d2233);  // covers the screen and eats presses
  engine::GameObject& back = ui::CreateElement(root, "BarBack");
  ui::RectOf(back).Place({0.5f, 0.5f}, {0, -120}, {520, 44});
  ui::AddImage(back, "ui/Bar_Back", engine::ImageType::Sliced);
  engine::GameObject& bar = ui::CreateElement(back, "Bar");
  ui::RectOf(bar).Stretch(4, 4, 4, 4);
  engine::Image& fill = ui::AddImage(bar, "ui/Bar_Fill_Wave", engine::ImageType::Filled);
  fill.fillAmount = 0;
  return fill;
}

LoadingController& LoadingController::Create(engine::GameObject& canvas) {
  namespace ui = engine::ui;
  engine::Image& fill = BuildLoadingScreen(canvas, "LoadingOverlay");
  engine::GameObject& root = *fill.gameObject().parent()->parent();
  engine::GameObject& title = ui::CreateElement(root, "Title");
  ui::RectOf(title).Place({0.5f, 0.5f}, {0, 160}, {640, 120});
  ui::AddText(title, "idlefort", 96, engine::Color::Hex(0xffd166)).bold = true;
  engine::GameObject& percent = ui::CreateElement(root, "Percent");
  ui::RectOf(percent).Place({0.5f, 0.5f}, {0, -190}, {300, 60});
  engine::Text& text = ui::AddText(percent, "0%", 36, engine::Color::White());

  LoadingController& c = root.AddComponent<LoadingController>();
  c.process = engine::Ref<engine::Image>(&fill);
  c._textPercent = engine::Ref<engine::Text>(&text);
  return c;
}

void LoadingController::Set(float v) {
  value_ = v;
  if (engine::Image* bar = process.Get()) bar->fillAmount = v;
  // Rounds down, so 0.875 reads 87% and 100% appears only when the value reaches 1.
  if (engine::Text* t = _textPercent.Get()) t->text = std::to_string(static_cast<int>(std::floor(v * 100))) + "%";
}

void LoadingController::Start() { StartRoutine(Run()); }

void LoadingController::Finish(double seconds) {
  // The first bar's tween would otherwise go on writing the same value beside the new one.
  bar_.Kill();
  // Starts from wherever the bar stands. An ad found at the second look, 2 s in, stops it near 0.9
  // × 2 / 7 = 0.26, and the rest is filled in the given seconds.
  bar_ = engine::tween::To([this] { return value_; }, [this](float v) { Set(v); }, 1.0f, seconds)
             .SetEase(engine::Ease::Linear)
             .SetRealTime()
             .SetTarget(gameObject())
             .OnComplete([this] {
               Set(1);
               running_ = false;
               // From here on, the next overlay's Run takes the later-load route.
               if (GameManager* gm = GameManager::Instance()) gm->isFirstLoading = false;
               gameObject().SetActive(false);
             });
}

engine::Routine WaitForAppOpenAd(int looks, std::function<void()> onAd, std::function<void()> then) {
  using T = LoadingController::Timing;
  co_await engine::WaitRealSeconds(T::kFirstLookAfter);
  for (int look = 0; look < looks; ++look) {
    // The first look has already had its wait above, so 7 looks fall at 1, 2, … 7 s, and with no
    // ad `then` runs at 7.5 s.
    if (look > 0) co_await engine::WaitRealSeconds(T::kLookEvery);
    if (AppOpenAdManager* ad = AppOpen(); ad && ad->IsAdAvailable()) {
      if (onAd) onAd();
      ad->ShowFirst();
      // Leaves the loop, so the ad is asked to show once at most; the wait and `then` below run
      // with or without an ad.
      break;
    }
  }
  co_await engine::WaitRealSeconds(T::kAfterAdSeconds);
  if (then) then();
}

engine::Routine LoadingController::Run() {
  running_ = true;
  Set(0);
  co_await engine::NextFrame{};
  GameManager* gm = GameManager::Instance();
  // With no manager there is no flag to read, so the load counts as the first.
  if (!gm || gm->isFirstLoading) {
    bar_ = engine::tween::To([this] { return value_; }, [this](float v) { Set(v); }, Timing::kFirstBarTarget,
                             Timing::kFirstBarSeconds)
               .SetEase(engine::Ease::Linear)
               .SetRealTime()
               .SetTarget(gameObject());
    // Runs beside the bar rather than after it. Run ends on the next line, and this routine's last
    // callback is what finishes the overlay.
    StartRoutine(WaitForAppOpenAd(Timing::kLooks, [this] { bar_.Kill(); }, [this] { Finish(Timing::kFillSeconds); }));
    co_return;
  }
  // A later load: nothing is cached to release, but the frames the release and the collection take are
  // kept so the overlay behaves the same.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // isFirstLoading is already false on this route, so the completion below leaves it alone.
  bar_ = engine::tween::To([this] { return value_; }, [this](float v) { Set(v); }, 1.0f, Timing::kLaterBarSeconds)
             .SetEase(curveLoading)
             .SetRealTime()
             .SetTarget(gameObject())
             .OnComplete([this] {
               Set(1);
               running_ = false;
               gameObject().SetActive(false);
             });
}

}  // namespace idlefort
