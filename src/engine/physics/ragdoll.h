#pragma once
// A ragdoll of the human skeleton: one object per bone, named as the bone, in
// the skeleton's hierarchy and rest pose; the main bones carry a body, a shape
// and a limited joint to the body above. It can pose a body's animator from
// its bones, so the look a body wears falls with it, and keeps itself from
// flying apart: no part ever moves faster than a thrown thing.

#include <array>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Animator;
class Object;
class RigidBody;

struct RagdollSettings {
  float height = Skeleton::kDefaultHeight;
  float mass = 30;  // kilograms, shared out among the parts
  int layer = 0;    // of the parts with a shape
  std::string part_tag;
};

class Ragdoll final : public Component {
 public:
  static constexpr float kMaxSpeed = 25;      // units per second
  static constexpr float kMaxSpin = 30;       // radians per second
  static constexpr float kRestSpeed = 0.15f;  // below this every part counts as still

  // Builds the bones under `root` and returns the ragdoll on it.
  static Ragdoll& Build(Object& root, const RagdollSettings& settings);

  // The body whose pose follows the bones; its own clips stop.
  Ref<Animator> animator;

  Object* bone(Bone b) const { return bones_[Index(b)].get(); }
  const std::vector<Ref<RigidBody>>& parts() const { return parts_; }
  RigidBody* hips() const;

  void SetKinematic(bool kinematic);
  bool kinematic() const { return kinematic_; }
  void AddVelocity(Vec3 velocity);
  // Every part's speed is below kRestSpeed.
  bool Still() const;
  // Writes the bones' poses into the animator's model pose and publishes it.
  void PoseAnimator() const;

 private:
  void OnStart() override;
  void OnPhysicsStep(float dt) override;
  void OnAfterFrame(float dt) override;

  std::array<Ref<Object>, kBoneCount> bones_{};
  std::vector<Ref<RigidBody>> parts_;
  bool kinematic_ = false;
};

}  // namespace engine
