/*
 * Holds two independent camera components: one eases its object towards an offset from a target,
 * the other builds a material from a named shader and attaches it as an image effect.
 */
#include "core/demo/demo_cameras.h"

#include "engine/platform/log.h"
#include "engine/render/image_effect.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

using engine::Vec3;

void Demo02Camera::OnStart() {
  cameraPitch = Vec3{0};
  cameraRot = Vec3{0};
  forward = engine::kForward;
  followPosition = Vec3{0};
  // Applies to the whole game, not to this camera alone.
  game().time().target_frame_rate = kFrameRate;
}

void Demo02Camera::OnAfterFrame(float dt) {
  if (!follow) return;
  followPosition.y = followHeight;
  const Vec3 target = follow->transform().position();
  // `forward` is a fixed direction set in OnStart, so the camera does not swing round when the
  // target turns.
  targetPosition = target + engine::kUp * distanceUp + forward * distanceAway * (Inverse ? 1.0f : -1.0f);
  // At 0.1 s per frame and a smooth of 1, a tenth of the remaining distance is covered.
  transform().SetPosition(engine::Lerp(transform().position(), targetPosition, dt * smooth));
  transform().LookAt(target + followPosition);
}

void CameraShaderTest::OnStart() {
  // On failure the material stays null, which keeps OnFrame idle.
  if (!engine::render::FindShader(m_shader)) {
    engine::Log("CameraShaderTest: no shader \"{}\"", m_shader);
    return;
  }
  cameraShaderMaterial = std::make_shared<engine::render::Material>(m_shader);
  cameraShaderMaterial->SetInt("fadeToBackgroundColour", 0);
  object().AddComponent<engine::render::ImageEffect>(cameraShaderMaterial);
}

void CameraShaderTest::OnFrame(float dt) {
  if (!cameraShaderMaterial) return;
  value += dt / 2;
  if (value >= kValueEnd) {
    value = kValueStart;
    cameraShaderMaterial->SetShader(m_shader);
  }
  if (cameraShaderMaterial->HasProperty("value")) cameraShaderMaterial->SetFloat("value", kShownValue);
}
