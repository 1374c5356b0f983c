#pragma once
// A point of view. The enabled cameras are drawn in depth order, each into a
// picture of the game's resolution; the one on the object tagged "MainCamera"
// also decides what counts as visible. Projection is left-handed: the camera
// looks along its object's +Z.

#include <array>
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine::render {

inline constexpr const char* kMainCameraTag = "MainCamera";
inline constexpr int kLayerCount = 32;

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length
};

// The six planes of a view, worked out once and tested against many spheres.
struct ViewVolume {
  std::array<Vec4, 6> planes{};  // inside where dot(xyz, p) + w >= 0; xyz has unit length
  static ViewVolume FromMatrix(const Mat4& view_projection);
  bool Contains(Vec3 centre, float radius) const;
};

class Camera final : public Component {
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 1000;
  // An alpha below 1 lets the cameras drawn before this one show through.
  Vec4 clear_colour{0.5f, 0.75f, 0.96f, 1};
  // Beyond this distance an object of the layer is not drawn; 0 leaves it to far_clip.
  std::array<float, kLayerCount> layer_cull_distances{};
  uint32_t culling_mask = 0xffffffffu;  // one bit per layer
  int depth = 0;                        // lower is drawn first

  // The picture's size in pixels; the render system keeps it at the game's resolution.
  Vec2 pixel_size() const { return pixel_size_; }
  void SetPixelSize(Vec2 size) { pixel_size_ = size; }
  float aspect() const { return pixel_size_.y > 0 ? pixel_size_.x / pixel_size_.y : 1; }

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  // Screen points are pixels from the bottom left of the picture.
  Ray ScreenPointToRay(float x, float y) const;
  // x, y in pixels from the bottom left; z the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;

  ViewVolume Volume() const { return ViewVolume::FromMatrix(ViewProjection()); }
  // Whether a sphere on `layer` is inside the view (its volume) and within its layer's distance.
  bool Sees(const ViewVolume& volume, Vec3 centre, float radius, int layer) const;
  bool Sees(Vec3 centre, float radius, int layer) const { return Sees(Volume(), centre, radius, layer); }

 private:
  Vec2 pixel_size_{1280, 720};
};

}  // namespace engine::render
