// The reach's shapes on a body: a box before the chest from the feet to above
// the head, so that an item on the floor, a seat and a body leaning on a wall
// are all in reach, and the grab box a held body is pulled to.

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/reach/pick_point.h"

namespace {

constexpr engine::Vec3 kReachCentre{0, 0.85f, 0.35f};
constexpr engine::Vec3 kReachSize{0.9f, 1.7f, 1.1f};
// Where a held body hangs: an arm's length out, low, under the short capsule
// the player walks in while holding, so that the body never stops the walk.
constexpr engine::Vec3 kGrabAt{0, 0.45f, 0.75f};

}  // namespace

PickPoint& AddReachSensor(engine::Object& body) {
  engine::Game& game = body.game();
  engine::Object& sensor = game.Create("PickPoint", &body);
  auto& volume = sensor.AddComponent<engine::BoxCollider>();
  volume.is_trigger = true;
  volume.center = kReachCentre;
  volume.size = kReachSize;
  auto& reach = sensor.AddComponent<PickPoint>();

  engine::Object& box = game.Create("GrabBox", &body);
  box.transform().SetLocalPosition(kGrabAt);
  auto& held_at = box.AddComponent<engine::RigidBody>();
  held_at.SetKinematic(true);
  held_at.use_gravity = false;
  reach.grabBox = &box;
  return reach;
}
