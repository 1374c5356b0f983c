#include "player/weapons/player_bike.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "player/input/pad.h"

namespace {
constexpr float kFullTurn = 6.2831853f;  // radians
}

void BikePedal::OnStart() { last_ = transform().position(); }

void BikePedal::OnFrame(float) {
  // The crank's centre moves with the frame, whatever the crank's own turn.
  const engine::Vec3 here = transform().position();
  engine::Vec3 moved = here - last_;
  last_ = here;
  moved.y = 0;
  const engine::Object* frame = object().parent();
  const engine::Vec3 ahead = frame ? frame->transform().forward() : engine::kForward;
  // Rolled distance over the wheel's round, in crank degrees; backwards too.
  angle_ += glm::dot(moved, ahead) / (kFullTurn * WheelRadius) * 360 * Gear;
  transform().SetLocalEuler({angle_, 0, 0});
}

void BikeHandle::OnFrame(float dt) {
  const float wanted = std::clamp(Pad::m_InputX, -1.f, 1.f) * MaxTurn;
  turn_ += (wanted - turn_) * std::min(1.f, Follow * dt);
  transform().SetLocalEuler({0, turn_, 0});
}
