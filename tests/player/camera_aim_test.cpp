// The aiming aid: its line stops at walls and it turns to the student nearest the aim.

#include "engine/render/line_renderer.h"
#include "player/camera/look_enemy.h"
#include "player_world.h"

class AimingAid : public PlayerWorld {
 protected:
  AimingAid() {
    engine::Object& gun = game.Create("Gun");
    gun.transform().SetPosition(kOrigin);  // aims along +Z, its line one unit up
    gun.AddComponent<engine::render::LineRenderer>();
    aim = &gun.AddComponent<LookEnemy>();
    aim->layerMask = engine::LayerMask::Of(engine::Layers::kTerrain);
    Run(0.05f);
  }
  engine::Object& Student(engine::Vec3 offset) {
    engine::Object& s = game.Create("Student");
    s.SetTag("Enemy");
    s.transform().SetPosition(kOrigin + offset);
    return s;
  }

  LookEnemy* aim = nullptr;
};

TEST_F(AimingAid, PicksTheStudentNearestTheAimShortOfTheWallAndFacesThem) {
  Box("Wall", kOrigin + engine::Vec3(0, 1, 10.1f), {6, 4, 0.2f});
  Student({3, 1, 4});                                 // ahead, far off the line
  engine::Object& near_line = Student({0.5f, 1, 5});  // ahead, close to the line
  Student({0.1f, 1, 12});                             // closer to the line, behind the wall
  Student({0, 1, -3});                                // on the line, behind the aim
  Run(0.05f);                                         // the wall takes its size in the physics world
  aim->LookGirl();
  EXPECT_NEAR(aim->pos2.z, kOrigin.z + 10, 1e-3f) << "the line ends on the wall";
  ASSERT_EQ(aim->TargetObj.get(), &near_line);
  const engine::Vec3 facing = aim->transform().forward();
  EXPECT_NEAR(facing.y, 0, 1e-5f);
  EXPECT_NEAR(facing.x / facing.z, 0.1f, 1e-4f);

  Run(0.05f);
  const auto* line = aim->lineRenderer.get();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->start, aim->pos1);
  EXPECT_EQ(line->end, aim->pos2);
}

TEST_F(AimingAid, WithNobodyAheadTheLineRunsItsFullReachAndTheAimStaysPut) {
  Student({0, 1, -3});
  aim->TargetObj = &Student({0, 1, 2});  // last time's pick does not linger
  aim->TargetObj->transform().SetPosition(kOrigin + engine::Vec3(0, 1, 400));
  aim->LookGirl();
  EXPECT_FALSE(aim->TargetObj);
  EXPECT_NEAR(engine::Distance(aim->pos1, aim->pos2), aim->size, 1e-2f);
  EXPECT_NEAR(aim->transform().forward().z, 1, 1e-6f);
}
