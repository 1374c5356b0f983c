#pragma once
// The one set of stick and button values that the on-screen controls, the game
// pad reader and the player's movement and camera share. The fields are
// class-level: they outlast scenes and are cleared when a scene's pad starts.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

class Pad final : public engine::Component {
 public:
  static inline float m_InputX = 0;     // move, right positive, -1..1
  static inline float m_InputY = 0;     // move, forward positive, -1..1
  static inline float m_RotationX = 0;  // camera, horizontal
  static inline float m_RotationY = 0;  // camera, vertical
  static inline bool bPressX = false;
  static inline bool bPressY = false;
  static inline bool bPressA = false;

  // The left on-screen stick moved or let go.
  static void Move(engine::Vec2 v) { m_InputX = v.x, m_InputY = v.y; }
  static void MoveEnd() { m_InputX = m_InputY = 0; }
  // The right on-screen stick, or a drag on the open screen.
  static void Rotate(engine::Vec2 v) { m_RotationX = v.x, m_RotationY = v.y; }
  static void RotateEnd() { m_RotationX = m_RotationY = 0; }
  static void OnPress_A() { bPressA = true; }
  static void OnUp_A() { bPressA = false; }
  static void OnPress_X() { bPressX = true; }
  static void OnUp_X() { bPressX = false; }
  static void OnPress_Y() { bPressY = true; }
  static void OnUp_Y() { bPressY = false; }
  static void ClearAxes() { MoveEnd(), RotateEnd(); }
  static void Clear() {
    ClearAxes();
    bPressX = bPressY = bPressA = false;
  }

 private:
  void OnStart() override { Clear(); }
};
