#pragma once
// Scenery that moves by itself: a spinner that turns only while seen, and an
// animator that turns and moves its object along curves and can face the camera.

#include "core/util/curve.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

// Spins about its own vertical while `mesh` is on screen: nobody sees the
// sign turn behind them, so it costs nothing there.
class RotationY final : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

  engine::Ref<engine::render::MeshRenderer> mesh;

 private:
  void OnFrame(float dt) override;
};

// Turns and moves its object by how far curves of value over time have come
// since the last frame, so a curve from 0 to 1 over a second is one whole turn
// (or one unit of travel) in that second.
class QM_Animator final : public engine::Component {
 public:
  enum class Space { World, Self };
  enum class Billboard { None = 0, Y = 1, XZ = 2, XYZ = 3 };

  static constexpr float kDegreesPerTurn = 360;

  bool canRot = true;
  bool xCanRot = false, yCanRot = true, zCanRot = false;
  float xRotTimeMod = 1, yRotTimeMod = 1, zRotTimeMod = 1;
  float xRotValMod = 1, yRotValMod = 1, zRotValMod = 1;
  Space rotSpace = Space::World;
  Billboard billboard = Billboard::None;
  AnimationCurve xRotCurve, yRotCurve = AnimationCurve::Linear(0, 0, 1, 1), zRotCurve;

  bool canTrans = true;
  bool xCanTrans = false, yCanTrans = true, zCanTrans = false;
  float xTransTimeMod = 1, yTransTimeMod = 1, zTransTimeMod = 1;
  float xTransValMod = 1, yTransValMod = 1, zTransValMod = 1;
  Space transSpace = Space::World;
  AnimationCurve xTransCurve, yTransCurve = AnimationCurve::Linear(0, 0, 1, 1), zTransCurve;

  float time = 0;  // seconds since it began

 private:
  struct Axis {
    bool on;
    const AnimationCurve& curve;
    float time_mod, value_mod;
  };

  void OnFrame(float dt) override;
  // How far the three curves came between t0 and t1, scaled; axes switched off give 0.
  static engine::Vec3 Shares(const Axis (&axes)[3], float t0, float t1);
  void FaceCamera();
};
