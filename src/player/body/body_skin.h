#pragma once
// Hands a body's pose to the renderer: the animator's bone matrices, carried
// from the rest pose, for every skinned mesh of the body (its skin, clothes,
// face and hair), wherever in the body those meshes sit.

#include <array>
#include <span>

#include "engine/animation/skeleton.h"
#include "engine/render/skinning.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

class BodySkin final : public engine::Component, public engine::render::SkinSource {
 public:
  std::span<const engine::Mat4> SkinMatrices() const override;

 private:
  void OnCreate() override;

  engine::Ref<engine::Animator> animator_;
  // Worked out once per posed frame; the rest pose until the first one.
  mutable std::array<engine::Mat4, engine::kBoneCount> skin_{};
  mutable unsigned long long skin_frame_ = ~0ull;
};
