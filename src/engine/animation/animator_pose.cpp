// The pose half of the Animator: sampling the clips of every layer, the
// inverse-kinematics pass and handing the result to the renderer and the bone objects.

#include <functional>
#include <typeinfo>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/ik.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

float SmoothStep(float t) { return t * t * (3 - 2 * t); }
// Faster than anyone runs or drives: a warp, which the hair should not feel.
constexpr float kWarpSpeed = 40;

}  // namespace

void Animator::OnEnable() {
  if (auto* system = game().Get<AnimationSystem>()) system->Register(*this);
}

void Animator::SamplePlaying(int layer, const Playing& playing, Pose& pose) const {
  if (const auto& clip = StateOf(layer, playing.state).clip)
    clip->Sample(static_cast<float>(playing.time), skeleton_.height(), pose);
}

void Animator::Evaluate() {
  // The base starts from rest; a layer above starts from what is below it,
  // so the bones it does not animate stay as they are.
  pose_ = Pose{};
  for (size_t i = 0; i < layers_.size(); ++i) {
    const int layer = static_cast<int>(i);
    const LayerRun& run = layers_[i];
    const Layer& def = controller_->layers()[i];
    auto sample = [&](Pose& pose) {
      if (!run.next) {
        SamplePlaying(layer, run.current, pose);
        return;
      }
      Pose to = pose;
      SamplePlaying(layer, run.current, pose);
      SamplePlaying(layer, *run.next, to);
      pose = Blend(pose, to, SmoothStep(TransitionProgress(layer)));
    };
    if (layer == 0) {
      sample(pose_);
      continue;
    }
    Pose mine = pose_;
    sample(mine);
    const float w = Clamp01(def.weight);
    if (def.mask.empty()) {
      pose_ = Blend(pose_, mine, w);
    } else {
      for (Bone b : def.mask) pose_[b] = glm::slerp(pose_[b], mine[b], w);
    }
  }
  skeleton_.SolveBelow(pose_, Bone::Hips, model_);

  // The swing follows the body between two poses in a row; after a pause in
  // posing (unseen, or just made) it starts again at rest.
  const Vec3 here = transform().position();
  const bool posed_last_frame = posed_frame_ && *posed_frame_ + 1 == game().time().frame;
  if (!posed_last_frame || last_dt_ <= 0) swing_.Reset();
  Vec3 velocity = posed_last_frame && last_dt_ > 0 ? (here - last_body_position_) / last_dt_ : Vec3{0};
  if (engine::Length(velocity) > kWarpSpeed) {
    swing_.Reset();
    velocity = Vec3{0};
  }
  swing_.Step(skeleton_, last_dt_, transform().InverseTransformDirection(velocity), pose_, model_);
  last_body_position_ = here;
}

void Animator::FindIKHooks() {
  // The same component at the same place, of the same type, is the same
  // hook or none; only a changed list is searched again.
  const auto& components = object().components();
  bool same = components.size() == ik_components_.size();
  for (size_t i = 0; same && i < components.size(); ++i)
    same = components[i].get() == ik_components_[i].component &&
           typeid(*components[i]) == *ik_components_[i].type;
  if (same) return;
  ik_components_.clear();
  ik_hooks_.clear();
  for (const auto& c : components) {
    ik_components_.push_back({c.get(), &typeid(*c)});
    if (auto* hook = dynamic_cast<AnimatorIK*>(c.get())) ik_hooks_.emplace_back(c.get(), hook);
  }
}

void Animator::RunIK() {
  look_at_.weight = 0;
  const auto& layers = controller_->layers();
  bool found = false;
  for (size_t i = 0; i < layers.size(); ++i) {
    if (!layers[i].ik_pass) continue;
    if (!found) FindIKHooks();
    found = true;
    for (const auto& [component, hook] : ik_hooks_)
      if (component->enabled()) hook->OnAnimatorIK(*this, static_cast<int>(i));
  }
  if (look_at_.weight > 0)
    ApplyLookAt(skeleton_, pose_, model_, look_at_, transform().InverseTransformPoint(look_at_.position));
  if (auto* solver = object().GetComponent<FullBodyIK>(); solver && solver->enabled()) solver->Solve(*this);
}

void Animator::Publish() {
  published_ = model_;
  matrices_due_ = true;
  // Listed parents first, so a bone object under another lands where its bone is.
  const Transform& body = transform();
  const Mat4 to_world = body.world_matrix();
  const Quat turn = body.rotation();
  for (const Attachment& a : attachments_) {
    Object* o = a.object.get();
    if (!o) continue;
    Transform& t = o->transform();
    const int b = Index(a.bone);
    if (t.parent() == &body) {
      // Right under the body, the bone's model pose is its local pose.
      t.SetLocalPosition(model_.position[b]);
      t.SetLocalRotation(model_.rotation[b]);
    } else {
      t.SetPose(Vec3(to_world * Vec4(model_.position[b], 1)), glm::normalize(turn * model_.rotation[b]));
    }
  }
  posed_frame_ = game().time().frame;
}

const std::array<Mat4, kBoneCount>& Animator::bone_matrices() const {
  if (matrices_due_) {
    for (int b = 0; b < kBoneCount; ++b) matrices_[b] = published_.Matrix(static_cast<Bone>(b));
    matrices_due_ = false;
  }
  return matrices_;
}

Vec3 Animator::BonePosition(Bone b) const { return transform().TransformPoint(model_.position[Index(b)]); }

Quat Animator::BoneRotation(Bone b) const {
  return glm::normalize(transform().rotation() * model_.rotation[Index(b)]);
}

Object* Animator::BoneObject(Bone b) const {
  for (const Attachment& a : attachments_)
    if (a.bone == b && a.object) return a.object.get();
  return nullptr;
}

void Animator::RebindAttachments() {
  attachments_.clear();
  std::function<void(Object&)> walk = [&](Object& o) {
    for (Object* child : o.children()) {
      // Another body's bones are its own business.
      if (child->GetComponent<Animator>()) continue;
      if (auto bone = AttachmentBone(child->name())) attachments_.push_back({child, *bone});
      walk(*child);
    }
  };
  walk(object());
}

}  // namespace engine
