/*
 * Computes skinning matrices on request, at most once per posed frame, and lends out a span over
 * this component's own array, which later calls rewrite in place.
 */
#include "player/body/body_skin.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

void BodySkin::OnCreate() { animator_ = object().GetComponent<engine::Animator>(); }

std::span<const engine::Mat4> BodySkin::SkinMatrices() const {
  const engine::Animator* animator = animator_.get();
  if (!animator) animator = object().GetComponent<engine::Animator>();
  if (!animator || !animator->posed_frame()) {
    skin_.fill(engine::Mat4{1});
    // This marks the cache as holding no pose, so the next posed frame replaces the identity
    // matrices.
    skin_frame_ = ~0ull;
    return skin_;
  }
  if (skin_frame_ != *animator->posed_frame()) {
    const auto& bones = animator->bone_matrices();
    for (int b = 0; b < engine::kBoneCount; ++b)
      skin_[b] = bones[b] * animator->skeleton().InverseBind(static_cast<engine::Bone>(b));
    skin_frame_ = *animator->posed_frame();
  }
  return skin_;
}
