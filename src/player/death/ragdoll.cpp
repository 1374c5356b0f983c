/*
 * Keeps a tree of plain bone objects beside an animated body and uses it as the source for ragdoll
 * copies. GenerateRemake first brings the tree to the animator's pose, then instantiates the
 * template and copies local poses by name. The tree is built on first use, and playerdoll removes
 * its own object when its time is up.
 */
#include "player/death/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

ragdoll& ragdoll::Attach(engine::Object& body, engine::Animator* animator, engine::Template tmpl) {
  // A body that already has the component keeps its old animator and template; the arguments are
  // then ignored.
  if (engine::Object* armature = body.FindChild(kArmatureName))
    if (auto* existing = armature->GetComponent<ragdoll>()) return *existing;
  engine::Object& armature = body.game().Create(kArmatureName, &body);
  auto& doll = armature.AddComponent<ragdoll>();
  doll.animator = animator;
  doll.ragdollTemplate = std::move(tmpl);
  return doll;
}

void ragdoll::PoseArmature() {
  const engine::Animator* body = animator.get();
  if (!body) return;
  if (!built_) BuildArmature(body->skeleton().height());
  // Before the animator has posed a frame, the new bones stay at their rest offsets.
  if (!body->posed_frame()) return;
  // Parents come before children in the skeleton's order.
  for (int i = 0; i < engine::kBoneCount; ++i)
    if (engine::Object* bone = bones_[i].get()) {
      const auto b = static_cast<engine::Bone>(i);
      bone->transform().SetPose(body->BonePosition(b), body->BoneRotation(b));
    }
}

void ragdoll::BuildArmature(float height) {
  built_ = true;
  const engine::Skeleton skeleton(height);
  for (int i = 0; i < engine::kBoneCount; ++i) {
    const auto b = static_cast<engine::Bone>(i);
    const auto parent = engine::Skeleton::Parent(b);
    // The parent's entry is already filled because parents come first; a bone without a parent
    // hangs on the armature.
    engine::Object* above = parent ? bones_[engine::Index(*parent)].get() : &object();
    engine::Object& bone = game().Create(std::string(engine::BoneName(b)), above);
    bone.transform().SetLocalPosition(skeleton.RestOffset(b));
    bones_[i] = &bone;
  }
}

engine::Object* ragdoll::GenerateRemake(engine::Transform& root, engine::Vec3 velocity, engine::Vec3 scale) {
  PoseArmature();
  template_scale = scale;
  if (!ragdollTemplate) return nullptr;
  engine::Object& copy = game().Instantiate(ragdollTemplate, root.position(), root.rotation());
  // The copy is not a child of the body, so it would not inherit the body's scale.
  copy.transform().SetLocalScale(template_scale);
  CopyTransformRecursively(root, copy.transform(), velocity);
  engine::Log("ragdoll");
  return &copy;
}

void ragdoll::CopyTransformRecursively(engine::Transform& src, engine::Transform& dst,
                                       engine::Vec3 velocity) {
  // A bone without a rigid body keeps the template's local pose, but the walk still goes on to its
  // children.
  if (auto* body = dst.object().GetComponent<engine::RigidBody>()) {
    engine::Log("doll:{}", dst.object().name());
    dst.SetLocalPosition(src.local_position());
    dst.SetLocalRotation(src.local_rotation());
    body->SetVelocity(velocity);
  }
  for (engine::Transform* child : src.children())
    if (engine::Object* namesake = dst.object().FindChild(child->object().name()))
      CopyTransformRecursively(*child, namesake->transform(), velocity);
}

void playerdoll::OnFrame(float dt) {
  framecount += dt;
  // The count sums dt, so it holds seconds: with frames of 0.5 s, the twentieth reaches 10 and
  // stays, and the next one destroys the object.
  if (framecount > kLifetime) {
    framecount = 0;
    game().Destroy(object());
  }
}
