#include "engine/services/standin/StandInOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Localization.h"
#include "engine/services/standin/StandInState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine::services {
namespace {

std::string Translate(std::string_view key) { return Localization::Get().Translate(key); }

GameObject& Canvas(GameObject& parent, const char* name, int order) {
  GameObject& c = parent.runtime().CreateObject(name, &parent);
  // The component type is qualified because this helper function hides it by name here.
  c.AddComponent<engine::Canvas>().sortingOrder = order;
  c.AddComponent<RectTransform>().Stretch();
  return c;
}

// Creates the text empty; the show methods fill it in. The returned reference lets the constructor
// adjust a label afterwards, such as turning wrap back on for a body text.
Text& Label(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize, Color color) {
  GameObject& o = ui::CreateElement(parent, name);
  ui::RectOf(o).Place(anchor, position, size);
  Text& t = ui::AddText(o, "", fontSize, color);
  // Keeps the label from taking presses meant for what lies beneath it.
  t.raycastTarget = false;
  t.wrap = false;
  return t;
}

Image& Panel(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
             const char* sprite = "") {
  GameObject& o = ui::CreateElement(parent, name);
  ui::RectOf(o).Place(anchor, position, size);
  // The first character of the name picks the image type: "ui/Panel" is drawn sliced, the default
  // "" as a simple plain image. The pointer must therefore not be null.
  Image& i = ui::AddImage(o, sprite, *sprite ? ImageType::Sliced : ImageType::Simple);
  i.color = color;
  return i;
}

void SetText(const Ref<Text>& ref, const std::string& text) {
  if (Text* t = ref.Get()) t->text = text;
}

// A full-screen plain rectangle that takes every press aimed at what lies under it.
void Backdrop(GameObject& canvas, Color color) {
  GameObject& o = ui::CreateElement(canvas, "Backdrop");
  ui::RectOf(o).Stretch();
  ui::AddImage(o, "").color = color;
}

std::string TitleOf(Playback::Kind kind) {
  switch (kind) {
    case Playback::Kind::Rewarded: return Translate("AdStandIn_Rewarded");
    case Playback::Kind::Interstitial: return Translate("AdStandIn_Interstitial");
    case Playback::Kind::AppOpen: return Translate("AdStandIn_AppOpen");
  }
  // Reached only by a value outside the enum, since the named kinds return inside the switch.
  return Translate("AdStandIn_Interstitial");
}

}  // namespace

// The callbacks are copied into the button listeners and called there without a check, so none of
// them may be empty by the time its button is pressed.
StandInOverlay::StandInOverlay(GameObject& parent, std::function<void()> onClose, std::function<void(bool)> onConsent,
                               std::function<void()> onReviewDone) {
  const Vec2 centre{0.5f, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0}, topRight{1, 1};
  const Color ink = Color::Hex(0x2b2140);

  // The full-screen ad: a backdrop that takes every press, a sample creative, the countdown, a close.
  GameObject& ad = Canvas(parent, "StandInAd", kAdOrder);
  Backdrop(ad, Color(0.05f, 0.05f, 0.08f, 1));
  Panel(ad, "Creative", centre, {0, 40}, {600, 640}, Color::Hex(0xfff3d6), "ui/Panel");
  sample_ = Ref<Text>(&Label(ad, "Sample", centre, {0, 130}, {540, 120}, 64, ink));
  title_ = Ref<Text>(&Label(ad, "Title", top, {0, -130}, {640, 70}, 44, Color::White()));
  title_->bold = true;
  placement_ = Ref<Text>(&Label(ad, "Placement", top, {0, -190}, {640, 44}, 26, Color::Hex(0xb9b3c9)));
  countdown_ = Ref<Text>(&Label(ad, "Countdown", centre, {0, -80}, {540, 80}, 40, ink));
  note_ = Ref<Text>(&Label(ad, "Note", bottom, {0, 120}, {640, 40}, 24, Color::Hex(0x9a94aa)));
  GameObject& close = ui::CreateButton(ad, "Close", "", "ui/Button_Red", 30);
  ui::RectOf(close).Place(topRight, {-110, -60}, {180, 76});
  close.GetComponent<Button>()->onClick.AddListener([onClose] { onClose(); });
  // Button captions are children named "Label" made by CreateButton. They are kept as handles so
  // the caption can be translated at show time.
  closeLabel_ = Ref<Text>(close.FindChild("Label")->GetComponent<Text>());
  ad.SetActive(false);
  ad_ = ad.ref();

  // The banner strips: the mediation banner at the very bottom, the collapsible one above it.
  auto strip = [&](const char* name, float y, unsigned rgb, Ref<Text>& label) -> GameObject& {
    GameObject& c = Canvas(parent, name, kBannerOrder);
    Image& back = Panel(c, "Strip", bottom, {0, y}, {720, 100}, Color::Hex(rgb));
    // Presses on the strip stop at its image, because the label on it is not a press target.
    back.raycastTarget = true;
    label = Ref<Text>(&Label(back.gameObject(), "Label", centre, {0, 0}, {680, 60}, 28, Color::White()));
    c.SetActive(false);
    return c;
  };
  // The offsets 50 and 150 differ by one strip height of 100, so the two banners stack without
  // overlapping.
  banner_ = strip("StandInBanner", 50, 0x3a6ea5, bannerLabel_).ref();
  adaptive_ = strip("StandInAdaptiveBanner", 150, 0x5a4a8a, adaptiveLabel_).ref();

  // The consent form: a modal with Accept and Reject.
  GameObject& consent = Canvas(parent, "StandInConsent", kConsentOrder);
  Backdrop(consent, Color(0, 0, 0, 0.6f));
  Panel(consent, "Frame", centre, {0, 0}, {620, 460}, Color::White(), "ui/Panel");
  consentTitle_ = Ref<Text>(&Label(consent, "Title", centre, {0, 150}, {560, 70}, 42, ink));
  consentTitle_->bold = true;
  Text& body = Label(consent, "Body", centre, {0, 10}, {540, 170}, 28, Color::Hex(0x5a4d6b));
  body.alignment = TextAnchor::UpperCenter;
  // Label turns wrapping off, so a body text of several lines needs it switched back on.
  body.wrap = true;
  consentBody_ = Ref<Text>(&body);
  GameObject& accept = ui::CreateButton(consent, "Accept", "", "ui/Button_Green", 30);
  ui::RectOf(accept).Place(centre, {-140, -150}, {240, 84});
  accept.GetComponent<Button>()->onClick.AddListener([onConsent] { onConsent(true); });
  acceptLabel_ = Ref<Text>(accept.FindChild("Label")->GetComponent<Text>());
  GameObject& reject = ui::CreateButton(consent, "Reject", "", "ui/Button_Grey", 30);
  ui::RectOf(reject).Place(centre, {140, -150}, {240, 84});
  reject.GetComponent<Button>()->onClick.AddListener([onConsent] { onConsent(false); });
  rejectLabel_ = Ref<Text>(reject.FindChild("Label")->GetComponent<Text>());
  consent.SetActive(false);
  consent_ = consent.ref();

  // The store's review sheet: a modal with five stars drawn as text and one button.
  GameObject& review = Canvas(parent, "StandInReview", kConsentOrder);
  Backdrop(review, Color(0, 0, 0, 0.6f));
  Panel(review, "Frame", centre, {0, 0}, {620, 420}, Color::White(), "ui/Panel");
  reviewTitle_ = Ref<Text>(&Label(review, "Title", centre, {0, 130}, {560, 70}, 40, ink));
  reviewTitle_->bold = true;
  Text& reviewBody = Label(review, "Body", centre, {0, 20}, {540, 130}, 28, Color::Hex(0x5a4d6b));
  reviewBody.alignment = TextAnchor::UpperCenter;
  reviewBody.wrap = true;
  reviewBody_ = Ref<Text>(&reviewBody);
  GameObject& done = ui::CreateButton(review, "ReviewDone", "", "ui/Button_Green", 30);
  ui::RectOf(done).Place(centre, {0, -130}, {260, 84});
  done.GetComponent<Button>()->onClick.AddListener([onReviewDone] { onReviewDone(); });
  reviewDoneLabel_ = Ref<Text>(done.FindChild("Label")->GetComponent<Text>());
  review.SetActive(false);
  review_ = review.ref();
}

void StandInOverlay::SetReviewSheet(bool shown) {
  GameObject* r = review_.Get();
  // A call that asks for the current state changes nothing. The texts are therefore translated
  // only when the sheet goes from hidden to shown, and a language change shows up at the next
  // opening.
  if (!r || r->activeSelf() == shown) return;
  if (shown) {
    SetText(reviewTitle_, Translate("ReviewStandIn_Title"));
    SetText(reviewBody_, Translate("ReviewStandIn_Body"));
    SetText(reviewDoneLabel_, Translate("ReviewStandIn_Done"));
  }
  r->SetActive(shown);
}

bool StandInOverlay::reviewSheetShown() const { return review_.Get() && review_->activeSelf(); }

// Fills in everything but the countdown, which UpdateAd writes on its first call for this ad.
void StandInOverlay::ShowAd(const Playback& p) {
  GameObject* ad = ad_.Get();
  if (!ad) return;
  if (Text* t = title_.Get()) t->text = TitleOf(p.kind);
  if (Text* t = placement_.Get()) t->text = p.placement;
  SetText(sample_, Translate("AdStandIn_Sample"));
  SetText(note_, Translate("AdStandIn_Note"));
  SetText(closeLabel_, Translate("AdStandIn_Close"));
  // No countdown value in use is -1, so the next UpdateAd must write its text. Without the reset,
  // an ad closed with 5 seconds left and followed by one starting at 5 would keep the old ad's
  // line.
  lastLeft_ = -1;
  ad->SetActive(true);
}

void StandInOverlay::UpdateAd(const Playback& p, double left) {
  Text* t = countdown_.Get();
  if (!t) return;
  // Rounds up, so 4.2 seconds left reads 5 and zero appears only at the end. The small subtraction
  // absorbs floating-point noise: 3.0000000005 gives 3, not 4.
  const int whole = static_cast<int>(std::ceil(left - 1e-9));
  // Skips translation and formatting on frames where the whole second has not changed.
  if (whole == lastLeft_) return;
  lastLeft_ = whole;
  if (whole > 0) {
    t->text = Format(p.kind == Playback::Kind::Rewarded ? Translate("AdStandIn_RewardIn") : Translate("AdStandIn_EndsIn"), whole);
  } else {
    t->text = Translate("AdStandIn_Finished");
  }
}

void StandInOverlay::HideAd() {
  if (GameObject* ad = ad_.Get()) ad->SetActive(false);
}

// Tick calls this once a frame, so the helper returns early unless a strip really switches on or
// off.
void StandInOverlay::SetBanners(bool mediation, bool adaptive) {
  auto set = [](const Ref<GameObject>& ref, bool on, const Ref<Text>& labelText, const std::string& label) {
    GameObject* o = ref.Get();
    if (!o || o->activeSelf() == on) return;
    if (on) SetText(labelText, label);
    o->SetActive(on);
  };
  set(banner_, mediation, bannerLabel_, mediation ? Translate("AdStandIn_Banner") : "");
  set(adaptive_, adaptive, adaptiveLabel_, adaptive ? Translate("AdStandIn_CollapsibleBanner") : "");
  // Alone, the collapsible banner sits at the very bottom.
  if (GameObject* a = adaptive_.Get()) {
    // Runs on each call, outside the helper's early return, because the mediation banner can come
    // or go while the collapsible one stays up.
    if (GameObject* s = a->FindChild("Strip")) ui::RectOf(*s).anchoredPosition.y = mediation ? 150.0f : 50.0f;
  }
}

void StandInOverlay::SetConsent(bool shown) {
  GameObject* c = consent_.Get();
  // As with the review sheet, an unchanged state returns early, and the texts are refreshed only
  // on the way to being shown.
  if (!c || c->activeSelf() == shown) return;
  if (shown) {
    SetText(consentTitle_, Translate("Consent_Title"));
    SetText(consentBody_, Translate("Consent_Body"));
    SetText(acceptLabel_, Translate("Consent_Accept"));
    SetText(rejectLabel_, Translate("Consent_Reject"));
  }
  c->SetActive(shown);
}

// These queries read the canvas objects themselves, and a canvas whose handle yields null counts
// as not shown.
bool StandInOverlay::adShown() const { return ad_.Get() && ad_->activeSelf(); }
bool StandInOverlay::consentShown() const { return consent_.Get() && consent_->activeSelf(); }
bool StandInOverlay::bannerShown() const { return banner_.Get() && banner_->activeSelf(); }
bool StandInOverlay::adaptiveShown() const { return adaptive_.Get() && adaptive_->activeSelf(); }

}  // namespace engine::services
