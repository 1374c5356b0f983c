#pragma once
// Skinning on the GPU. A mesh with bone weights is drawn in the model space of
// the nearest skin source at or above its renderer's object: each vertex is
// carried by its bones' skin matrices. So the hair, the clothes and the face
// of a body may sit anywhere below the body and still bend with it.

#include <span>

#include "engine/scene/math.h"

namespace engine {
class Object;
}

namespace engine::render {

class MeshRenderer;

// Bones one skinned draw may use; the human skeleton needs 28.
inline constexpr int kMaxSkinBones = 32;

// Implemented by what poses a body (a component on the body's root).
class SkinSource {
 public:
  virtual ~SkinSource() = default;
  // Per bone, in the mesh's bone numbering: model space at rest to model space posed.
  virtual std::span<const Mat4> SkinMatrices() const = 0;
};

// The skin source that draws `renderer` and the object it sits on, or none
// when the mesh has no bone weights or no source is found on the way up.
struct SkinBinding {
  const SkinSource* source = nullptr;
  const Object* owner = nullptr;
};
SkinBinding FindSkin(const MeshRenderer& renderer);

// Bones one skinned vertex may use at most.
inline constexpr int kMaxBonesPerVertex = 4;

// Orders a vertex's bones strongest first, as they are handed to the GPU, so
// that a draw limited to fewer bones keeps the ones that matter most.
void StrongestFirst(glm::u8vec4& bones, Vec4& weights);
// The weights of strongest-first bones with only the first `count` kept,
// scaled so that they add up to what all of them did.
Vec4 LimitedWeights(Vec4 weights, int count);

// Where a vertex at `rest` (model space) lands: the weighted blend of its
// strongest `bones_per_vertex` bones, as the renderer draws it.
Vec3 SkinnedPosition(std::span<const Mat4> skin, Vec3 rest, glm::u8vec4 bones, Vec4 weights,
                     int bones_per_vertex = kMaxBonesPerVertex);

}  // namespace engine::render
