/*
 * Runs the path from a chest to a decision about the piece inside it. OpenChest and the timer in
 * Update both start the Opening routine, which ends in GetGacha; that spends the chest, rolls a
 * piece, and then either sells it at once or shows it. While hasOffer is set, the popup's actions
 * work on _playerGacha, with _playerGacha2 as the piece it is compared with. isRunGacha is raised
 * before an opening starts and lowered by GetGacha, which keeps openings from overlapping. Lobby
 * events refresh the chest count, the upgrade hint and the bonus texts.
 */
#include "lobby/GachaController.h"

#include <algorithm>
#include <string>

#include "core/KSHelper.h"
#include "core/UIBase.h"
#include "data/DataSystem.h"
#include "data/GameProfile.h"
#include "data/PlayerController.h"
#include "data/PlayerGachaController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"
#include "engine/i18n/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ExpFly.h"
#include "game/GameManager.h"
#include "game/PlayProgress.h"
#include "game/SoundManager.h"
#include "lobby/ItemGacha.h"
#include "lobby/LevelPlayerGacha.h"
#include "lobby/Setting.h"
#include "lobby/TrainingGround.h"
#include "lobby/UILobby.h"
#include "lobby/UpgradeChest.h"

namespace idlefort {

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

// The chest's opening motion: a squash, a jump and a settle (the art kit's chest has no skeleton).
void PlayOpenMotion(engine::GameObject& chest) {
  // Tweens left from an earlier opening are killed and the scale reset, so the motion starts from
  // full size and not from a half-finished squash. The three steps last 0.15 + 0.15 + 0.2 = 0.5 s,
  // the same as kOpenSoundDelay.
  engine::Runtime::Get().tweens().Kill(chest);
  chest.transform().SetLocalScale(1.0f);
  engine::Tween seq = engine::tween::NewSequence();
  seq.SetTarget(chest);
  seq.Append(engine::tween::Scale(chest, engine::Vec3{1.15f, 0.85f, 1}, 0.15));
  seq.Append(engine::tween::Scale(chest, engine::Vec3{0.9f, 1.2f, 1}, 0.15));
  seq.Append(engine::tween::Scale(chest, engine::Vec3{1, 1, 1}, 0.2).SetEase(engine::Ease::OutBack));
}

}  // namespace

GachaController* GachaController::Instance() {
  engine::Runtime* rt = engine::Runtime::Current();
  return rt ? rt->GetInstance<GachaController>() : nullptr;
}

void GachaController::OnCreate() { runtime().SetInstance(this); }

void GachaController::OnDestroyed() {
  // The registration is cleared only if it still points here; a controller registered later keeps
  // its place.
  if (runtime().GetInstance<GachaController>() == this) runtime().SetInstance<GachaController>(nullptr);
}

void GachaController::Start() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  GameProfile& profile = gm->Profile();
  for (int i = 0; i < kEquipmentSlotCount; ++i) RefreshTile(i);
  isAutoGacha = false;
  UpdateAsset();
  SetLevelRarity();
  SetupMinMax();
  IncreaseLevelRarity();
  numberT = -1;
  (void)profile;
  engine::Ref<GachaController> self(this);
  if (UILobby* lobby = UILobby::Instance()) {
    lobby->onTabChanged.AddListener([self](int) {
      if (GachaController* g = self.Get()) g->StopAutoGacha();
    });
    lobby->onAssetAdded.AddListener([self] {
      if (GachaController* g = self.Get()) {
        g->UpdateAsset();
        g->IncreaseLevelRarity();
      }
    });
    lobby->onDataGacha.AddListener([self] {
      if (GachaController* g = self.Get()) g->RefreshTotals();
    });
    lobby->onGetAsset.AddListener([self](bool) {
      if (GachaController* g = self.Get()) {
        g->UpdateAsset();
        g->IncreaseLevelRarity();
      }
    });
  }
  RefreshAutoLabel();
  RefreshTotals();
  Setting::EV_Change_Language().AddListener(gameObject(), [self] {
    if (GachaController* g = self.Get()) {
      g->RefreshAutoLabel();
      g->RefreshUnlockTexts();
    }
  });
  RefreshUnlockTexts();
}

void GachaController::RefreshUnlockTexts() {
  const std::string text = KSHelper::GetTranslation("Gacha_Unlock_Wave");
  // The loop stops at the shorter of the two lists, so a text without a wave number keeps its
  // content.
  for (size_t i = 0; i < textUnlockWave.size() && i < unlockWave.size(); ++i)
    if (engine::Text* t = textUnlockWave[i].Get()) t->text = engine::Format(text, unlockWave[i]);
}

void GachaController::RefreshTotals() {
  const UILobby* lobby = UILobby::Instance();
  const std::pair<engine::Ref<engine::Text>*, GameStats> cells[] = {
      {&_gachaAt, GameStats::Attack}, {&_gachaSp, GameStats::Attack_Speed}, {&_gachaHp, GameStats::Health}};
  for (const auto& [text, stat] : cells) {
    // A stat without an entry, or a missing lobby, shows as zero instead of keeping an old value.
    float v = 0;
    if (lobby)
      if (auto it = lobby->dataGacha.find(stat); it != lobby->dataGacha.end()) v = it->second;
    if (engine::Text* t = text->Get()) t->text = "+" + KSHelper::FloatToString(gacha::R2(v)) + "%";
  }
}

void GachaController::RefreshTile(int slot) {
  GameManager* gm = GameManager::Instance();
  if (!gm || slot < 0 || slot >= static_cast<int>(listItemGacha.size())) return;
  if (ItemGacha* tile = listItemGacha[static_cast<size_t>(slot)].Get()) tile->InitItem(gm->PlayerGacha().GetPlayerGacha(slot), slot);
}

// _numberChest is a copy of the profile's count. Code that decides on it calls this first, and
// GetGacha calls it again after spending a chest so the label follows.
void GachaController::UpdateAsset() {
  GameManager* gm = GameManager::Instance();
  _numberChest = gm ? gm->Profile().GetChest() : 0;
  if (engine::Text* t = numberChest.Get()) t->text = "x" + std::to_string(_numberChest);
}

void GachaController::SetLevelRarity() {
  GameManager* gm = GameManager::Instance();
  // The stored index counts from 0 and the label from 1, so index 0 reads "Lv.1".
  if (engine::Text* t = textLv.Get()) t->text = "Lv." + std::to_string((gm ? gm->Profile().GetIndexLevelChest() : 0) + 1);
}

void GachaController::IncreaseLevelRarity() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const DataGacha& table = gm->Data().DataGacha();
  const int k = gm->Profile().GetIndexLevelChest();
  bool hint = false;
  // At the last row there is nothing to upgrade to.
  if (!table.Data.empty() && k >= 0 && k < static_cast<int>(table.Data.size()) - 1) {
    // The hint compares the crystals with the row price times k + 1, capped at 5: row 2 needs
    // three times its price, and rows from 4 on need five times. The price is held as long long so
    // the product is computed in the wider type. The hint also waits for GetTutGacha1.
    const long long price = table.Data[static_cast<size_t>(k)].price;
    hint = gm->Profile().GetCrystal() >= price * std::min(k + 1, 5) && gm->Profile().GetTutGacha1();
  }
  Show(increaseRarity, hint);
}

// maxIndexItem is exclusive: slot i is locked when i >= maxIndexItem. Its current value goes into
// the new calculation, so it is an input here as well as the result.
void GachaController::SetupMinMax() {
  GameManager* gm = GameManager::Instance();
  const int best = gm ? gm->Player().GetZoneReward(0).bestPlayer : 0;
  maxIndexItem = gacha::MaxIndexItem(best, maxIndexItem);
  minIndexItem = 0;
  for (int i = 0; i < static_cast<int>(iconLock.size()); ++i) Show(iconLock[static_cast<size_t>(i)], i >= maxIndexItem);
  // The hint of the next locked group only.
  static constexpr int kGroupEnd[] = {2, 4, 6, 8, 11};
  // With maxIndexItem 4 the first end above it is 6, so the texts of slots 4 and 5 show. At 11 no
  // group matches, both bounds stay 11 and the range is empty.
  int groupStart = 11, groupEnd = 11;
  for (int end : kGroupEnd)
    if (maxIndexItem < end) {
      groupStart = maxIndexItem;
      groupEnd = end;
      break;
    }
  for (int i = 0; i < static_cast<int>(textUnlock.size()); ++i)
    Show(textUnlock[static_cast<size_t>(i)], i >= groupStart && i < groupEnd);
}

void GachaController::OpenChest() {
  if (isRunGacha) return;
  UpdateAsset();
  if (_numberChest > 0) {
    isAutoGacha = false;  // a manual roll ends the automatic mode
    RefreshAutoLabel();
    // The flag goes up before the routine starts, so a second press during the opening motion
    // returns at the first line.
    isRunGacha = true;
    StopRoutine(opening_);
    opening_ = StartRoutine(Opening(false));
    return;
  }
  isAutoGacha = false;
  RefreshAutoLabel();
  if (UILobby* lobby = UILobby::Instance()) lobby->GetText("NotChest", 0);
}

// The chest count is not tested here. GetGacha tests it when the roll comes, and an empty count
// then ends the automatic mode with a message.
void GachaController::AutoOpenChest() {
  if (isRunGacha) return;
  isRunGacha = true;  // an automatic opening blocks a manual one the same way
  StopRoutine(opening_);
  opening_ = StartRoutine(Opening(true));
}

// isAuto is fixed when the opening starts. Stopping the automatic mode during the motion does not
// cancel the roll, which is still handled as an automatic one.
engine::Routine GachaController::Opening(bool isAuto) {
  if (engine::GameObject* chest = skelGraphic.Get()) PlayOpenMotion(*chest);
  co_await engine::WaitSeconds(kOpenSoundDelay);
  if (GameManager* gm = GameManager::Instance()) gm->Sound().PlayFXSound(ESound::OPENCHEST);
  co_await engine::WaitSeconds(kRollDelay);
  GetGacha(isAuto);
}

// Each way out lowers isRunGacha; a return that left it set would block all later openings.
// Besides the automatic case, the result is false without a GameManager and for an ordinary manual
// roll with no chest.
bool GachaController::GetGacha(bool isAuto) {
  GameManager* gm = GameManager::Instance();
  if (!gm) {
    isRunGacha = false;
    return false;
  }
  GameProfile& profile = gm->Profile();
  UpdateAsset();
  const bool tutorial = numberT == 0 || numberT == 1;
  if (_numberChest < 1 && isAuto) {
    isAutoGacha = false;
    RefreshAutoLabel();
    isRunGacha = false;
    if (UILobby* lobby = UILobby::Instance()) lobby->GetText("NotChest", 0);
    return false;
  }
  if (_numberChest < 1 && !tutorial) {
    isRunGacha = false;
    return false;
  }
  PlayProgress::Tell(Progress::EquipmentPull);
  profile.AddChest(-1);
  UpdateAsset();

  engine::Random& random = runtime().random();
  DataSystem& data = gm->Data();
  // The slot is drawn first, then the rarity, then the piece. Reordering these draws, or adding
  // one between them, changes what a given seed produces. In the tutorial numberT is the rarity
  // itself and the RarityItem draw is skipped.
  const int t = gacha::RollIndexItem(minIndexItem, maxIndexItem, random);
  const int r = tutorial ? numberT : gacha::RarityItem(data.DataGacha(), profile.GetIndexLevelChest(), random);
  const gacha::Tables tables{data.DataEquiment(), data.InteractiveData(), data.DataSubStatus()};
  _playerGacha = gacha::RollPiece(tables, t, r, random);
  _playerGacha2 = gm->PlayerGacha().GetPlayerGacha(t);
  _compareStats = gacha::CompareStats(_playerGacha, _playerGacha2);
  _indexItem = t;
  _indexRarity = _playerGacha.indexRarity;
  hasOffer = true;
  // In automatic mode a piece that fails the player's condition is sold without a popup. One that
  // passes is shown with the mode still on, and Update waits until the popup closes.
  if (isAuto && !gacha::KeepsForDecision(_conditionAuto, _playerGacha)) {
    Sell();
  } else {
    if (!isAuto) {
      isAutoGacha = false;
      RefreshAutoLabel();
    }
    ShowOffer();
  }
  // A forced rarity lasts for one roll. SetupMinMax then puts the lower slot bound back to 0 and
  // works out the upper one again, so a range given by TutGacha does not stay as it was.
  numberT = -1;
  isRunGacha = false;
  SetupMinMax();
  return true;
}

// A confirmation left open from an earlier offer is hidden first. The compared piece is passed
// before the offer, so swapping the two arguments would swap their places in the popup.
void GachaController::ShowOffer() {
  TrainingGround* popup = popupTrainingGround.Get();
  if (!popup) return;
  Show(confirmUi, false);
  popup->InitTraining(_playerGacha2, _playerGacha, _compareStats);
  popup->ShowUi();
}

bool GachaController::PopupShown() const {
  const TrainingGround* popup = popupTrainingGround.Get();
  return popup && popup->gameObject().activeSelf();
}

void GachaController::EquipItem() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !hasOffer) return;
  fireTimer = 0;
  // The save must come before RefreshTile, which reads the slot's piece back from the player data.
  gm->PlayerGacha().SavePlayerGacha(_indexItem, _playerGacha);
  RefreshTile(_indexItem);
  if (_playerGacha2.isGacha) {
    // The old piece becomes the offer, compared with the one just put on.
    _compareStats = gacha::CompareStats(_playerGacha2, _playerGacha);
    // After the swap _playerGacha is the piece just taken off, so a later sale pays for that one.
    // Putting a rarity 3 piece over a rarity 1 piece leaves _indexRarity at 1. hasOffer stays set
    // and _indexItem is unchanged, as both pieces belong to the same slot, so pressing equip again
    // puts the old piece back.
    std::swap(_playerGacha, _playerGacha2);
    _indexRarity = _playerGacha.indexRarity;
    ShowOffer();
  } else {
    hasOffer = false;
    if (TrainingGround* popup = popupTrainingGround.Get()) popup->HidePopup();
  }
  if (UILobby* lobby = UILobby::Instance()) lobby->UpdateDataGacha();
}

// Sells the offer, asking first when it is at least as strong as the compared piece. An offer of
// 40 against 55 goes at once; 55 against 40, or 40 against 40, brings up the confirmation. While
// GetTutGacha1 is false there is no question.
void GachaController::BuyItem() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !hasOffer) return;
  if (!gm->Profile().GetTutGacha1() || _playerGacha.statsBase < _playerGacha2.statsBase) {
    Sell();
    return;
  }
  Show(confirmUi, true);
}

void GachaController::ConfirmYes() {
  Show(confirmUi, false);
  if (hasOffer) Sell();
}

void GachaController::ConfirmNo() { Show(confirmUi, false); }

// hasOffer drops first, so one offer pays once. The profile receives the experience before the
// level bar is set up again. An automatic sale can happen with the popup closed, hence the test
// before hiding it.
void GachaController::Sell() {
  fireTimer = 0;
  hasOffer = false;
  const int n = gacha::SaleExperience(_indexRarity);
  if (GameManager* gm = GameManager::Instance()) gm->Profile().SetExpPlayer(n);
  if (LevelPlayerGacha* bar = levelBar.Get()) bar->Setup();
  if (ExpFly* fly = expFly.Get()) fly->AnimExp(n);
  Show(confirmUi, false);
  if (TrainingGround* popup = popupTrainingGround.Get(); popup && popup->gameObject().activeSelf()) popup->HidePopup();
}

void GachaController::DropOffer() {
  hasOffer = false;
  Show(confirmUi, false);
  if (TrainingGround* popup = popupTrainingGround.Get()) popup->HidePopup();
}

void GachaController::RunAutoGacha(const ConditionModel& model) {
  _conditionAuto = model;
  // Starting at 2 instead of 0 shortens the first wait: just over 1 s at the fast rate of 3, and
  // just over 3 s at the slow rate of 5.
  fireTimer = kFireTimerStart;
  fireRate = model.isSpeed ? kFireRateFast : kFireRateSlow;
  isAutoGacha = true;
  RefreshAutoLabel();
}

void GachaController::StopAutoGacha() {
  isAutoGacha = false;
  RefreshAutoLabel();
}

void GachaController::RefreshAutoLabel() {
  if (engine::Text* t = autoLabel.Get()) t->text = KSHelper::GetTranslation(isAutoGacha ? "Gacha_Auto_Stop" : "Gacha_Auto");
}

// Rolls at once, without the opening motion or its delays. A rarityT of 0 or 1 is forced; other
// values leave the rarity to the normal draw.
void GachaController::TutGacha(int startValue, int endValue, int rarityT) {
  minIndexItem = startValue;
  maxIndexItem = endValue;
  numberT = rarityT;
  isRunGacha = true;
  GetGacha(false);
}

// The timer runs on even while a popup or an opening holds the next chest back. At the fast rate
// with every piece sold, openings are about 3.75 s apart: 0.75 s from start to roll, where Sell
// sets the timer to 0, then 3 s more.
void GachaController::Update() {
  fireTimer += static_cast<float>(runtime().clock().deltaTime());
  if (fireTimer > fireRate && isAutoGacha && !PopupShown() && !isRunGacha) {
    AutoOpenChest();
    fireTimer = 0;
  }
}

void GachaController::ShowUpgradeChest() {
  if (UpgradeChest* u = popupUpgradeChest.Get()) u->ShowUi();
}

void GachaController::ShowInfoGacha() {
  if (UIBase* u = _infoGacha.Get()) u->ShowUi();
}

void GachaController::ShowSettingsAutoChest() {
  // One button serves both ways: while the automatic mode runs it stops it, and only otherwise
  // opens the settings.
  if (isAutoGacha) {
    StopAutoGacha();
    return;
  }
  if (UIBase* u = popupAutoChest.Get()) u->ShowUi();
}

// Each reference is passed through the clone map so that a copied screen works with its own copied
// widgets. A new designer-set reference needs a line here too.
void GachaController::OnCloned(const engine::CloneMap& map) {
  for (auto& t : listItemGacha) t = map.Map(t);
  popupTrainingGround = map.Map(popupTrainingGround);
  popupUpgradeChest = map.Map(popupUpgradeChest);
  popupAutoChest = map.Map(popupAutoChest);
  _infoGacha = map.Map(_infoGacha);
  for (auto& t : iconLock) t = map.Map(t);
  for (auto& t : textUnlock) t = map.Map(t);
  for (auto& t : textUnlockWave) t = map.Map(t);
  numberChest = map.Map(numberChest);
  textLv = map.Map(textLv);
  increaseRarity = map.Map(increaseRarity);
  skelGraphic = map.Map(skelGraphic);
  confirmUi = map.Map(confirmUi);
  btnAuto = map.Map(btnAuto);
  autoLabel = map.Map(autoLabel);
  _gachaAt = map.Map(_gachaAt);
  _gachaSp = map.Map(_gachaSp);
  _gachaHp = map.Map(_gachaHp);
  expFly = map.Map(expFly);
  levelBar = map.Map(levelBar);
}

}  // namespace idlefort
