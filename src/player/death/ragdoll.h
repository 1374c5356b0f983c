#pragma once
// Leaves a ragdoll copy of a body where it stands, posed as the body is. The
// component sits on the body's armature: plain objects named as the bones and
// nested as the skeleton, posed from the body's animator when a copy is made,
// so a copy of any bone hierarchy with the same names takes the pose bone by
// bone.

#include <array>

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class Object;
class Transform;
}  // namespace engine

class ragdoll final : public engine::Component {
 public:
  static constexpr const char* kArmatureName = "Armature";

  // The ragdoll body: bones with bodies, named as the body's bones.
  engine::Template ragdollTemplate;
  // The template's own scale, given to every copy until a call changes it.
  engine::Vec3 template_scale{1};
  engine::Ref<engine::Animator> animator;  // the body whose pose is copied

  // Gives `body` an armature carrying this component, unless it has one.
  static ragdoll& Attach(engine::Object& body, engine::Animator* animator, engine::Template tmpl);

  // A new copy in the scene at the root's place, posed like the body under
  // `root`, its bodies moving at `velocity`; none when the template is empty.
  engine::Object* GenerateRemake(engine::Transform& root, engine::Vec3 velocity, engine::Vec3 scale);
  // Copies the local poses of `src`'s subtree onto the namesakes under `dst`,
  // level by level; a bone without a namesake is skipped with its subtree.
  static void CopyTransformRecursively(engine::Transform& src, engine::Transform& dst, engine::Vec3 velocity);

 private:
  // The armature takes the animator's current pose; its bones are made the first time.
  void PoseArmature();
  void BuildArmature(float height);

  std::array<engine::Ref<engine::Object>, engine::kBoneCount> bones_{};
  bool built_ = false;
};

// The copy's own clock: it goes by itself a little over ten seconds after it was made.
class playerdoll final : public engine::Component {
 public:
  static constexpr float kLifetime = 10;
  float framecount = 0;

 private:
  void OnFrame(float dt) override;
};
