#pragma once
// The sixteen weapons' looks, toy-like and bright. Each is built around its
// grip at the origin, pointing along +Z, so the same look serves the hand and
// the ground; the bicycle and the gun have working parts of their own.

#include <memory>

#include "engine/render/mesh.h"

namespace engine {
class Object;
}

namespace content::weapons {

// The mesh of a weapon number (1 to 16); the drink shows its kind's colours.
std::shared_ptr<engine::render::Mesh> WeaponMesh(int no, int drink_kind = 0);

// Adds the moving parts of the bicycle (its cranks with the pedals, the
// handlebar) under `bike`, and returns the two pedals.
struct Pedals {
  engine::Object* left;
  engine::Object* right;
};
Pedals BuildBicycleParts(engine::Object& bike, bool working);

}  // namespace content::weapons
