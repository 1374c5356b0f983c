#pragma once
// The visible side of the weather clock: a dome round the camera coloured by
// the hour, the sun and the moon on their arcs, clouds as the forecast says,
// the scene's light and fog, lightning in a storm and, through Precipitation,
// what falls. It reads the scene's WeatherSystem every frame and drives the
// render system's sun, fog and shadows; without a clock it shows noon, clear.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/random.h"
#include "engine/weather/sky_look.h"

namespace engine {

namespace render {
class Material;
class MeshRenderer;
struct Mesh;
}  // namespace render
class Precipitation;
class WeatherSystem;

class Sky final : public Component {
 public:
  static constexpr int kClouds = 28;
  static constexpr int kStars = 220;
  // The sky's own drawing layer, which no cull distance reaches: its parts lie
  // far beyond any distance the graphics settings give the town's layers.
  static constexpr int kLayer = 31;
  float radius = 450;  // metres: well inside the camera's far plane, beyond the town

  const SkyLook& look() const { return look_; }
  Precipitation* precipitation() const { return precipitation_; }
  // The clouds shown now: a share of kClouds set by the forecast's cover.
  int clouds_shown() const;

 private:
  int Order() const override { return 900; }  // after the camera has moved
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnAfterFrame(float dt) override;
  void BuildDome();
  void BuildClouds();
  void BuildStars();
  void PaintDome();
  void ApplyLight();

  SkyLook look_;
  WeatherSystem* clock_ = nullptr;
  Precipitation* precipitation_ = nullptr;
  std::shared_ptr<render::Mesh> dome_;
  std::vector<Vec3> dome_directions_;
  std::vector<float> dome_blend_;  // each direction's fixed share of the zenith's colour
  Object* sun_ = nullptr;
  Object* moon_ = nullptr;
  std::vector<Object*> clouds_;
  Object* stars_ = nullptr;
  std::shared_ptr<render::Material> star_material_;
  float star_brightness_ = 0;
  std::shared_ptr<render::Material> cloud_material_;
  std::shared_ptr<render::Material> sun_material_;
  Random random_{0x5c1e5};  // lightning keeps off the game's own chance
  float next_flash_ = 6;    // seconds to the next lightning
  float flash_ = 0;         // brightness of the flash now, 0..1
};

}  // namespace engine
