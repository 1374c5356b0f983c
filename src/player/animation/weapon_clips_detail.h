#pragma once
// The clips of the weapons, one builder each; shared by the two files that
// write them and the table that picks them.

#include "engine/animation/clip.h"

namespace weapon_clips {

// Arms at rest beside the body, as the standing clip holds them, so that a
// clip begins and ends where the blend takes it from.
engine::Clip& RestArms(engine::Clip& c, float t);
// Both legs straight under the hips at their rest height; `feet` levels the
// feet too.
engine::Clip& RestLegs(engine::Clip& c, float t, bool feet);
// The right leg alone straight, for the clips that step or kick with it.
engine::Clip& RestRightLeg(engine::Clip& c, float t);

// Taking things and riding: the pick-up, the tools' swing and dig, the magic,
// the bicycle.
engine::Clip PickUp();
engine::Clip Swing();
engine::Clip Dig();
engine::Clip Magic();
engine::Clip Ride();
engine::Clip PedalDash();

// Sports and fights: the three balls, the gun, the gloves and the drink.
engine::Clip KickBall();
engine::Clip BasketShot();
engine::Clip VolleyServe();
engine::Clip Fire();
engine::Clip PunchKick();
engine::Clip Drink();

}  // namespace weapon_clips
