/*
 * Moves scenery a little each frame. QM_Animator advances its own clock, applies the change in its
 * curves as a turn and then as a move, and faces the camera last, so that the billboard works from
 * the new position and has the final say on rotation. RotationY needs only a visible mesh and a
 * fixed speed.
 */
#include "core/util/animators.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

using engine::Vec3;

void RotationY::OnFrame(float dt) {
  // Scaled by dt, so a full turn takes 3.6 seconds at any frame rate; without a mesh nothing
  // turns.
  if (mesh && mesh->visible()) transform().Rotate({0, kDegreesPerSecond * dt, 0});
}

Vec3 QM_Animator::Shares(const Axis (&axes)[3], float t0, float t1) {
  Vec3 shares{0};
  for (int i = 0; i < 3; ++i) {
    const Axis& a = axes[i];
    // Only the difference counts, so a curve that holds its end value stops the motion. On a
    // straight 0 to 1 curve, going from 0.25 to 0.5 with value_mod 2 gives 0.5, which as a
    // rotation is 180 degrees.
    if (a.on)
      shares[i] = (a.curve.Evaluate(t1 * a.time_mod) - a.curve.Evaluate(t0 * a.time_mod)) * a.value_mod;
  }
  return shares;
}

void QM_Animator::OnFrame(float dt) {
  const float t0 = time, t1 = time + dt;
  time = t1;
  engine::Transform& t = transform();

  if (canRot) {
    const Axis axes[3] = {{xCanRot, xRotCurve, xRotTimeMod, xRotValMod},
                          {yCanRot, yRotCurve, yRotTimeMod, yRotValMod},
                          {zCanRot, zRotCurve, zRotTimeMod, zRotValMod}};
    t.Rotate(Shares(axes, t0, t1) * kDegreesPerTurn, rotSpace == Space::World);
  }
  if (canTrans) {
    const Axis axes[3] = {{xCanTrans, xTransCurve, xTransTimeMod, xTransValMod},
                          {yCanTrans, yTransCurve, yTransTimeMod, yTransValMod},
                          {zCanTrans, zTransCurve, zTransTimeMod, zTransValMod}};
    const Vec3 move = Shares(axes, t0, t1);
    // A Self move is turned into world space with the rotation already changed above, so it
    // follows this frame's heading.
    t.Translate(transSpace == Space::World ? move : t.TransformDirection(move));
  }
  FaceCamera();
}

void QM_Animator::FaceCamera() {
  if (billboard == Billboard::None) return;
  engine::render::Camera* camera = engine::render::RenderSystem::MainCamera(game());
  if (!camera) return;
  engine::Transform& t = transform();
  const engine::Transform& eye = camera->transform();
  switch (billboard) {
    case Billboard::Y: {
      // The camera brought to our height: the sign turns about the vertical only.
      Vec3 target = eye.position();
      target.y = t.position().y;
      t.LookAt(target);
      break;
    }
    case Billboard::XZ: {
      // Tilting the object's up towards the camera's can also change its yaw, so the yaw is saved
      // here and put back afterwards.
      const float yaw = t.local_euler().y;
      t.SetRotation(engine::Quat(t.up(), eye.up()) * t.rotation());
      Vec3 euler = t.local_euler();
      euler.y = yaw;
      t.SetLocalEuler(euler);
      break;
    }
    case Billboard::XYZ:
      // Taking the camera's up as well makes the object roll with the camera.
      t.LookAt(eye.position(), eye.up());
      break;
    case Billboard::None:
      break;
  }
}
