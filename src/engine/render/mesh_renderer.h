#pragma once
// Draws a mesh at its object's pose, and tells the object's components when it
// comes into and goes out of the main camera's view.

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine::render {

class SkinSource;
struct SkinBinding;

// Implemented by what moves an object in physics steps, so that it is drawn
// between its last two steps instead of juddering: `blend` is the game's
// physics_blend. The renderer of the object, or of any object below it, asks
// the nearest one on its way up.
class DrawPoseSource {
 public:
  virtual ~DrawPoseSource() = default;
  virtual Mat4 BlendedWorldMatrix(float blend) const = 0;
};

class MeshRenderer final : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshHandle mesh, std::shared_ptr<Material> material) : mesh(std::move(mesh)) {
    materials.push_back(std::move(material));
  }

  MeshHandle mesh;
  // Each draws the whole mesh, in order: a second material is a second pass.
  std::vector<std::shared_ptr<Material>> materials;
  bool cast_shadows = true;
  bool outline = false;
  // 0 solid to 1 gone: the camera fades what stands between it and the player.
  float see_through = 0;

  std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
  // Seen by the main camera in the last drawing stage.
  bool visible() const { return visible_; }

  // Where the mesh is drawn: the object's world pose, or the blended one of a pose source above it.
  Mat4 DrawMatrix(float physics_blend) const;
  // A sphere around the mesh placed by `draw_matrix`: xyz the centre, w the radius.
  Vec4 BoundingSphere(const Mat4& draw_matrix) const;
  // The sphere at the draw matrix. One placed by its transform alone is kept
  // until that transform moves or the mesh's box changes.
  Vec4 DrawSphere(float physics_blend) const;

 private:
  friend class RenderSystem;
  friend SkinBinding FindSkin(const MeshRenderer& renderer);

  // The skin source and the pose sources above this renderer. Every renderer
  // is placed every frame, so they are looked up again only after the scene's
  // shape changed.
  struct Found {
    unsigned long long version = ~0ull;
    const SkinSource* skin = nullptr;
    const Object* skin_owner = nullptr;
    const DrawPoseSource* pose = nullptr;  // the nearest at or above this object
    const Object* pose_holder = nullptr;
    const DrawPoseSource* owner_pose = nullptr;  // the nearest at or above the skin's owner
    const Object* owner_pose_holder = nullptr;
  };
  const Found& Lookup() const;

  struct Placed {
    unsigned long long lookup = ~0ull;  // the Found it was worked out under
    const Transform* by = nullptr;
    unsigned long long by_version = 0;
    Vec3 bounds_min{0}, bounds_max{0};
    Vec4 sphere{0};
  };

  bool visible_ = false;
  mutable Found found_;
  mutable Placed placed_;
};

}  // namespace engine::render
