#include "engine/physics/ragdoll.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

enum class Shape { Box, Sphere, Capsule };

// A bone with a body: its shape in fractions of the height, in the bone's
// frame at rest (limbs hang along -Y), its share of the mass, and its joint.
struct Part {
  Bone bone;
  Shape shape;
  Vec3 size;    // box: size; sphere: (radius); capsule: (radius, length)
  Vec3 center;  // of the shape
  float mass_share;
  Vec3 axis;  // the joint's bone direction
  float bend, side, twist, bend_offset;
};

constexpr Vec3 kDown{0, -1, 0}, kUpward{0, 1, 0};

// Knees bend back by up to 120 degrees and not forward; elbows the other way.
constexpr Part kParts[] = {
    {Bone::Hips, Shape::Box, {0.19f, 0.09f, 0.11f}, {0, 0, 0}, 0.16f, kUpward, 0, 0, 0, 0},
    {Bone::Spine, Shape::Box, {0.16f, 0.09f, 0.1f}, {0, 0.045f, 0}, 0.12f, kUpward, 25, 15, 12, 0},
    {Bone::Chest, Shape::Box, {0.2f, 0.12f, 0.11f}, {0, 0.06f, 0}, 0.16f, kUpward, 25, 15, 12, 0},
    {Bone::Head, Shape::Sphere, {0.085f, 0, 0}, {0, 0.08f, 0.01f}, 0.1f, kUpward, 40, 30, 40, 0},
    {Bone::UpperArmL, Shape::Capsule, {0.025f, 0.155f, 0}, {0, -0.0775f, 0}, 0.04f, kDown, 70, 70, 30, 0},
    {Bone::LowerArmL, Shape::Capsule, {0.022f, 0.19f, 0}, {0, -0.095f, 0}, 0.03f, kDown, 65, 5, 20, -65},
    {Bone::UpperArmR, Shape::Capsule, {0.025f, 0.155f, 0}, {0, -0.0775f, 0}, 0.04f, kDown, 70, 70, 30, 0},
    {Bone::LowerArmR, Shape::Capsule, {0.022f, 0.19f, 0}, {0, -0.095f, 0}, 0.03f, kDown, 65, 5, 20, -65},
    {Bone::UpperLegL, Shape::Capsule, {0.04f, 0.215f, 0}, {0, -0.1075f, 0}, 0.08f, kDown, 60, 30, 12, 0},
    {Bone::LowerLegL, Shape::Capsule, {0.033f, 0.205f, 0}, {0, -0.1025f, 0}, 0.05f, kDown, 60, 5, 5, 60},
    {Bone::FootL, Shape::Box, {0.05f, 0.04f, 0.1f}, {0, -0.02f, 0.035f}, 0.015f, kDown, 25, 10, 5, 0},
    {Bone::UpperLegR, Shape::Capsule, {0.04f, 0.215f, 0}, {0, -0.1075f, 0}, 0.08f, kDown, 60, 30, 12, 0},
    {Bone::LowerLegR, Shape::Capsule, {0.033f, 0.205f, 0}, {0, -0.1025f, 0}, 0.05f, kDown, 60, 5, 5, 60},
    {Bone::FootR, Shape::Box, {0.05f, 0.04f, 0.1f}, {0, -0.02f, 0.035f}, 0.015f, kDown, 25, 10, 5, 0},
};

// Limbs settle instead of swinging for ever; a throw still carries.
constexpr float kDrag = 0.05f, kAngularDrag = 3;
// Cloth on a floor: a body lies on a stair's slope instead of sliding down it.
constexpr float kFriction = 1.6f;

// Parts of one ragdoll never collide with each other: arms hang against hips.
int NextGroup() {
  static int group = 0;
  return ++group;
}

std::optional<Bone> PhysicalParent(Bone b) {
  for (auto p = Skeleton::Parent(b); p; p = Skeleton::Parent(*p))
    for (const Part& part : kParts)
      if (part.bone == *p) return p;
  return std::nullopt;
}

void AddShape(Object& o, const Part& part, float h) {
  switch (part.shape) {
    case Shape::Box: {
      auto& box = o.AddComponent<BoxCollider>();
      box.size = part.size * h;
      box.center = part.center * h;
      break;
    }
    case Shape::Sphere: {
      auto& ball = o.AddComponent<SphereCollider>();
      ball.radius = part.size.x * h;
      ball.center = part.center * h;
      break;
    }
    case Shape::Capsule: {
      auto& capsule = o.AddComponent<CapsuleCollider>();
      capsule.radius = part.size.x * h;
      capsule.height = part.size.y * h;
      capsule.center = part.center * h;
      break;
    }
  }
}

}  // namespace

Ragdoll& Ragdoll::Build(Object& root, const RagdollSettings& settings) {
  Game& game = root.game();
  auto& doll = root.AddComponent<Ragdoll>();
  const Skeleton skeleton(settings.height);
  for (int i = 0; i < kBoneCount; ++i) {
    const Bone b = static_cast<Bone>(i);
    const auto parent = Skeleton::Parent(b);
    Object& bone = game.Create(std::string(BoneName(b)), parent ? doll.bone(*parent) : &root);
    bone.transform().SetLocalPosition(skeleton.RestOffset(b));
    doll.bones_[i] = &bone;
  }
  const int group = NextGroup();
  for (const Part& part : kParts) {
    Object& bone = *doll.bone(part.bone);
    bone.SetLayer(settings.layer);
    if (!settings.part_tag.empty()) bone.SetTag(settings.part_tag);
    AddShape(bone, part, settings.height);
    auto& body = bone.AddComponent<RigidBody>();
    body.mass = settings.mass * part.mass_share;
    body.drag = kDrag;
    body.angular_drag = kAngularDrag;
    body.continuous = true;
    body.friction = kFriction;
    body.group = group;
    doll.parts_.emplace_back(&body);
  }
  for (const Part& part : kParts) {
    const auto parent = PhysicalParent(part.bone);
    if (!parent) continue;
    auto& joint = doll.bone(part.bone)->AddComponent<RagdollJoint>();
    joint.axis = part.axis;
    joint.bend_degrees = part.bend;
    joint.side_degrees = part.side;
    joint.twist_degrees = part.twist;
    joint.bend_offset_degrees = part.bend_offset;
    joint.Connect(*doll.bone(*parent)->GetComponent<RigidBody>());
  }
  return doll;
}

RigidBody* Ragdoll::hips() const { return parts_.empty() ? nullptr : parts_.front().get(); }

void Ragdoll::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  for (const auto& part : parts_)
    if (part) {
      if (!kinematic) part->SetVelocity(Vec3(0));
      part->SetKinematic(kinematic);
    }
}

void Ragdoll::AddVelocity(Vec3 velocity) {
  for (const auto& part : parts_)
    if (part) part->AddForce(velocity, ForceMode::VelocityChange);
}

bool Ragdoll::Still() const {
  for (const auto& part : parts_)
    if (part && !part->is_kinematic() && Length(part->velocity()) > kRestSpeed) return false;
  return true;
}

void Ragdoll::OnStart() {
  if (animator) animator->SetEnabled(false);
}

void Ragdoll::OnPhysicsStep(float) {
  // A part caught between two solids can be handed a huge impulse; clipped
  // here, it comes to rest instead of leaving the town.
  for (const auto& part : parts_) {
    if (!part || part->is_kinematic()) continue;
    const Vec3 v = part->velocity();
    if (const float speed = Length(v); speed > kMaxSpeed) part->SetVelocity(v * (kMaxSpeed / speed));
    const Vec3 w = part->angular_velocity();
    if (const float spin = Length(w); spin > kMaxSpin) part->SetAngularVelocity(w * (kMaxSpin / spin));
  }
}

void Ragdoll::OnAfterFrame(float) { PoseAnimator(); }

void Ragdoll::PoseAnimator() const {
  Animator* body = animator.get();
  if (!body) return;
  ModelPose& pose = body->model_pose();
  const Transform& frame = body->transform();
  const Quat inverse = glm::inverse(frame.rotation());
  for (int i = 0; i < kBoneCount; ++i) {
    const Object* bone = bones_[i].get();
    if (!bone) continue;
    pose.position[i] = frame.InverseTransformPoint(bone->transform().position());
    pose.rotation[i] = glm::normalize(inverse * bone->transform().rotation());
  }
  body->Publish();
}

}  // namespace engine
