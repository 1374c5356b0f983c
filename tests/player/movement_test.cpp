// Walking, jumping, crouching and falling, in a small world of boxes.

#include <algorithm>
#include <cmath>

#include "player/looks.h"
#include "player_world.h"

class Movement : public PlayerWorld {
 protected:
  float WalkedIn(float seconds, float x, float y, float fps = 60) {
    Reset();
    Stick(x, y);
    Run(0.2f, fps);
    const engine::Vec3 from = position();
    Run(seconds, fps);
    const engine::Vec3 to = position();
    Stick(0, 0);
    return engine::Distance({from.x, 0, from.z}, {to.x, 0, to.z}) / seconds;
  }
};

TEST_F(Movement, GroundSpeedGrowsWithTheSquareOfTheStick) {
  const struct {
    float x, y, speed;
  } cases[] = {
      {0, 1, 6},           {0, 0.5f, 1.5f}, {0.5f, 0, 1.5f},
      {0, -0.25f, 0.375f}, {1, 1, 6},  // keys on two axes are no faster than full deflection
  };
  for (const auto& c : cases) EXPECT_NEAR(WalkedIn(1, c.x, c.y), c.speed, 0.05f) << c.x << "," << c.y;
}

TEST_F(Movement, TheSameWalkAtTwentyAndAHundredAndFortyFourFrames) {
  const float slow = WalkedIn(2, 0.3f, 1, 20);
  const float fast = WalkedIn(2, 0.3f, 1, 144);
  EXPECT_GT(slow, 5);
  EXPECT_NEAR(slow, fast, 0.05f);
}

TEST_F(Movement, WalksWhereTheCameraLooks) {
  camera->transform().SetRotation(engine::FromEuler(20, 90, 0));  // tilted, looking along +X
  Reset();
  Stick(0, 1);
  Run(1);
  EXPECT_GT(position().x - kOrigin.x, 5);
  EXPECT_NEAR(position().z, kOrigin.z, 0.05f);
  EXPECT_NEAR(player->transform().euler().y, 90, 2);  // turned to face the way
}

TEST_F(Movement, JumpRisesAboutTwoUnitsAndLands) {
  float top = 0;
  Press("A");
  for (int i = 0; i < 120; ++i) {
    game.Frame(1 / 60.f);
    top = std::max(top, position().y);
  }
  EXPECT_NEAR(top, 2.1f, 0.15f);
  EXPECT_NEAR(position().y, 0, 1e-3f);
  EXPECT_TRUE(player->bGround);
}

TEST_F(Movement, NoJumpInTheAirWithoutAPower) {
  Press("A");
  Run(0.2f);
  const float rising = player->m_jump;
  Press("A");
  EXPECT_LT(player->m_jump, rising);  // still decaying, not started afresh
  player->SetInfiniteJump(true);
  Press("A");
  EXPECT_GT(player->m_jump, rising);  // a fresh jump
}

TEST_F(Movement, CrouchSlowsAndShrinksTheCapsule) {
  const struct {
    int costume;
    float speed;
    float height;
    float centre;
  } cases[] = {
      {2, 6 * 0.4f, 0.5f, 0.7f},   // everyone crouches at 0.4 of the speed
      {13, 6 * 1.5f, 0.8f, 1.2f},  // the animal suit scampers, standing taller
  };
  for (const auto& c : cases) {
    SaveData::CostumeNo_Female = c.costume;
    Reset();
    Press("X");
    Run(0.5f);
    ASSERT_TRUE(player->GetAnimState().IsName("Base Layer.crouch"));
    EXPECT_NEAR(WalkedIn(1, 0, 1), c.speed, 0.1f) << c.costume;
    EXPECT_FLOAT_EQ(player->m_col->height, c.height);
    EXPECT_FLOAT_EQ(player->m_col->center.y, c.centre);
    Press("X");
    Run(0.5f);
    EXPECT_FLOAT_EQ(player->m_col->height, 1.4f);  // stood up
  }
}

TEST_F(Movement, AtTopSpeedNeverPassesAThinWallOrACorner) {
  SaveData::MeganeNo_Female = looks::kSpeedGoggles;
  player->AnimDash_Start();
  EXPECT_NEAR(WalkedIn(0.2f, 0, 1), 16, 0.2f);
  Box("Wall", kOrigin + engine::Vec3(0, 1, 3), {6, 2, 0.05f});
  Reset();
  Stick(0, 1);
  Run(1);
  EXPECT_LT(position().z, kOrigin.z + 3 - 0.3f + 0.02f);
  // Into a corner, diagonally, and along it.
  Box("Side", kOrigin + engine::Vec3(2, 1, 0), {0.05f, 2, 8});
  Reset();
  Stick(1, 1);
  Run(1.5f);
  EXPECT_LT(position().z, kOrigin.z + 3);
  EXPECT_LT(position().x, kOrigin.x + 2);
}

TEST_F(Movement, ClimbsStairsAndKerbsWithoutAJump) {
  // Five steps of 0.2 on treads of 0.3, up to a landing at 1.
  for (int i = 0; i < 5; ++i) {
    const float near_edge = 1 + 0.3f * static_cast<float>(i), far_edge = 12,
                rise = 0.2f * static_cast<float>(i + 1);
    Box("Step", kOrigin + engine::Vec3(0, rise / 2, (near_edge + far_edge) / 2),
        {3, rise, far_edge - near_edge});
  }
  Stick(0, 0.7f);
  float drawn = position().y, worst = 0;
  for (int i = 0; i < 180; ++i) {
    game.Frame(1 / 60.f);
    const float now = player->BlendedWorldMatrix(game.time().physics_blend)[3].y;
    worst = std::max(worst, now - drawn);
    drawn = now;
  }
  EXPECT_NEAR(position().y, 1.0f, 0.01f);
  EXPECT_LT(worst, 0.1f);  // the body is drawn easing up each step
}

TEST_F(Movement, TheWaterHoldsASwimmerAtItsSurfaceOverTheBasinsSteps) {
  // A deck at 3 whose edge steps down 0.2 at a time into a pool.
  const engine::Vec3 deck = kOrigin + engine::Vec3(0, 3, 0);
  Box("Deck", kOrigin + engine::Vec3(0, 1.5f, 0), {6, 3, 4});
  for (int k = 1; k <= 10; ++k) {
    const float top = 3 - 0.2f * static_cast<float>(k), near_edge = 2 + 0.35f * static_cast<float>(k - 1);
    Box("Step", kOrigin + engine::Vec3(0, top / 2, near_edge + 0.175f), {6, top, 0.35f});
  }
  engine::Object& water = game.Create("Water");
  water.SetTag("Pool");
  water.transform().SetPosition(kOrigin + engine::Vec3(0, 1.65f, 7));
  auto& volume = water.AddComponent<engine::BoxCollider>();
  volume.is_trigger = true;
  volume.size = {6, 3.3f, 11};
  engine::Object& body = game.Create("Water");
  body.SetTag("Water");
  body.transform().SetPosition(kOrigin + engine::Vec3(0, 1.5f, 7.5f));
  auto& held = body.AddComponent<engine::BoxCollider>();
  held.is_trigger = true;
  held.size = {6, 3, 11};  // its top, the surface, level with the deck
  Reset(deck);
  Stick(0, 0.5f);
  Run(3);
  EXPECT_TRUE(player->bPoolF);
  EXPECT_GT(position().z, kOrigin.z + 4) << "out over the steps";
  EXPECT_NEAR(position().y, deck.y, 0.01f);
  // Fallen in from high up, the swimmer goes under and comes back up.
  Reset(kOrigin + engine::Vec3(0, 8, 9));
  float lowest = position().y;
  for (int i = 0; i < 240; ++i) {
    game.Frame(1 / 60.f);
    lowest = std::min(lowest, position().y);
  }
  EXPECT_LT(lowest, deck.y);
  EXPECT_GT(lowest, 0.5f) << "not down to the bottom";
  EXPECT_NEAR(position().y, deck.y, 0.01f);
}

TEST_F(Movement, FallingOutOfTheWorldReturnsToTheYard) {
  player->SetPosition({500, 0, 500}, engine::kIdentity);
  Run(8);
  EXPECT_GT(position().y, -100);
  EXPECT_NEAR(engine::Distance(position(), TPSPlayer::kFallOutReturn), 0,
              1.5f);  // it then falls again in this world
}

TEST_F(Movement, TheSidePanelSlidesInAndOutInUnderHalfASecond) {
  player->currentint = 1;
  Run(0.45f);
  EXPECT_EQ(player->currentint, 0);
  EXPECT_FLOAT_EQ(player->moveDistance.x, 1.75f * 600);  // from x -1050 to 0
  player->OffGGImage();
  Run(0.45f);
  EXPECT_EQ(player->currentint, 0);
  EXPECT_FLOAT_EQ(player->moveDistance.x, 0);
}
