#include "content/world/school_front.h"

#include "content/props.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/game.h"

namespace content {

namespace {

using engine::Vec3;
using engine::Vec4;
using engine::render::At;
using engine::render::MeshBuilder;

constexpr Vec4 kGrass{0.56f, 0.78f, 0.45f, 1};
constexpr Vec4 kPaving{0.91f, 0.86f, 0.78f, 1};
constexpr Vec4 kWall{0.96f, 0.93f, 0.86f, 1};
constexpr Vec4 kRoof{0.78f, 0.38f, 0.35f, 1};
constexpr Vec4 kWindow{0.52f, 0.70f, 0.90f, 1};
constexpr Vec4 kFrame{0.36f, 0.42f, 0.58f, 1};
constexpr Vec4 kTrunk{0.55f, 0.40f, 0.30f, 1};
constexpr Vec4 kBlossom{1.0f, 0.78f, 0.86f, 1};
constexpr Vec4 kStone{0.80f, 0.80f, 0.84f, 1};
constexpr Vec4 kWater{0.50f, 0.74f, 0.95f, 1};

// Front of the main building: two storeys with rows of windows, a door and a clock tower.
void MainBuilding(engine::Game& game) {
  MeshBuilder b;
  const Vec3 centre{-60, 0, -46};
  b.Colour(kWall).Box({84, 8, 16}, At(centre + Vec3{0, 4, 0}));
  b.Colour(kRoof).Box({86, 0.6f, 17}, At(centre + Vec3{0, 8.3f, 0}));
  for (int storey = 0; storey < 2; ++storey)
    for (int i = 0; i < 14; ++i) {
      const float x = centre.x - 39 + static_cast<float>(i) * 6;
      if (i == 7 && storey == 0) continue;  // the door
      const float y = 1.9f + static_cast<float>(storey) * 3.6f;
      b.Colour(kFrame).Box({3.0f, 2.0f, 0.2f}, At({x, y, centre.z + 8.05f}));
      b.Colour(kWindow).Box({2.6f, 1.6f, 0.25f}, At({x, y, centre.z + 8.1f}));
    }
  b.Colour(kFrame).Box({4, 3.2f, 0.3f}, At({centre.x + 3, 1.6f, centre.z + 8.1f}));
  b.Colour(kWall).Box({7, 6, 7}, At(centre + Vec3{3, 11, 0}));
  b.Colour(kRoof).Cylinder(5.5f, 0, 3, 4, At(centre + Vec3{3, 15.5f, 0}, {0, 45, 0}));
  b.Colour(kStone).Cylinder(1.6f, 1.6f, 0.3f, 24, At(centre + Vec3{3, 11.5f, 3.6f}, {90, 0, 0}));
  engine::Object& o = MakeShape(game, "MainBuilding", b.Build(), {0, kGroundHeight, 0}, {}, 17);
  auto& wall = o.AddComponent<engine::BoxCollider>();
  wall.center = centre + Vec3{0, 4, 0};
  wall.size = {84, 8, 16};
}

void CherryTree(MeshBuilder& b, Vec3 at) {
  b.Colour(kTrunk).Cylinder(0.25f, 0.18f, 2.4f, 8, At(at + Vec3{0, 1.2f, 0}));
  b.Colour(kBlossom).Sphere(1.6f, 6, 10, At(at + Vec3{0, 3.2f, 0}));
  b.Colour(kBlossom).Sphere(1.1f, 5, 8, At(at + Vec3{0.9f, 2.7f, 0.4f}));
}

}  // namespace

void BuildSchoolFront(engine::Game& game) {
  MeshBuilder ground;
  ground.Colour(kGrass).Plane({400, 400}, 8, 8);
  ground.Colour(kPaving).Box({16, 0.04f, 40}, At({-50, 0.02f, -18}));
  engine::Object& g = MakeShape(game, "Ground", ground.Build(), {0, kGroundHeight, 0}, {}, 17);
  auto& floor = g.AddComponent<engine::BoxCollider>();
  floor.center = {0, -0.5f, 0};
  floor.size = {400, 1, 400};

  MainBuilding(game);

  MeshBuilder trees;
  for (float z : {-30.0f, -22.0f, -14.0f, -6.0f}) {
    CherryTree(trees, {-72, 0, z});
    CherryTree(trees, {-36, 0, z});
  }
  MakeShape(game, "CherryTrees", trees.Build(), {0, kGroundHeight, 0}, {}, 23);

  MeshBuilder fountain;
  fountain.Colour(kStone).Cylinder(3, 3, 0.7f, 24, At({0, 0.35f, 0}));
  fountain.Colour(kWater).Cylinder(2.7f, 2.7f, 0.72f, 24, At({0, 0.37f, 0}));
  fountain.Colour(kStone).Cylinder(0.4f, 0.3f, 1.8f, 10, At({0, 0.9f, 0}));
  fountain.Colour(kWater).Sphere(0.6f, 5, 10, At({0, 1.9f, 0}));
  MakeShape(game, "Fountain", fountain.Build(), {-50, kGroundHeight, -26}, {}, 23);
}

}  // namespace content
