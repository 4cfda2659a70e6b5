/*
 * Holds what the lobby's panels share: balance texts, tabs, laboratory values and equipment
 * totals. OnCreate registers the instance and fills the laboratory values; Start then refreshes
 * the balances, reads the equipment and selects the play tab. Rewards reach the profile at once,
 * while the sound, the texts and the onGetAsset listeners follow after a delay through ClaimSound.
 * Later tab changes go through BtnItem, which announces them with onTabChanged.
 */
#include "lobby/UILobby.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AnimFly.h"
#include "core/AnimationText.h"
#include "core/Const.h"
#include "core/PoolerController.h"
#include "data/BattleStats.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "data/GachaRules.h"
#include "data/PlayerGachaController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "data/MonthlyTicketPacks.h"
#include "lobby/LobbyConst.h"
#include "lobby/RewardTicket.h"
#include "lobby/SetupNoti.h"
#include "lobby/UIPlay.h"

namespace idlefort {

namespace {
// A balance as a whole number on one line, its size lowered as the number grows so that it fits its
// box (a digit of the bold face is 0.7 em wide).
void SetNumber(const engine::Ref<engine::Text>& text, int value) {
  engine::Text* t = text.Get();
  if (!t) return;
  t->text = std::to_string(value);
  t->wrap = false;
  const float width = t->gameObject().GetComponent<engine::RectTransform>()
                          ? t->gameObject().GetComponent<engine::RectTransform>()->Size().x
                          : 0;
  // A box 140 wide and the text "12345" at 0.7 em a digit give 140 / (0.7 * 5) = 40. The text has
  // at least one character, so the divisor is not zero on its account.
  const float fits = width / (LobbyConst::kDigitEm * static_cast<float>(t->text.size()));
  // A width of 0, as when there is no RectTransform, falls back to the full size instead of a font
  // size of 0.
  t->fontSize = width > 0 ? std::min(LobbyConst::kBalanceFontSize, std::floor(fits)) : LobbyConst::kBalanceFontSize;
}
}  // namespace

UILobby* UILobby::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->GetInstance<UILobby>() : nullptr;
}

void UILobby::OnCreate() {
  runtime().SetInstance(this);
  // Made and filled here, before any panel of the lobby starts (see the header).
  SetupDataLab();
}

void UILobby::OnDestroyed() {
  // Clears the slot only if it still holds this lobby, so destroying an old one does not remove a
  // newer one's registration.
  if (runtime().GetInstance<UILobby>() == this) runtime().SetInstance<UILobby>(nullptr);
}

void UILobby::OnCloned(const engine::CloneMap& map) {
  // Tabs are remapped in place through the reference; changing a copy would leave the clone
  // switching the source's panels.
  for (auto& [index, tab] : tabs) {
    tab.panel = map.Map(tab.panel);
    tab.button = map.Map(tab.button);
    tab.label = map.Map(tab.label);
  }
  textGold = map.Map(textGold);
  textCrystal = map.Map(textCrystal);
  textPoison = map.Map(textPoison);
  textTicket = map.Map(textTicket);
  textStone = map.Map(textStone);
  poisonAsset = map.Map(poisonAsset);
  stoneAsset = map.Map(stoneAsset);
  textAnim = map.Map(textAnim);
  parentTextAnim = map.Map(parentTextAnim);
  pointText = map.Map(pointText);
  _animFly = map.Map(_animFly);
  btnXgold = map.Map(btnXgold);
  textXgold = map.Map(textXgold);
  _setupNoti = map.Map(_setupNoti);
  uiPlay = map.Map(uiPlay);
  rewardTicket = map.Map(rewardTicket);
  // Notices listed here were spawned by the source lobby, and the clone's first GetText must not
  // hide them.
  textG.clear();
}

void UILobby::Start() {
  GameManager* gm = GameManager::Instance();
  if (gm) {
    gm->EScene = EScene::LOBBY;
    gm->Sound().PlayMusic(ESound::LOBBY);
    gm->SetupCampingTime();
  }
  // false tells the onGetAsset listeners that this refresh does not come from a claim.
  GetAsset(false);
  ReadEquipment();
  // The first tab is set by hand: BtnItem would also invoke onTabChanged, and it returns early for
  // the tab already in _index.
  _index = LobbyConst::kPlayTab;
  for (const auto& [index, tab] : tabs) ShowTabLook(index, index == _index);
  if (auto it = tabs.find(_index); it != tabs.end()) {
    // Panels are not deactivated on a change of tab; the chosen one is only moved to the end of
    // its siblings.
    if (engine::GameObject* panel = it->second.panel.Get()) panel->SetAsLastSibling();
  }
  if (engine::GameObject* p = poisonAsset.Get()) p->SetActive(_index != LobbyConst::kStoneTab);
  if (engine::GameObject* s = stoneAsset.Get()) s->SetActive(_index == LobbyConst::kStoneTab);
  SetupXGold();
}

// --- balances ------------------------------------------------------------------------------------------

void UILobby::SetTextAsset() {
  SetTextGold();
  SetTextPoison();
  SettextTicket();
  SetTextStone();
  SetTextCrystal();
}

void UILobby::SetTextGold() {
  if (GameManager* gm = GameManager::Instance()) SetNumber(textGold, gm->Profile().GetGold());
}
void UILobby::SetTextPoison() {
  if (GameManager* gm = GameManager::Instance()) SetNumber(textPoison, gm->Profile().GetPoison());
}
void UILobby::SetTextCrystal() {
  if (GameManager* gm = GameManager::Instance()) SetNumber(textCrystal, gm->Profile().GetCrystal());
}
void UILobby::SetTextStone() {
  if (GameManager* gm = GameManager::Instance()) SetNumber(textStone, gm->Profile().GetIntToName(Const::STONE));
}
void UILobby::SettextTicket() {
  if (GameManager* gm = GameManager::Instance()) SetNumber(textTicket, gm->Profile().GetIntToName(Const::TICKET_ADS));
}

// Listeners are called last, when the balance texts already show the profile's current values.
void UILobby::GetAsset(bool isClaim) {
  if (SetupNoti* noti = _setupNoti.Get()) noti->Noti();
  SetTextAsset();
  onGetAsset.Invoke(isClaim);
}

// --- paying rewards ------------------------------------------------------------------------------------

void UILobby::AddAsset(int gol, int cry, int po) {
  if (GameManager* gm = GameManager::Instance()) {
    GameProfile& profile = gm->Profile();
    profile.AddGold(gol);
    profile.AddCrystal(cry);
    profile.AddPoison(po);
  }
  // The profile already holds the new sums here, but the texts keep the old ones until this
  // routine calls GetAsset(true).
  StartRoutine(ClaimSound());
  if (AnimFly* fly = _animFly.Get()) {
    fly->AniGold(gol);
    fly->AniCry(cry);
    fly->AniPoison(po);
  }
  // Fires at once, ahead of the delayed onGetAsset, so a listener here must read the profile and
  // not the balance texts.
  onAssetAdded.Invoke();
}

// number only goes to the flying animation; the amount credited is cry.
void UILobby::AddAssetShop(int cry, engine::GameObject& centerPoint, int number) {
  if (GameManager* gm = GameManager::Instance()) gm->Profile().AddCrystal(cry);
  if (AnimFly* fly = _animFly.Get()) fly->AniCryShop(cry, centerPoint, number);
  StartRoutine(ClaimSound());
  onAssetAdded.Invoke();
}

// Plays the animation only and credits nothing. Types other than the three listed are ignored.
void UILobby::GetAnimFly(TypeItem type, int value, engine::GameObject& from) {
  AnimFly* fly = _animFly.Get();
  if (!fly) return;
  switch (type) {
    case TypeItem::COIN: fly->AniGoldShop(value, from, LobbyConst::kShopGoldIcons); break;
    case TypeItem::POISON: fly->AniPoisonShop(value, from, LobbyConst::kShopPoisonIcons); break;
    case TypeItem::CRYSTAL: fly->AniCryShop(value, from, LobbyConst::kShopCrystalIcons); break;
    default: break;
  }
}

// coin is a price given as a positive amount: 50 adds -50 gold. The text is redrawn after the
// listeners, so it also shows any gold they changed.
void UILobby::BuyItemGold(int coin) {
  if (GameManager* gm = GameManager::Instance()) gm->Profile().AddGold(-coin);
  onGetAsset.Invoke(true);
  SetTextGold();
}

// GetAsset reads the profile afresh, so when several rewards overlap each refresh shows the
// current totals and not its own amount.
engine::Routine UILobby::ClaimSound() {
  co_await engine::WaitSeconds(LobbyConst::kClaimSoundSeconds);
  if (GameManager* gm = GameManager::Instance()) gm->Sound().PlayFXSound(ESound::GETCOIN);
  GetAsset(true);
}

// --- notices -------------------------------------------------------------------------------------------

AnimationText* UILobby::SpawnNotice() {
  AnimationText* tmpl = textAnim.Get();
  GameManager* gm = GameManager::Instance();
  if (!tmpl || !gm) return nullptr;
  AnimationText* notice = gm->Pooler().Spawn(*tmpl);
  // The notice is told which pool it came from at each spawn.
  if (notice) notice->pool = engine::Ref<PoolerController>(&gm->Pooler());
  return notice;
}

void UILobby::Place(AnimationText& notice, engine::GameObject& parent, float scale, engine::GameObject* at) {
  engine::GameObject& o = notice.gameObject();
  o.SetParent(&parent, false);
  o.SetActive(true);
  // Set at every placing because both kinds of notice come from one template, and a pooled one may
  // still carry the other kind's scale.
  o.transform().SetLocalScale(scale);
  // Without a target the notice's canvas position is left as it is.
  if (at) {
    if (auto* target = at->GetComponent<engine::RectTransform>()) {
      if (auto* rect = o.GetComponent<engine::RectTransform>()) rect->SetCanvasPosition(target->CanvasPosition());
    }
  }
}

void UILobby::GetText(std::string_view key, int value) {
  // Only one notice of this kind shows at a time, so earlier ones are hidden before the new one is
  // spawned. Those made by SetAnimationText are not listed in textG.
  for (auto& shown : textG) {
    if (AnimationText* t = shown.Get()) t->gameObject().SetActive(false);
  }
  textG.clear();
  AnimationText* notice = SpawnNotice();
  if (!notice) return;
  textG.emplace_back(notice);
  engine::GameObject* parent = parentTextAnim.Get();
  Place(*notice, parent ? *parent : gameObject(), 1, pointText.Get());
  notice->Init(key, value);
}

void UILobby::SetAnimationText(std::string_view key, int value) {
  // A change of zero shows nothing, whereas GetText also accepts 0.
  if (value == 0) return;
  AnimationText* notice = SpawnNotice();
  if (!notice) return;
  engine::GameObject* parent = parentTextAnim.Get();
  Place(*notice, parent ? *parent : gameObject(), LobbyConst::kAnimationTextScale, nullptr);
  notice->Init(key, value);
}

// --- tabs ----------------------------------------------------------------------------------------------

void UILobby::TargetSpeedTime() {
  BtnItem(LobbyConst::kShopTab);
  // Invoked even when the shop tab was already open, in which case BtnItem returns early.
  onTargetSpeedTime.Invoke();
}

void UILobby::RegisterTab(int index, engine::GameObject& panel, engine::Image& button, engine::GameObject& label) {
  // Registering an index again replaces its earlier entry.
  tabs[index] = Tab{panel.ref(), engine::Ref<engine::Image>(&button), label.ref()};
}

void UILobby::ShowTabLook(int index, bool selected) {
  auto it = tabs.find(index);
  if (it == tabs.end()) return;
  if (engine::Image* b = it->second.button.Get()) b->sprite = selected ? spriteFollow : spriteUnFollow;
  if (engine::GameObject* l = it->second.label.Get()) l->SetActive(selected);
}

void UILobby::BtnItem(int index) {
  // Pressing the open tab does nothing, and the test below makes an unregistered index leave the
  // current tab as it was.
  if (index == _index) return;
  auto it = tabs.find(index);
  if (it == tabs.end()) return;
  if (engine::GameObject* s = stoneAsset.Get()) s->SetActive(index == LobbyConst::kStoneTab);
  if (engine::GameObject* p = poisonAsset.Get()) p->SetActive(index != LobbyConst::kStoneTab);
  // _index still holds the old tab while the listeners run, and the next line needs it to reset
  // the old button. It is updated last for that reason.
  onTabChanged.Invoke(index);
  ShowTabLook(_index, false);
  ShowTabLook(index, true);
  if (engine::GameObject* panel = it->second.panel.Get()) panel->SetAsLastSibling();
  _index = index;
}

// --- lab values and equipment --------------------------------------------------------------------------

void UILobby::SetupDataLab() {
  // Without a game manager the map is left untouched, and LabValue then answers 0 for values never
  // filled.
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->Player().GetPlayerLab();
  const EnumMap<StatsLab, float> values = BattleStats::LabValues(gm->Data().DataLab(), gm->Player().PlayerLab.player);
  for (StatsLab s : EnumValues<StatsLab>()) StatsLabGame[s] = values[s];
}

float UILobby::LabValue(StatsLab s) const {
  // find is used because operator[] would insert missing entries and cannot be called on a const
  // map.
  auto it = StatsLabGame.find(s);
  return it == StatsLabGame.end() ? 0.0f : it->second;
}

void UILobby::ReadEquipment() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Cleared before refilling; otherwise a second reading would append the same slots and count
  // each item twice in the totals.
  _playerGachas.clear();
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) _playerGachas.push_back(gm->PlayerGacha().GetPlayerGacha(slot));
  dataGacha.clear();
  const EnumMap<GameStats, float> totals = gacha::EquipmentTotals(_playerGachas);  // the battle's sums too
  for (GameStats x : EnumValues<GameStats>()) dataGacha[x] = totals[x];
}

void UILobby::UpdateDataGacha() {
  // Start calls ReadEquipment directly, so onDataGacha fires for later changes but not for the
  // first reading.
  ReadEquipment();
  onDataGacha.Invoke();
}

// --- stored gold ---------------------------------------------------------------------------------------

void UILobby::SetupXGold() {
  GameManager* gm = GameManager::Instance();
  const int x = gm ? gm->Profile().GetXGold() : 0;
  // The button shows only for a positive multiplier; at 3 its text reads "x3", and at 0 the old
  // text is left on the hidden button.
  if (engine::GameObject* b = btnXgold.Get()) b->SetActive(x > 0);
  if (engine::Text* t = textXgold.Get(); t && x > 0) t->text = "x" + std::to_string(x);
}

void UILobby::BtnXGold() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Copied before the profile's amount is cleared below. With 500 stored, 500 gold is added and
  // the store drops to 0, so another press stops at the next test.
  const int stored = gm->Profile().GetXValueXGold();
  if (stored <= 0) return;
  AddAsset(stored, 0, 0);
  gm->Profile().SetValueXGold(0, true);
}

}  // namespace idlefort
