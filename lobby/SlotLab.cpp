/*
 * Builds and runs one research card made of three panels of equal size, of which ShowStatus leaves
 * one active. Init copies the slot's record from the player store into _data, and the countdown
 * then works on that copy until the next Init. While research runs, Update redraws the card and,
 * once the end time is reached, hands over to the LabController. Both buttons change the stored
 * record through a short-lived LabResearch model, so the card has to be loaded again before it
 * shows the result.
 */
#include "lobby/SlotLab.h"

#include <string>

#include "core/Const.h"
#include "core/KSHelper.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/LabResearch.h"
#include "data/PermanentStats.h"
#include "data/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameManager.h"
#include "lobby/LabController.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/ProgressionConst.h"
#include "lobby/Setting.h"
#include "lobby/UILobby.h"
#include "lobby/WallClock.h"

namespace idlefort {

using namespace lobbyui;
using engine::TextAnchor;

// Creates the card and returns its component without reading any record, so Init has to follow to
// pick the panel that shows. index goes into kSlotPrices without a range check and must be valid
// there. x is the offset from the middle of the parent's top edge.
SlotLab& SlotLab::Build(engine::GameObject& parent, LabController& lab, int index, float x) {
  const std::string n = std::to_string(index);
  engine::GameObject& root = Element(parent, "Slot" + n, {{0.5f, 1}, {x, -10}, {222, 236}, {0.5f, 1}});
  auto& slot = root.AddComponent<SlotLab>();
  slot._index = index;
  slot.LabController_ = engine::Ref<LabController>(&lab);
  slot.priceSlot = ProgressionConst::kSlotPrices[static_cast<size_t>(index)];
  // The button callbacks keep this handle instead of a pointer and resolve it at press time, so a
  // press does nothing when the handle yields null.
  engine::Ref<SlotLab> self(&slot);

  // Locked: a dark card with a lock and the crystal price.
  engine::GameObject& locked = Element(root, "Locked", {{0.5f, 0.5f}, {0, 0}, {222, 236}});
  engine::ui::AddImage(locked, "ui/Panel_Dark", engine::ImageType::Sliced).raycastTarget = false;
  Picture(locked, "Lock", "ui/Icon_Lock", {{0.5f, 1}, {0, -60}, {72, 72}}).preserveAspect = true;
  engine::Button& unlock = Button(locked, "BtnSlot" + n, "ui/Button_Yellow", {{0.5f, 0}, {0, 50}, {190, 76}}, [self] {
    if (SlotLab* s = self.Get()) s->BtnAddSlotLab();
  });
  Picture(unlock.gameObject(), "Crystal", "icon/Icon_CRYSTAL", {{0, 0.5f}, {32, 0}, {40, 40}}).preserveAspect = true;
  // Shows the same priceSlot that BtnAddSlotLab passes to UnlockSlot, which keeps the price shown
  // and the price asked equal. priceSlot must therefore be set before this label is made.
  slot.price = engine::Ref<engine::Text>(&Label(unlock.gameObject(), "Price", std::to_string(slot.priceSlot),
                                                 {{0, 0.5f}, {54, 0}, {124, 40}, {0, 0.5f}}, 28, kInk, TextAnchor::MiddleCenter, true));
  // Free: an empty card.
  engine::GameObject& free = Element(root, "Free", {{0.5f, 0.5f}, {0, 0}, {222, 236}});
  engine::ui::AddImage(free, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
  KeyLabel(free, "Text", "Lab_SlotFree", {{0.5f, 0.5f}, {0, 0}, {190, 120}}, 24, kInkSoft, TextAnchor::MiddleCenter, true);
  // Researching: the stat, its values, the time left with its bar, and the speed-up.
  engine::GameObject& running = Element(root, "Running", {{0.5f, 0.5f}, {0, 0}, {222, 236}});
  engine::ui::AddImage(running, "ui/Frame_Card", engine::ImageType::Sliced).raycastTarget = false;
  // The texts of this panel start empty, because Redraw fills them once a running record is
  // loaded.
  slot.nameState = engine::Ref<engine::Text>(&Label(running, "Name", "", {{0.5f, 1}, {0, -34}, {200, 52}}, 20, kInk,
                                                     TextAnchor::MiddleCenter, true));
  slot.now = engine::Ref<engine::Text>(&Label(running, "Now", "", {{0.5f, 1}, {-52, -80}, {96, 32}}, 22, kInkSoft,
                                               TextAnchor::MiddleCenter, true));
  slot.next = engine::Ref<engine::Text>(&Label(running, "Next", "", {{0.5f, 1}, {52, -80}, {96, 32}}, 22,
                                                engine::Color::Hex(0x2f8f3a), TextAnchor::MiddleCenter, true));
  engine::GameObject& bar = Element(running, "Bar", {{0.5f, 1}, {0, -118}, {196, 26}});
  engine::ui::AddImage(bar, "ui/Bar_Back", engine::ImageType::Sliced).raycastTarget = false;
  engine::GameObject& fill = engine::ui::CreateElement(bar, "Fill");
  engine::ui::RectOf(fill).Stretch(3, 3, 3, 3);
  // A Filled image is cut by fillAmount. Redraw sets it to the share of time left, so the bar
  // drains as the research goes on.
  engine::Image& fillImage = engine::ui::AddImage(fill, "ui/Bar_Fill_Wave", engine::ImageType::Filled);
  fillImage.raycastTarget = false;
  slot.sliderTime = engine::Ref<engine::Image>(&fillImage);
  slot.time = engine::Ref<engine::Text>(&Label(bar, "Time", "", {{0.5f, 0.5f}, {0, 0}, {196, 26}}, 20, kWhite,
                                                TextAnchor::MiddleCenter, true));
  engine::Button& video = Button(running, "BtnVideo" + n, "ui/Button_Blue", {{0.5f, 0}, {0, 44}, {190, 66}}, [self] {
    if (SlotLab* s = self.Get()) s->BtnVideo();
  });
  Picture(video.gameObject(), "Video", "ui/Icon_Video", {{0, 0.5f}, {30, 0}, {38, 38}}).preserveAspect = true;
  KeyLabel(video.gameObject(), "Text", "Lab_SpeedUp", {{0, 0.5f}, {54, 0}, {128, 40}, {0, 0.5f}}, 22, kWhite,
           TextAnchor::MiddleCenter, true);
  // The order is part of the contract: the position in this array is the record's status number (0
  // locked, 1 free, 2 researching), and ShowStatus compares the two directly.
  slot.status = {locked.ref(), free.ref(), running.ref()};
  return slot;
}

// The stat name is translated inside Redraw and stored as plain text, so a language change has to
// run Redraw again to replace it.
void SlotLab::OnCreate() {
  engine::Ref<SlotLab> self(this);
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (SlotLab* s = self.Get()) s->Redraw();
  });
}

// A status outside 0 to 2 matches no panel and hides all three.
void SlotLab::ShowStatus(int s) {
  indexStatus = s;
  for (size_t i = 0; i < status.size(); ++i)
    if (engine::GameObject* g = status[i].Get()) g->SetActive(static_cast<int>(i) == s);
}

// Takes a fresh copy of the record, so it must be called again after anything changes the stored
// slot. Without a game manager the card keeps what it showed before.
void SlotLab::Init(int index) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  _index = index;
  _data = gm->Player().GetSlotLab(index);
  ShowStatus(_data.status);
  // Must be set before Redraw, which returns at once unless research is running.
  isTimeRun = _data.status == 2;
  sumTime = static_cast<int64_t>(_data.sumTime);
  Redraw();
}

void SlotLab::Redraw() {
  if (!isTimeRun) return;
  if (engine::Text* t = nameState.Get()) t->text = KSHelper::GetTranslation(_data.nameStats);
  // Any non-zero percent is passed on as 1, and both values get the same flag, so they are
  // formatted alike.
  if (engine::Text* t = now.Get()) t->text = PermanentRow::ValueText(_data.nowState, _data.percent == 0 ? 0 : 1);
  if (engine::Text* t = next.Get()) t->text = PermanentRow::ValueText(_data.nextState, _data.percent == 0 ? 0 : 1);
  const int64_t left = LabResearch::Remaining(_data, WallClock::Now());
  // The standard span text before its first ".": hh:mm:ss below a day, the day count from a day up.
  std::string span = KSHelper::FormatTimeSpan(std::chrono::seconds(left));
  // For example 3725 s gives "01:02:05", which has no dot and stays whole, while 90000 s gives
  // "1.01:00:00" and is cut to "1".
  if (auto dot = span.find('.'); dot != std::string::npos) span = span.substr(0, dot);
  if (engine::Text* t = time.Get()) t->text = span;
  // With 900 s left of 3600 s the bar is a quarter full. A total of 0 gives an empty bar instead
  // of a division by zero.
  if (engine::Image* s = sliderTime.Get())
    s->fillAmount = sumTime > 0 ? static_cast<float>(static_cast<double>(left) / static_cast<double>(sumTime)) : 0.0f;
}

// The slot does not end its research itself. Past the end time it calls CheckResearch on every
// Update until an Init loads a record whose status is no longer 2.
void SlotLab::Update() {
  if (!isTimeRun) return;
  Redraw();
  if (_data.time <= WallClock::Now())
    if (LabController* lab = LabController_.Get()) lab->CheckResearch();
}

void SlotLab::BtnAddSlotLab() {
  GameManager* gm = GameManager::Instance();
  UILobby* l = UILobby::Instance();
  LabController* lab = LabController_.Get();
  if (!gm || !l || !lab) return;
  LabResearch model(gm->Profile(), gm->Player(), gm->Data().DataLab());
  const auto result = model.UnlockSlot(_index, priceSlot);
  // Too few crystals only brings up the message. Any other result but Unlocked ends the press
  // silently below.
  if (result == LabResearch::Unlock::NotCrystal) {
    l->GetText("NotCrystal", 0);
    return;
  }
  if (result != LabResearch::Unlock::Unlocked) return;
  // TotorialLab::ClickBtn reads this slot's _data.status as soon as this method returns, so the
  // reload belongs inside the press and not in a later update.
  l->SetTextCrystal();
  lab->AddSlot();
  lab->ReloadSlots();
  lab->CheckButton();
}

void SlotLab::BtnVideo() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !isTimeRun) return;
  engine::Ref<SlotLab> self(this);
  // May run long after the press, when a video has ended, so the slot and the game manager are
  // looked up again here. A successful SpeedUp changes the stored record, and Init then brings the
  // new end time into the copy that the countdown uses.
  auto speedUp = [self] {
    SlotLab* s = self.Get();
    GameManager* g = GameManager::Instance();
    if (!s || !g) return;
    LabResearch model(g->Profile(), g->Player(), g->Data().DataLab());
    if (model.SpeedUp(s->_index)) s->Init(s->_index);
  };
  // While the lab tutorial flag is unset, the speed-up is applied at once without a video.
  if (!gm->Profile().GetTutLab()) {
    speedUp();
    return;
  }
  gm->ShowVideo(AdAction(gameObject(), speedUp), Placement::Video_SkipTime, 0, true, true);
}

}  // namespace idlefort
