#pragma once
// Rain, snow and falling leaves around the main camera. Whatever falls ends on
// the first thing it meets from above, so under a roof nothing falls: the
// heights of the roofs and the ground around the camera are found by rays
// from high above, a cell at a time, when the camera reaches another cell and
// now and then besides.

#include <array>

#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class ParticleEmitter;

class Precipitation final : public Component {
 public:
  static constexpr int kCells = 12;      // cells along each side of the roof map
  static constexpr float kCellSize = 3;  // metres
  static constexpr float kNoFloor = -1e4f;
  // Doors and gates move: the map is surveyed again this often even where the camera stays.
  static constexpr float kResurveySeconds = 1;

  // Each 0 none to 1 the most.
  float rain = 0;
  float snow = 0;
  float leaves = 0;
  // What stops a falling drop: everything solid but people and look parts.
  LayerMask roofs = ~(LayerMask::Of(Layers::kPeople) | LayerMask::Of(Layers::kPlayerLook) |
                      LayerMask::Of(Layers::kCorpseLook));

  // Where what falls at this point comes to rest: a roof, the ground, or kNoFloor.
  float FloorAt(Vec3 point) const;
  ParticleEmitter* rain_emitter() const { return rain_; }

 private:
  int Order() const override { return 900; }  // after the camera has moved
  void OnStart() override;
  void OnAfterFrame(float dt) override;
  void Survey(Vec3 centre, float dt);

  ParticleEmitter* rain_ = nullptr;
  ParticleEmitter* snow_ = nullptr;
  ParticleEmitter* leaves_ = nullptr;
  std::array<float, kCells * kCells> floors_{};
  glm::ivec2 surveyed_cell_{1 << 30};
  bool surveyed_ = false;
  float since_survey_ = 0;
};

}  // namespace engine
