#pragma once
// Footsteps: a quiet step at a foot whenever that foot lands, on the sound of
// the ground below it (grass on the terrain layer, paving elsewhere and where
// the town paves the terrain: its roads, floors and yard). The body's clip
// events say when a foot lands ("FootStep" with "left" or "right"); for the
// player the foot triggers also say so as they touch the ground. A foot that
// has just stepped does not step again at once, so the two reports of one
// landing make one sound.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Collider;
}

class Footsteps final : public engine::Component {
 public:
  using Clip = engine::audio::ClipPtr;
  enum class Foot { Left, Right };
  enum class Ground { Paving, Grass };

  static constexpr float kSameFootSeconds = 0.2f;  // one landing, however it is reported
  static constexpr float kGroundProbe = 1.0f;      // how far below the foot the ground is looked for

  // Empty fields are filled from the baked files when the object is created.
  std::vector<Clip> paving, grass;

  // The foot landed: one of its ground's steps plays at the foot.
  void Step(Foot foot);
  // The ground under a point; paving where nothing says otherwise.
  Ground GroundAt(engine::Vec3 point) const;

  // The terrain's paved areas, seen from above between two corners; the town
  // fills them as it is built, and forgets them with ForgetPaving.
  static void Pave(engine::Vec3 a, engine::Vec3 b);
  static void ForgetPaving();
  static bool IsPaved(engine::Vec3 point);
  // The point a foot's sound comes from: its trigger object, else the body.
  engine::Vec3 FootPosition(Foot foot) const;

  bool OnMessage(std::string_view name, std::string_view argument) override;

 private:
  void OnCreate() override;
  const Clip* Pick(const std::vector<Clip>& clips);

  struct Area {
    float min_x, min_z, max_x, max_z;
  };
  static std::vector<Area> paved_;

  double last_step_[2] = {-1e9, -1e9};  // game time of each foot's last step
  int last_pick_ = -1;                  // never the same step twice running
};

// On a foot trigger of the player: its touching a ground volume (tagged "Map")
// is a landing of that foot.
class FootfallTrigger final : public engine::Component {
 public:
  Footsteps::Foot foot = Footsteps::Foot::Left;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};
