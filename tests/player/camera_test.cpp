// The orbit camera, its distance modes and its view past walls.

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "player/camera/orbit_cam_mouse.h"
#include "player/camera/player_vision.h"
#include "player/fadein_shader.h"
#include "player_world.h"

// A player's world with the orbit camera and its distance modes wired up as the player uses them.
// The camera follows a target object parented to the player, so walking moves both. CameraDistance
// measures the real gap in the scene, which can be smaller than the Distance asked of the orbit
// when a wall is in the way.
class Camera : public PlayerWorld {
 protected:
  Camera() {
    target = &game.Create("CameraTarget", &player->object());
    target->transform().SetLocalPosition({0, 1.3f, 0});
    orbit = &camera->AddComponent<OrbitCam>();
    orbit->Target = target;
    orbit->Smoothing = false;
    orbit->MinDistance = 0.3f;
    orbit->IgnoreTriggers = true;
    // This mask names what the camera passes through, not what stops it.
    orbit->CollisionIgnoreLayerMask = engine::LayerMask::Of(engine::Layers::kPeople);
    camera->AddComponent<OrbitCamKeys>().Target = target;
    modes = &camera->AddComponent<CameraMode>();
    modes->TargetObj = target;
    modes->orbitCamera = orbit;
    // The player needs both references, since the photo mode calls below go through the player and
    // not through the camera.
    player->m_OrbitCom = orbit;
    player->m_CameraMode = modes;
    Run(0.1f);
  }
  float CameraDistance() const {
    return engine::Distance(camera->transform().position(), target->transform().position());
  }

  engine::Object* target = nullptr;
  OrbitCam* orbit = nullptr;
  CameraMode* modes = nullptr;
};

TEST_F(Camera, TheMenuCyclesLongMiddleShortAndPhotoReturnsToMiddle) {
  // The fourth step wraps from short back to long. The longest move, 4 units, takes one second, so
  // five seconds are ample.
  for (float expected : {5.f, 2.7f, 1.f, 5.f}) {
    modes->Add();
    Run(5);
    EXPECT_NEAR(CameraDistance(), expected, 1e-3f);
  }
  player->OnShootingMode();
  Run(5);
  EXPECT_NEAR(CameraDistance(), modes->shooting_distance, 1e-3f);
  // Photo mode also raises the target, from 1.3 to 1.5.
  EXPECT_NEAR(target->transform().local_position().y, 1.5f, 1e-4f);
  player->OffShootingMode();
  Run(5);
  // The cycle had stopped at long, so leaving photo mode goes to middle and does not return to the
  // mode it was entered from.
  EXPECT_NEAR(CameraDistance(), 2.7f, 1e-3f);
}

TEST_F(Camera, AModeMovesAtFourUnitsASecond) {
  modes->distance = 2.7f;
  modes->SetCameraMode(CameraMode::kLong);
  Run(0.5f);
  EXPECT_NE(modes->m_Index, 0);
  Run(0.1f);  // 2.3 units take 0.575 s
  EXPECT_EQ(modes->m_Index, 0);
  // At four units a second 0.6 s would cover 2.4 units and reach 5.1, so the move has to stop on
  // the goal.
  EXPECT_FLOAT_EQ(orbit->Distance, 5);
}

TEST_F(Camera, AWallBetweenPullsTheCameraInButPeopleAndTriggersDoNot) {
  orbit->Distance = 6;
  Run(0.1f);
  ASSERT_NEAR(CameraDistance(), 6, 1e-3f);
  // A point on the line of sight, two units from the target towards the camera. All three
  // obstacles are put here, so they differ only in how the camera treats them.
  const engine::Vec3 behind = target->transform().position() - camera->transform().forward() * 2.f;

  engine::Object& someone = game.Create("Someone");
  someone.SetLayer(engine::Layers::kPeople);
  someone.transform().SetPosition(behind);
  someone.AddComponent<engine::SphereCollider>().radius = 0.5f;
  auto& volume = Box("Volume", behind, {4, 4, 0.2f});
  volume.is_trigger = true;
  Run(0.1f);
  EXPECT_NEAR(CameraDistance(), 6, 1e-3f);

  Box("Wall", behind, {4, 4, 0.2f});
  Run(0.1f);
  // Nothing solid between the lens and the target, nor within the near plane.
  const engine::Vec3 lens = camera->transform().position(), aim = target->transform().position();
  const auto solid = engine::LayerMask::Of(engine::Layers::kTerrain);
  EXPECT_LT(CameraDistance(), 2);
  EXPECT_FALSE(world->Raycast(lens, engine::Normalized(aim - lens), engine::Distance(lens, aim), solid,
                              engine::QueryTriggers::Ignore));
  // The ray above looks only from the lens to the target. The sphere also finds a wall beside or
  // behind the lens.
  EXPECT_TRUE(world->OverlapSphere(lens, 0.3f, solid, engine::QueryTriggers::Ignore).empty());
}

TEST_F(Camera, PressedToAWallAndLookedAtFromItsSideTheCameraStaysOutOfWallAndBody) {
  orbit->CameraRadius = 0.2f;  // as in the world: thinner than the player's capsule
  orbit->Distance = 2.7f;
  // It has no mesh to draw; it is there so the test can read the see-through value the camera sets
  // on the body.
  auto& skin = player->anim->object().AddComponent<engine::render::MeshRenderer>(nullptr, nullptr);
  const float face = kOrigin.z + 2;  // the wall's near face
  Box("Wall", {kOrigin.x, 2, face + 0.1f}, {6, 4, 0.2f});
  Stick(0, 1);
  Run(1);
  Stick(0, 0);
  Run(0.1f);
  ASSERT_GT(position().z, face - 0.4f) << "the player stands pressed to the wall";
  orbit->Rotation += 180;  // the camera swings round to the wall's side
  Run(0.2f);
  // The player stands less than 0.4 from the wall, so a camera swung to that side has no room for
  // its 2.7. It has to stop short of the wall, which leaves it inside the body.
  EXPECT_LT(camera->transform().position().z, face);
  EXPECT_EQ(skin.see_through, 1) << "inside the body, the body is not drawn";
  orbit->Rotation -= 180;
  Run(0.2f);
  EXPECT_NEAR(CameraDistance(), 2.7f, 1e-3f);
  EXPECT_EQ(skin.see_through, 0);
}

TEST_F(Camera, TheStickTurnsTheCameraAndTheWalkFollowsIt) {
  Pad::Rotate({1, 0});
  Run(0.9f);
  Pad::RotateEnd();
  Run(0.1f);
  // 0.9 s at full stick gives the 90 degrees. The 0.1 s after letting go must add nothing.
  EXPECT_NEAR(orbit->Rotation, 90, 1.5f);  // 100 degrees a second
  Stick(0, 1);
  Run(0.5f);
  EXPECT_GT(position().x - kOrigin.x, 2);  // forward is now +X
}

TEST_F(Camera, VisionFadesTheWallsButNotTheGroundOverAThirdOfASecond) {
  // Both shapes share a layer and have a renderer but no collider, so vision has to tell them
  // apart by something other than these.
  const auto shape = [this](const char* name, engine::Vec3 size) -> engine::render::MeshRenderer& {
    engine::Object& o = game.Create(name);
    o.SetLayer(engine::Layers::kTerrain);
    engine::render::MeshBuilder b;
    b.Box(size);
    return o.AddComponent<engine::render::MeshRenderer>(b.Build(), nullptr);
  };
  auto& wall = shape("Wall", {4, 3, 0.2f});
  auto& ground = shape("Ground", {20, 0.1f, 20});
  auto& vision = camera->AddComponent<PlayerVision>();
  player->vision = &vision;
  Run(0.05f);
  player->OnVision();
  Run(0.2f);
  // The fade gains about 3 a second: 0.6 after 0.2 s and full after a third of a second, which the
  // next 0.2 s passes.
  EXPECT_NEAR(vision.transparency(), 0.6f, 0.06f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(wall.see_through, PlayerVision::kMostSeeThrough);
  EXPECT_FLOAT_EQ(ground.see_through, 0);
  player->OffVision();
  Run(0.35f);
  EXPECT_FLOAT_EQ(vision.transparency(), 0);
  EXPECT_FLOAT_EQ(wall.see_through, 0);
  EXPECT_FALSE(vision.see_through_on());
}

TEST_F(Camera, TheFadeInTakesASecondAndThenSwitchesItselfOff) {
  auto& fade = camera->AddComponent<FadeinShader>();
  Run(0.5f);
  EXPECT_NEAR(fade.count, 0.5f, 0.03f);
  Run(0.6f);
  // After 1.1 s in all, the count is back at zero rather than resting at one, and the component
  // has disabled itself.
  EXPECT_FLOAT_EQ(fade.count, 0);
  EXPECT_FALSE(fade.enabled());
}

TEST_F(Camera, FollowsAWalkWithoutJudderAtSixtyFrames) {
  // 50 physics steps under 60 frames: unblended, the camera would move 0, 1
  // or 2 steps' worth from one frame to the next.
  Stick(0, 1);
  // Lets the walk and the camera reach a steady pace before measuring.
  Run(0.5f);
  // Started at opposite extremes, so the first frame measured replaces both.
  float least = 1, most = 0;
  engine::Vec3 last = camera->transform().position();
  for (int i = 0; i < 60; ++i) {
    game.Frame(1 / 60.f);
    const engine::Vec3 now = camera->transform().position();
    const float moved = engine::Distance(now, last);
    least = std::min(least, moved), most = std::max(most, moved);
    last = now;
  }
  // 0.1 a frame at 60 frames is 6 units a second. One 0.02 s physics step covers 0.12, so a camera
  // moving in whole steps would show 0 or 0.12 and miss this band.
  EXPECT_NEAR(least, 0.1f, 0.01f);
  EXPECT_NEAR(most, 0.1f, 0.01f);
}

TEST_F(Camera, TheMouseOrbitsOnlyWhileItsButtonIsHeldAndLocksTheCursorMeanwhile) {
  auto& mouse = camera->AddComponent<OrbitCamMouse>();
  orbit->Smoothing = true;  // the pad's own input stays out of it
  const auto press = [this](bool down) {
    input->HandleEvent(engine::input::MouseButtonEvent{engine::input::MouseButton::Right, down});
  };
  const struct {
    bool always, lock, held;
    // Half stick for half a second: 0.5 * 200 * 0.5 = 50.
    float turn;  // degrees in half a second at 200 a second
    bool locked_meanwhile;
  } cases[] = {
      {false, true, false, 0, false},
      {false, true, true, 50, true},
      {false, false, true, 50, false},
      {true, true, false, 50, true},
  };
  // Orbiting needs the button or AlwaysOrbit, and the cursor is locked only while orbiting with
  // the lock option on. The third case turns the camera but leaves the cursor free.
  for (const auto& c : cases) {
    mouse.AlwaysOrbit = c.always;
    mouse.LockCursorOnMouseDown = c.lock;
    press(c.held);
    orbit->Rotation = 0;
    Pad::Rotate({0.5f, 0});
    Run(0.5f);
    EXPECT_NEAR(orbit->Rotation, c.turn, 1.5f) << "always " << c.always << " held " << c.held;
    EXPECT_EQ(input->cursor_locked(), c.locked_meanwhile);
    EXPECT_EQ(input->cursor_visible(), !c.locked_meanwhile);
    Pad::RotateEnd();
    // AlwaysOrbit holds the lock without any button, so it has to be cleared along with the button
    // before the cursor can come back.
    mouse.AlwaysOrbit = false;
    press(false);
    Run(0.1f);
    EXPECT_FALSE(input->cursor_locked()) << "letting go gives the cursor back";
    EXPECT_TRUE(input->cursor_visible());
  }
}
