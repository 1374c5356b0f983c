#pragma once
// Skinned meshes for people, over the one human skeleton: parts made with the
// mesh builder get bone weights by how near each vertex lies to each bone, so
// limbs and torso blend smoothly at the joints. Everything is built in the
// body's model space at rest, feet at y 0, facing +Z.

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

#include "engine/animation/skeleton.h"
#include "engine/render/mesh_builder.h"

namespace wardrobe {

using engine::Bone;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::render::CrossSection;
using engine::render::Mesh;
using engine::render::MeshBuilder;

inline constexpr float kPi = 3.14159265f;

// How finely one detail level is cut.
struct Detail {
  int sides;   // around a limb
  int rings;   // along a sphere
  bool trims;  // cuffs, buttons, pleats: only worth it up close
};
inline constexpr Detail kNearDetail{12, 12, true};
inline constexpr Detail kMiddleDetail{8, 7, true};
inline constexpr Detail kFarDetail{4, 4, false};
inline constexpr Detail kDetails[] = {kNearDetail, kMiddleDetail, kFarDetail};

Vec4 Hex(unsigned rgb);

class FigureMesh {
 public:
  explicit FigureMesh(float height) : skeleton_(height) {}

  float height() const { return skeleton_.height(); }
  // A bone's rest position.
  Vec3 At(Bone b) const { return skeleton_.RestPosition(b); }
  // Heights and offsets given as fractions of the body's height.
  Vec3 H(Vec3 fraction) const { return fraction * height(); }
  Vec2 H(Vec2 fraction) const { return fraction * height(); }
  float H(float fraction) const { return fraction * height(); }

  // The smooth head that carries the face: its centre and radii at rest.
  Vec3 HeadCentre() const { return At(Bone::Head) + H(Vec3{0, 0.078f, 0.008f}); }
  Vec3 HeadRadii() const { return H(Vec3{0.096f, 0.1f, 0.093f}); }

  // Moves the builder's parts in, each vertex shared among `bones` by nearness.
  void Add(MeshBuilder& parts, std::initializer_list<Bone> bones);
  // As Add, but a vertex takes only the bones that `allowed` lets it.
  void Add(MeshBuilder& parts, std::initializer_list<Bone> bones,
           const std::function<bool(Vec3, Bone)>& allowed);
  // Moves the builder's parts in, following one bone only.
  void AddRigid(MeshBuilder& parts, Bone bone);
  std::shared_ptr<Mesh> Build();

 private:
  // Where the bone's segment ends: its child, or a short way on for the last ones.
  Vec3 Tip(Bone b) const;
  void Append(const Mesh& part, std::span<const Bone> bones,
              const std::function<bool(Vec3, Bone)>& allowed = nullptr);

  engine::Skeleton skeleton_;
  Mesh mesh_;
};

// A cap over an ellipsoid, open in front below `front_line` and elsewhere
// below `back_line` (angles from the crown, degrees): the crown of a hair style
// or of a hat. One-sided, facing out.
void Shell(MeshBuilder& b, Vec3 centre, Vec3 radii, float front_line, float back_line, const Detail& d);

// A tapered lock of hair (or a ribbon) from `root` through `bend` to `tip`.
void Lock(MeshBuilder& b, Vec3 root, Vec3 bend, Vec3 tip, Vec2 root_radii, const Detail& d);

}  // namespace wardrobe
