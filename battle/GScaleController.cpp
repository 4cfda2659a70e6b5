/*
 * Fits the battle screen to the display height and to whether the player has removed ads. Layout()
 * sizes the panel, the game area and the zones by one common scale, then moves the camera and the
 * rings so that the fortress shows in the middle of the game area. The game area must be sized
 * before the camera is placed, since the camera's offset is read from it.
 */
#include "battle/GScaleController.h"

#include "battle/GamePlay.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "services/SDKKSManager.h"

namespace idlefort {

// The services manager decides when it exists; otherwise the stored flag does, and with neither
// the answer is no.
bool GScaleController::PlayerOwnsNoAds() {
  if (SDKKSManager* root = SDKKSManager::Instance()) return root->IsNoAds();
  GameManager* gm = GameManager::Instance();
  return gm && gm->Store().GetInt("no_ads", 0) == 1;
}

void GScaleController::Start() { Layout(PlayerOwnsNoAds()); }

void GScaleController::Layout(bool noAds) {
  // Twice y is the height to fit. Without gScale, y * 2 equals kReferenceHeight and the sizes
  // below keep their designed values; a height 10% greater makes them 10% greater.
  const float y = gScale ? gScale->transform().localPosition().y : kReferenceHeight / 2;
  const float value = noAds ? kPanelHeightNoAds : kPanelHeight;
  if (engine::RectTransform* panel = statsPanel.Get()) {
    if (noAds) {
      // Across the full width from the bottom edge, no offsets.
      panel->anchorMin = {0, 0};
      panel->anchorMax = {1, 0};
      panel->pivot = {0.5f, 0};
      panel->anchoredPosition = {0, 0};
      panel->sizeDelta.x = 0;
    }
    panel->SetSizeWithCurrentAnchors(1, y * 2 * value / kReferenceHeight);
  }
  if (noAds) {
    // One way only: a later Layout(false) does not show these objects again.
    for (auto& o : listObjectNoads) {
      if (engine::GameObject* g = o.Get()) g->SetActive(false);
    }
  }
  const float gameHeight = y * 2 * kGameHeight / kReferenceHeight;
  if (engine::RectTransform* game = Game.Get()) game->SetSizeWithCurrentAnchors(1, gameHeight);

  // World units per canvas unit: the camera shows its orthographic height over the canvas height.
  engine::Camera* cam = camera.Get();
  const float unitsPerCanvas = cam ? 2 * cam->orthographicSize / engine::Canvas::kHeight : 10.0f / engine::Canvas::kHeight;
  const float zoneHeight = y * 2 * kZoneHeight / kReferenceHeight * unitsPerCanvas;
  for (auto& z : Zones) {
    engine::GameObject* g = z.Get();
    if (!g) continue;
    if (auto* sprite = g->GetComponent<engine::SpriteRenderer>()) sprite->size.y = zoneHeight;
  }

  // The field's centre, on the canvas, is where the fortress shows.
  engine::GameObject* f = fortress.Get();
  const engine::Vec3 at = f ? f->transform().position() : engine::Vec3{};
  if (cam) {
    // The game area hangs from the canvas top. On a canvas 2000 high with an area of 1200, its
    // centre is at 1400, 400 above the middle; lowering the camera by 400 canvas units, turned
    // into world units, shows the fortress there.
    const float fieldCentre = engine::Canvas::kHeight - (Game ? Game->Size().y : gameHeight) / 2;
    const float offset = (fieldCentre - engine::Canvas::kHeight / 2) * unitsPerCanvas;
    engine::Vec3 p = cam->transform().position();
    cam->transform().SetPosition({at.x, at.y - offset, p.z});
  }
  for (auto* ring : {&rangeAttack, &firingZone, &stealthDetectionRange, &maxShield}) {
    // Each ring keeps its own z, so the drawing depth is untouched.
    if (engine::GameObject* g = ring->Get()) g->transform().SetPosition({at.x, at.y, g->transform().position().z});
  }
  // Comes last, when the camera and rings are in their final places.
  if (GamePlay* gp = GamePlay::Instance()) gp->UpdateCenter();
}

}  // namespace idlefort
