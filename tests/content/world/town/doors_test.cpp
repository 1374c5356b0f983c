// The town's swinging doors as they are built: whoever comes through, from
// either side and whichever way the doorway faces, pushes the leaves away
// from themselves rather than having them swing into their face.

#include <gtest/gtest.h>

#include <memory>

#include "content/world/town/pieces.h"
#include "content/world/town/site.h"
#include "core/doors/door_movers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"

namespace {

using engine::Vec3;

TEST(TownDoors, SwingingLeavesOpenAwayFromWhoeverComesThrough) {
  for (const bool twin : {false, true})
    for (const float yaw : {0.f, 90.f, 180.f})
      for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(testing::Message()
                     << (twin ? "double" : "single") << " door, yaw " << yaw << ", side " << side);
        engine::Game game;
        game.AddSystem(std::make_unique<engine::PhysicsWorld>());
        game.AddSystem(std::make_unique<engine::render::RenderSystem>(nullptr));
        const Vec3 at{0, 0, 0};
        {
          content::town::Site site(game, "Hall");
          (twin ? content::town::DoubleSwingDoor : content::town::SwingDoor)(site, at, yaw, 2);
        }
        // The visitor stands in the doorway's trigger on one side; the camera behind it sees the door.
        const Vec3 through = engine::FromEuler(0, yaw, 0) * Vec3{0, 0, 1};
        const Vec3 from = at + through * (side * 1.2f);
        engine::Object& eye = game.Create("Eye");
        eye.SetTag(engine::render::kMainCameraTag);
        eye.AddComponent<engine::render::Camera>();
        eye.transform().SetPosition(from + through * (side * 4) + Vec3{0, 1.5f, 0});
        eye.transform().LookAt(at + Vec3{0, 1, 0});
        game.Frame(1 / 60.f);
        engine::Object& visitor = game.Create("Visitor");
        visitor.SetTag("Enemy");
        visitor.transform().SetPosition({50, 1, 50});
        visitor.AddComponent<engine::BoxCollider>().size = {0.6f, 1.6f, 0.6f};
        game.Frame(1 / 60.f);
        visitor.transform().SetPosition(from + Vec3{0, 1, 0});
        for (int i = 0; i < 60; ++i) game.Frame(1 / 60.f);

        const auto leaves = game.FindObjectsOfType<DoorRot>();
        ASSERT_EQ(leaves.size(), twin ? 2u : 1u);
        for (const DoorRot* leaf : leaves) {
          EXPECT_EQ(leaf->count, 1) << "open, mode " << static_cast<int>(leaf->MoveMode);
          // A leaf is drawn from its hinge along its own +X: that is where its free edge is.
          const Vec3 edge = leaf->transform().position() + leaf->transform().rotation() * Vec3{1, 0, 0};
          EXPECT_LT(glm::dot(edge - at, through) * side, -0.5f) << "swung to the visitor's far side";
        }
      }
}

}  // namespace
