#pragma once
// Short-lived specks: rain, snow, leaves, sparks. An emitter owns a fixed pool
// of particles, made once when it starts, so play allocates nothing; a spent
// particle's slot is taken by the next one born. Particles live in the world,
// not on the emitter, so an emitter that follows the camera leaves its rain
// behind. All of them are drawn as one mesh facing the main camera:
// streaks along their motion, or round specks.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/random.h"

namespace engine {

namespace render {
class MeshRenderer;
struct Mesh;
}  // namespace render

struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  float age = 0;       // seconds
  float lifetime = 1;  // seconds
  float size = 0.05f;  // metres across
  float phase = 0;     // where it is in its sway, 0..2π
  float tint = 0;      // 0 the emitter's colour to 1 its second colour
};

class ParticleEmitter final : public Component {
 public:
  int capacity = 256;       // particles alive at most; read when the emitter starts
  float rate = 0;           // born each second while enabled
  Vec2 life_seconds{1, 1};  // each particle's, from..to
  // Where particles are born: a box around the emitter's position, axis-aligned.
  Vec3 box_size{0};
  Vec3 velocity{0};         // metres a second at birth
  Vec3 velocity_spread{0};  // plus or minus, on each axis
  Vec3 gravity{0};
  Vec2 size{0.05f, 0.05f};  // metres, from..to
  Vec4 colour{1};           // the alpha fades out over the last fifth of a life
  Vec4 second_colour{-1};   // when set, each particle takes a colour between the two
  // Above 0, a particle is drawn as a streak as long as this many seconds of its motion.
  float streak_seconds = 0;
  float sway = 0;  // metres a second of side-to-side drift: snow, leaves
  // Where a particle at this point ends its fall: a particle below it dies. None: no floor.
  std::function<float(Vec3)> floor;

  // Births at once, beyond the rate; as many as the pool has room for.
  void Emit(int count);
  void Clear() { alive_ = 0; }
  int alive() const { return alive_; }
  // The living particles are the first alive() of these.
  const std::vector<Particle>& particles() const { return pool_; }

  // Moves everything on by `dt`: births, motion, deaths. The frame step calls it.
  void Simulate(float dt);

 private:
  int Order() const override { return 1000; }  // its quads face the camera where it ends the frame
  void OnStart() override;
  void OnFrame(float dt) override { Simulate(dt); }
  void OnAfterFrame(float dt) override;
  // The pool is made once, at the start or at the first burst if that comes sooner.
  void MakePool();
  void Spawn();
  void BuildMesh();

  std::vector<Particle> pool_;
  bool pooled_ = false;
  int alive_ = 0;
  float owed_ = 0;  // births carried over to the next frame
  Random random_{0x5eed};
  std::shared_ptr<render::Mesh> mesh_;
  render::MeshRenderer* renderer_ = nullptr;
};

}  // namespace engine
