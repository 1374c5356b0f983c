#pragma once
// A small world to test physics in: a game with a physics world and ways
// to place boxes, balls and capsules, stepped one fixed step per frame.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"

namespace engine::testing {

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : world(game.AddSystem(std::make_unique<PhysicsWorld>())) {}

  // A box collider standing still at `position`.
  BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size, int layer = Layers::kDefault) {
    Object& o = game.Create(name);
    o.transform().SetPosition(position);
    o.SetLayer(layer);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }

  // The ground: a wide slab whose top is at height 0.
  BoxCollider& Floor() {
    auto& floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, Layers::kTerrain);
    floor.object().SetTag("Map");
    return floor;
  }

  RigidBody& BodyWithBox(const std::string& name, Vec3 position, Vec3 size = Vec3(1)) {
    auto& box = Box(name, position, size);
    return box.object().AddComponent<RigidBody>();
  }

  RigidBody& BodyWithSphere(const std::string& name, Vec3 position, float radius) {
    Object& o = game.Create(name);
    o.transform().SetPosition(position);
    o.AddComponent<SphereCollider>().radius = radius;
    return o.AddComponent<RigidBody>();
  }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) game.Frame(Time::kPhysicsStep);
  }

  Game game;
  PhysicsWorld& world;
};

}  // namespace engine::testing
