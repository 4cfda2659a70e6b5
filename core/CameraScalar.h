#pragma once
// Places the candy board's camera when the scene starts: at x = 2.5 and y = 2.5 less the board's y
// position (world units), and z = cameraOffset. The camera is `targetCamera`, or the scene's main
// camera when none is set; nothing happens without a board or a camera.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class GameObject;
}

namespace idlefort {

class CameraScalar : public engine::Cloneable<CameraScalar> {
public:
  engine::Ref<engine::GameObject> transformBoard;  // designer-set
  float cameraOffset = -10;                        // designer-set
  engine::Ref<engine::Camera> targetCamera;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace idlefort
