#pragma once
// The desktop's mouse turns and tilts the orbit camera while its orbit button
// is held, or all the time when the scene asks for that. The mouse's motion
// reaches the camera through the pad's camera axes.

#include <string>

#include "engine/input/input_event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class OrbitCam;

class OrbitCamMouse final : public engine::Component {
 public:
  engine::input::MouseButton MouseOrbitButton = engine::input::MouseButton::Right;
  bool AlwaysOrbit = false;
  bool LockCursorOnMouseDown = true;
  bool AllowRotate = true;
  float RotateSpeed = 200;
  bool AllowTilt = true;
  float TiltSpeed = 100;
  // The wheel does not zoom: the distance belongs to the camera's presets.
  bool AllowZoom = true;
  float ZoomSpeed = 500;
  std::string RotateInputAxis = "Mouse X";
  std::string TiltInputAxis = "Mouse Y";
  std::string ZoomInputAxis = "Mouse ScrollWheel";

  int Order() const override { return 20; }  // with the pad's input, before the camera places itself

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnDisable() override { ReleaseCursor(); }
  void ReleaseCursor();

  engine::Ref<OrbitCam> _orbitCamera;
  bool locked_cursor_ = false;  // the lock is ours to undo
};
