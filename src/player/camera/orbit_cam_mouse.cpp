/*
 * Adds the pad's camera axes to OrbitCam's wanted tilt and rotation, whose limits OrbitCam applies
 * later in the frame. The cursor is locked while orbiting and given back on letting go or when the
 * component is disabled.
 */
#include "player/camera/orbit_cam_mouse.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/camera/orbit_cam.h"
#include "player/input/pad.h"

void OrbitCamMouse::OnStart() { _orbitCamera = object().GetComponent<OrbitCam>(); }

void OrbitCamMouse::OnFrame(float dt) {
  if (!_orbitCamera) return;
  auto* input = game().Get<engine::input::Input>();
  const bool held = input && input->GetMouseButton(MouseOrbitButton);
  if (!AlwaysOrbit && !held) {
    // Letting go gives the cursor back, so the menus can be clicked again.
    ReleaseCursor();
    return;
  }
  if (LockCursorOnMouseDown && input && !locked_cursor_) {
    input->SetCursorLocked(true);
    input->SetCursorVisible(false);
    locked_cursor_ = true;
  }
  if (AllowTilt) _orbitCamera->Tilt += Pad::m_RotationY * TiltSpeed * dt;
  if (AllowRotate) _orbitCamera->Rotation += Pad::m_RotationX * RotateSpeed * dt;
}

void OrbitCamMouse::ReleaseCursor() {
  // This is called on every frame without orbiting, so a cursor lock set elsewhere must be left
  // alone.
  if (!locked_cursor_) return;
  locked_cursor_ = false;
  if (auto* input = game().Get<engine::input::Input>()) {
    input->SetCursorLocked(false);
    input->SetCursorVisible(true);
  }
}
