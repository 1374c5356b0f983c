/*
 * Keeps emitters for rain, snow and leaves near the main camera and gives them the height at which
 * their particles must stop. OnStart builds the emitters and hands each a callback to FloorAt.
 * After each frame the object moves ahead of the camera, Survey refreshes a square grid of heights
 * when needed, and the strengths set the birth rates. FloorAt only reads the grid left by the last
 * Survey, so it costs no ray per particle.
 */
#include "engine/weather/precipitation.h"

#include <cmath>

#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"

namespace engine {

namespace {

constexpr float kSurveyHeight = 60;  // metres above the camera the rays start
// Rays start 60 above the centre, so they reach 140 below it.
constexpr float kSurveyDepth = 200;

// How each kind falls: born in a box above and a little ahead of the camera.
struct Fall {
  const char* name;
  // Must hold full_rate times the longest lifetime, or births run short. Rain needs 1500 × 1.5 =
  // 2250 of its 2400, snow 320 × 6 = 1920 of 2000, and leaves 40 × 8 = 320, exactly what they
  // have.
  int capacity;
  float full_rate;  // births a second at full strength
  Vec2 lifetime;
  float height;  // metres above the camera
  Vec3 box;
  Vec3 velocity, spread;
  Vec2 size;
  Vec4 colour;
  Vec4 second_colour;
  float streak_seconds;
  float sway;
};

// At 13 metres a second, 1.1 to 1.5 seconds cover 14.3 to 19.5 metres, enough to fall from 9
// metres up to well below the camera.
constexpr Fall kRain{.name = "Rain",
                     .capacity = 2400,
                     .full_rate = 1500,
                     .lifetime = {1.1f, 1.5f},
                     .height = 9,
                     .box = {30, 4, 30},
                     .velocity = {0.8f, -13, 0.3f},
                     .spread = {0.3f, 1, 0.3f},
                     .size = {0.02f, 0.03f},
                     .colour = {0.72f, 0.78f, 0.9f, 0.55f},
                     .second_colour = Vec4{-1},
                     .streak_seconds = 0.035f,
                     .sway = 0};
constexpr Fall kSnow{.name = "Snow",
                     .capacity = 2000,
                     .full_rate = 320,
                     .lifetime = {4.5f, 6},
                     .height = 7,
                     .box = {30, 4, 30},
                     .velocity = {0.2f, -1.5f, 0},
                     .spread = {0.3f, 0.3f, 0.3f},
                     .size = {0.08f, 0.13f},
                     .colour = {1, 1, 1, 0.92f},
                     .second_colour = Vec4{-1},
                     .streak_seconds = 0,
                     .sway = 0.6f};
constexpr Fall kLeaves{.name = "Leaves",
                       .capacity = 320,
                       .full_rate = 40,
                       .lifetime = {5, 8},
                       .height = 6,
                       .box = {32, 4, 32},
                       .velocity = {0.9f, -1.1f, 0.4f},
                       .spread = {0.4f, 0.3f, 0.4f},
                       .size = {0.12f, 0.18f},
                       .colour = {0.93f, 0.45f, 0.18f, 1},
                       .second_colour = {0.95f, 0.78f, 0.25f, 1},
                       .streak_seconds = 0,
                       .sway = 1.2f};

}  // namespace

void Precipitation::OnStart() {
  auto make = [&](const Fall& fall) {
    Object& o = game().Create(fall.name, &object());
    o.transform().SetLocalPosition({0, fall.height, 0});
    auto& e = o.AddComponent<ParticleEmitter>();
    e.capacity = fall.capacity;
    e.life_seconds = fall.lifetime;
    e.box_size = fall.box;
    e.velocity = fall.velocity;
    e.velocity_spread = fall.spread;
    e.size = fall.size;
    e.colour = fall.colour;
    e.second_colour = fall.second_colour;
    e.streak_seconds = fall.streak_seconds;
    e.sway = fall.sway;
    // The callback holds this component's address, so the emitter must not call it after the
    // component is gone.
    e.floor = [this](Vec3 p) { return FloorAt(p); };
    return &e;
  };
  rain_ = make(kRain);
  snow_ = make(kSnow);
  leaves_ = make(kLeaves);
  floors_.fill(kNoFloor);
}

void Precipitation::OnAfterFrame(float dt) {
  Vec3 centre = transform().position();
  if (auto* camera = render::RenderSystem::MainCamera(game())) {
    // The height is dropped from the view direction, so looking up or down does not lift or sink
    // the box. Without a camera the object stays where it is.
    const Vec3 forward = camera->transform().forward();
    centre = camera->transform().position() + Normalized(Vec3{forward.x, 0, forward.z}) * 6.f;
  }
  transform().SetPosition(centre);
  Survey(centre, dt);
  // A strength of 0.5 gives 750 drops a second.
  rain_->rate = rain * kRain.full_rate;
  snow_->rate = snow * kSnow.full_rate;
  leaves_->rate = leaves * kLeaves.full_rate;
}

void Precipitation::Survey(Vec3 centre, float dt) {
  // Rounding down keeps cells even across zero: x = -1 falls in cell -1, where a plain cast would
  // put it in cell 0. The cell's y holds the world's z.
  const glm::ivec2 cell{static_cast<int>(std::floor(centre.x / kCellSize)),
                        static_cast<int>(std::floor(centre.z / kCellSize))};
  since_survey_ += dt;
  // A survey costs kCells × kCells rays, so it is skipped while the cell is the same and the last
  // one is recent.
  if (surveyed_ && cell == surveyed_cell_ && since_survey_ < kResurveySeconds) return;
  surveyed_ = true;
  since_survey_ = 0;
  surveyed_cell_ = cell;
  const PhysicsWorld* world = game().Get<PhysicsWorld>();
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      float& floor = floors_[static_cast<size_t>(j) * kCells + static_cast<size_t>(i)];
      // Cleared first, so a ray that misses does not leave the height of another place behind.
      floor = kNoFloor;
      if (!world) continue;
      // One ray through the middle of each cell. With the centre at x = 10 the cell is 3, so the
      // columns run from -3 to 8 and their rays from x = -7.5 to 25.5.
      const Vec3 top{(static_cast<float>(cell.x - kCells / 2 + i) + 0.5f) * kCellSize,
                     centre.y + kSurveyHeight,
                     (static_cast<float>(cell.y - kCells / 2 + j) + 0.5f) * kCellSize};
      if (auto hit = world->Raycast(top, {0, -1, 0}, kSurveyDepth, roofs, QueryTriggers::Ignore))
        floor = hit->point.y;
    }
  }
}

// Undoes Survey's indexing: with surveyed cell 3, x = -7.5 lies in cell -3 and gives -3 - (3 - 6)
// = 0. Every point in a cell shares one height, so roof edges are only as exact as kCellSize.
float Precipitation::FloorAt(Vec3 point) const {
  const int i = static_cast<int>(std::floor(point.x / kCellSize)) - (surveyed_cell_.x - kCells / 2);
  const int j = static_cast<int>(std::floor(point.z / kCellSize)) - (surveyed_cell_.y - kCells / 2);
  // The range test comes before the cast to size_t, which would turn a negative index into a huge
  // one.
  if (!surveyed_ || i < 0 || j < 0 || i >= kCells || j >= kCells) return kNoFloor;
  return floors_[static_cast<size_t>(j) * kCells + static_cast<size_t>(i)];
}

}  // namespace engine
