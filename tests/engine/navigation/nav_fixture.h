#pragma once
// A small walled yard for the agents: boxes in, a baked surface out, and a game
// whose frames run the navigation system.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_system.h"
#include "engine/scene/game.h"

namespace engine::test {

inline NavBox Floor(Vec3 centre, Vec2 size) {
  return {centre - Vec3{0, 0.1f, 0}, kIdentity, {size.x / 2, 0.1f, size.y / 2}};
}
inline NavBox Wall(Vec3 from, Vec3 to, float height = 3, float thickness = 0.3f) {
  const Vec3 mid = (from + to) * 0.5f;
  const Vec3 half{std::abs(to.x - from.x) / 2 + thickness / 2, height / 2,
                  std::abs(to.z - from.z) / 2 + thickness / 2};
  return {mid + Vec3{0, height / 2, 0}, kIdentity, half};
}

// A wall along z = `z` from x = `left` to `right`, with doorways `width` wide centred at `doors`.
inline void WallWithDoors(NavBakeInput& input, float z, float left, float right, std::vector<float> doors,
                          float width) {
  float x = left;
  for (float door : doors) {
    input.solids.push_back(Wall({x, 0, z}, {door - width / 2 - 0.15f, 0, z}));
    x = door + width / 2 + 0.15f;
  }
  input.solids.push_back(Wall({x, 0, z}, {right, 0, z}));
}

struct Yard {
  Game game;
  NavigationSystem& navigation = game.AddSystem(std::make_unique<NavigationSystem>());

  void Bake(const NavBakeInput& input) {
    auto bytes = BakeNavMesh(input);
    ASSERT_FALSE(bytes.empty());
    auto mesh = NavMesh::FromBytes(bytes);
    ASSERT_TRUE(mesh);
    navigation.SetMesh(std::move(mesh));
  }

  NavMeshAgent& Agent(Vec3 at, float speed = 2) {
    Object& o = game.Create("Agent");
    o.transform().SetPosition(at);
    auto& agent = o.AddComponent<NavMeshAgent>();
    agent.speed = speed;
    return agent;
  }

  void Run(float seconds, float frame = 1 / 30.f) {
    for (float t = 0; t < seconds; t += frame) game.Frame(frame);
  }
};

}  // namespace engine::test
