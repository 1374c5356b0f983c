#include "content/world/town/town.h"

#include <fmt/format.h>

#include "characters/position_mgr.h"
#include "content/world/town/rooms.h"
#include "core/sound/footsteps.h"
#include "engine/scene/game.h"

namespace content::town {

engine::Object& Spot(engine::Game& game, const std::string& name, engine::Vec3 at, float yaw) {
  engine::Object& o = game.Create(name);
  o.SetTag("Spot");
  o.transform().SetPose(at, engine::FromEuler(0, yaw, 0));
  return o;
}

void BuildTown(engine::Game& game, PositionMgr& spots) {
  Footsteps::ForgetPaving();
  BuildStreets(game, spots);
  BuildGrounds(game, spots);
  BuildSchool(game, spots);
  BuildReachSpots(game);
  // Warp points, in the order the phone lists them: the yard, the classrooms
  // upstairs, the roof, the pool, inside the gym, the street and the home.
  const struct {
    const char* name;
    engine::Vec3 at;
    float yaw;
  } warps[] = {
      {"Yard", kReturnPoint, 180},
      {"Classrooms", {-80, StoreyFloor(1), -40}, 90},
      {"Roof", {-62, StoreyFloor(2), -45}, 180},
      {"Pool", {-42, kGround, -77}, 180},
      {"Gym", {-99, kGround, -75}, 180},
      {"Street", {-42, kGround, 46}, 90},
      {"Home", {-115, kGround, 48}, 0},
  };
  for (const auto& w : warps)
    spots.WarpPosObjList.push_back(&Spot(game, fmt::format("Warp_{}", w.name), w.at, w.yaw));
}

}  // namespace content::town
