/*
 * Sets the camera position once, at scene start, from the board's height.
 */
#include "core/CameraScalar.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace idlefort {

void CameraScalar::Start() {
  engine::GameObject* board = transformBoard.Get();
  engine::Camera* camera = targetCamera ? targetCamera.Get() : engine::Camera::Main(runtime());
  if (!board || !camera) return;
  // The camera moves opposite to the board: a board at y = 1.5 puts it at y = 1.
  camera->transform().SetPosition({2.5f, 2.5f - board->transform().position().y, cameraOffset});
}

void CameraScalar::OnCloned(const engine::CloneMap& map) {
  transformBoard = map.Map(transformBoard);
  targetCamera = map.Map(targetCamera);
}

}  // namespace idlefort
