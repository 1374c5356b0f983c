/*
 * LookGirl casts a ray ahead, cuts the aim line at the hit, picks the tagged object nearest that
 * line and turns its own object towards it. The ends stay in pos1 and pos2, which OnFrame hands to
 * the line renderer, so the drawn line stands still between calls.
 */
#include "player/camera/look_enemy.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics_world.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace {

constexpr const char* kStudentTag = "Enemy";

}  // namespace

void LookEnemy::OnStart() { lineRenderer = object().GetComponent<engine::render::LineRenderer>(); }

void LookEnemy::OnFrame(float) {
  if (lineRenderer) lineRenderer->SetPositions(pos1, pos2);
}

void LookEnemy::LookGirl() {
  const engine::Vec3 ahead = transform().forward();
  pos1 = transform().position() + transform().up();
  pos2 = pos1 + size * ahead;
  ray = {pos1, ahead};
  if (const auto* world = game().Get<engine::PhysicsWorld>())
    if (const auto hit = world->Raycast(ray.origin, ray.direction, size, layerMask)) pos2 = hit->point;

  TargetObj = nullptr;
  const engine::Vec3 line = pos2 - pos1;
  const float length = engine::Length(line);
  // A hit right at the origin leaves no direction, and the divisions by length need one.
  if (length <= 0) return;
  const engine::Vec3 along = line / length;
  // Only students short of what stops the line, and within reach, are candidates.
  const float reach = std::min(length, size);
  float nearest = std::numeric_limits<float>::max();
  for (engine::Object* student : game().FindAllWithTag(kStudentTag)) {
    const engine::Vec3 offset = student->transform().position() - pos1;
    if (engine::Length(offset) >= reach || glm::dot(offset, along) < 0) continue;
    // The distance from the line: an offset of (3, 0, 4) against a line of (0, 0, 10) gives 30 /
    // 10 = 3.
    const float off_line = engine::Length(glm::cross(offset, line)) / length;
    if (off_line < nearest) nearest = off_line, TargetObj = student;
  }
  if (!TargetObj) return;

  engine::Vec3 facing = TargetObj->transform().position() - transform().position();
  // Without the height the turn stays upright; a student straight above or below gives no
  // direction and no turn.
  facing.y = 0;
  if (glm::dot(facing, facing) > 0) transform().SetRotation(engine::LookRotation(engine::Normalized(facing)));
}
