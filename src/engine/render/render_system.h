#pragma once
// Owns everything on the GPU and runs the drawing stage of each frame:
// visibility for every mesh renderer as the main camera sees it (and the
// visibility steps of their objects, even when nothing is drawn), then, while
// drawing is on, every enabled camera into its own picture at the game's
// resolution, its image effects, the overlays, a pending capture, and the
// window. Without a window it still works out visibility but draws nothing.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/overlay.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace engine::render {

class Camera;
struct Drawable;
class Material;
class MeshRenderer;
class Window;

struct SunLight {
  Vec3 direction = Normalized(Vec3{0.6f, -0.9f, 0.45f});  // the way the light travels
  Vec3 colour{1, 0.98f, 0.94f};
  Vec3 ambient{0.88f, 0.9f, 1};  // multiplies the shade tone
};

struct FogSettings {
  bool enabled = false;
  Vec3 colour{0.78f, 0.86f, 0.96f};
  float start = 60;  // metres from the camera where fog begins
  float end = 220;   // and where it hides everything
};

// The sun's shadows, over a square around what the main camera looks at.
struct ShadowSettings {
  bool enabled = true;
  int resolution = 1024;  // texels along each side of the sun's depth picture
  float range = 30;       // half the square's side, metres
  float strength = 1;     // 0 none, 1 the full shade tone
};

struct FrameStats {
  int draw_calls = 0;
  long long triangles = 0;
  int visible_renderers = 0;
};

class RenderSystem final : public System {
 public:
  // The window, when there is one, must outlive the render system.
  explicit RenderSystem(Window* window);
  ~RenderSystem() override;

  void Render(Game& game) override;

  void SetDrawing(bool drawing) { drawing_ = drawing; }
  bool drawing() const { return drawing_ && window_; }
  // A fixed resolution for the 3D picture; 0 x 0 follows the window.
  void SetResolution(int width, int height) { fixed_resolution_ = {width, height}; }
  // The picture is scaled down to at most this many rows; 0 for none.
  void SetHeightCap(int max_height) { height_cap_ = max_height; }
  glm::ivec2 resolution() const;

  void AddOverlay(Overlay& overlay);
  void RemoveOverlay(Overlay& overlay);

  // Writes the next drawn frame, overlays included, to a PNG file.
  void Capture(std::string path) {
    capture_path_ = std::move(path);
    capture_failed_ = false;
  }
  bool capture_pending() const { return !capture_path_.empty(); }
  // The last capture's file could not be written (a full or locked disk).
  bool capture_failed() const { return capture_failed_; }

  SunLight& sun() { return sun_; }
  FogSettings& fog() { return fog_; }
  ShadowSettings& shadows() { return shadows_; }
  // Bones that may move one skinned vertex, 1 to 4: the strongest are kept and
  // their weights scaled up to the whole, so fewer bones cost less but bend coarser.
  void SetSkinBonesPerVertex(int bones);
  int skin_bones_per_vertex() const { return skin_bones_per_vertex_; }
  const FrameStats& stats() const { return stats_; }
  // The ink line drawn around renderers whose outline is on: "colour", "width".
  Material& outline_material() { return *outline_material_; }

  // The enabled camera on the active object tagged "MainCamera", if any.
  static Camera* MainCamera(Game& game);

 private:
  struct Gpu;
  void UpdateVisibility(Game& game);
  void Draw(Game& game);
  void DrawShadows(Game& game, const std::vector<Drawable>& drawables);
  void DrawCamera(Game& game, Camera& camera, size_t index, const std::vector<Drawable>& drawables);
  void Present();

  Window* window_;
  std::unique_ptr<Gpu> gpu_;
  std::unique_ptr<Material> outline_material_;
  bool drawing_ = true;
  glm::ivec2 fixed_resolution_{0};
  int height_cap_ = 0;
  std::vector<Overlay*> overlays_;
  std::string capture_path_;
  bool capture_failed_ = false;
  SunLight sun_;
  FogSettings fog_;
  ShadowSettings shadows_;
  int skin_bones_per_vertex_ = 4;
  Mat4 shadow_matrix_{1};  // world to the sun's depth picture, this frame
  float shadow_strength_ = 0;
  FrameStats stats_;
  std::vector<Ref<MeshRenderer>> visible_;  // seen in the last pass
  std::vector<MeshRenderer*> seen_now_, came_, left_;
};

}  // namespace engine::render
