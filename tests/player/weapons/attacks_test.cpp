// What X does with a weapon in hand: the clip each number plays, and the work
// of its key frames.

#include "player/animation/aoi_animation_event.h"
#include "player/body/big_mode.h"
#include "weapon_world.h"

using namespace weapons;

class Attacks : public WeaponWorld {
 protected:
  // Returned as std::string, so that a comparison with a row's const char* compares the text and
  // not the pointers.
  std::string State() const { return player->anim->GetCurrentState(0).name; }
};

TEST_F(Attacks, EachWeaponNumberPlaysItsOwnAttack) {
  // The bag and the big box have no attack of their own: X must leave the body in idle.
  const struct {
    int no;
    const char* state;
  } rows[] = {{kBambooSword, "swing"},       {kShovel, "dig"},
              {kWizardHat, "magic"},         {kSoccerBall, "kick_ball"},
              {kBasketball, "basket_shot"},  {kVolleyball, "volley_serve"},
              {kBicycle, "pedal_dash"},      {kGun, "fire"},
              {kBoxingGloves, "punch_kick"}, {kDrink, "drink"},
              {kSchoolBag, "idle"},          {kBigBox, "idle"}};
  for (const auto& row : rows) {
    player->SetWepon(row.no);
    Run(0.5f);
    Press("X");
    Run(0.25f);
    EXPECT_EQ(State(), row.state) << row.no;
    player->SetWepon(kEmpty);
    // Together with the 2 seconds that follow, this starts the next row without a leftover press
    // or a clip still playing.
    player->anim->ResetTrigger("SlashTrigger");
    Run(2);
  }
}

TEST_F(Attacks, XWithTheBagLeavesNoAttackForTheNextWeapon) {
  Take(kSchoolBag);
  // The bag has no clip to use the press up. If the request stayed set, the bat would swing as
  // soon as it came into the hand.
  Press("X");
  Run(0.3f);
  player->RelaseWepon(engine::Vec3(0));
  Take(kBat);
  Run(0.3f);
  EXPECT_EQ(State(), "idle");
  EXPECT_FALSE(player->AttackFlag);
}

TEST_F(Attacks, TheHitVolumeAndAttackFlagAreOnOnlyBetweenTheSwingsKeyFrames) {
  Take(kBambooSword);
  auto* volume = Held()->GetComponentInChildren<PlayerAttack>();
  auto* box = volume->object().GetComponent<engine::BoxCollider>();
  EXPECT_FALSE(box->enabled()) << "a held weapon's volume starts off";
  Press("X");
  // Counting the changes of the flag, and not the frames it stays on, keeps the test free of the
  // clip's exact key frame times. The flag starts off, so two changes mean one on and one off
  // within the 90 frames, which are 1.5 seconds.
  int switches = 0;
  bool was = false;
  for (int frame = 0; frame < 90; ++frame) {
    Run(1 / 60.f);
    EXPECT_EQ(box->enabled(), player->AttackFlag) << frame;
    if (player->AttackFlag != was) ++switches, was = player->AttackFlag;
  }
  EXPECT_EQ(switches, 2) << "on once, off once";
  // The animator holds its own copy of the flag, which has to be cleared as well.
  EXPECT_FALSE(player->anim->GetBool("bAttackFlag"));
}

TEST_F(Attacks, ABallLeavesTheHandOneStepAfterItsKeyFrameAtItsOwnSpeed) {
  // The speeds are in the player's own frame: a basketball thrown while facing +Z leaves with (0,
  // 7.5, 3).
  const struct {
    int no;
    float forward, up;
  } rows[] = {{kVolleyball, 12, 1}, {kBasketball, 3, 7.5f}, {kSoccerBall, 16, 7}};
  for (const auto& row : rows) {
    // Removes the ball of the row before, so that the count below is about this throw alone.
    for (ItemWepon* item : Dropped()) game.Destroy(item->object());
    Take(row.no);
    Press("X");
    ASSERT_TRUE(Dropped().empty());
    // Stops at the first frame with a dropped ball, and gives up after 120 frames, or 2 seconds.
    // The dropped markers have no gravity, so the launch speed can still be read.
    for (int frame = 0; frame < 120 && Dropped().empty(); ++frame) Run(1 / 60.f);
    ASSERT_EQ(Dropped().size(), 1u) << row.no;
    EXPECT_EQ(player->WeponNo, kEmpty);
    EXPECT_EQ(player->WeponThrowNo, 0);
    const engine::Vec3 expected =
        row.forward * player->transform().forward() + row.up * player->transform().up();
    const auto* body = Dropped()[0]->object().GetComponent<engine::RigidBody>();
    EXPECT_NEAR(engine::Distance(body->velocity(), expected), 0, 0.05f) << row.no;
    Run(2);
  }
  // A throw asked for with empty hands only clears the request.
  for (ItemWepon* item : Dropped()) game.Destroy(item->object());
  Run(0.02f);
  // The hand is empty since the last throw, so one frame has to drop the request without making an
  // object.
  player->SetWeponThrow(2);
  Run(1 / 60.f);
  EXPECT_EQ(player->WeponThrowNo, 0);
  EXPECT_TRUE(Dropped().empty());
}

TEST_F(Attacks, TheGrowingDrinkTogglesBigModeWithTheCameraAndOtherDrinksDoNothing) {
  auto& big = player->object().AddComponent<BigMode>();
  player->DrinkNo = 1;
  // Calls the handler directly, with no clip played, so DrinkNo alone decides what happens. The
  // second call with kGrowingDrink undoes the first.
  player->AnimDrink_Start();
  EXPECT_FALSE(player->m_bBigMode);
  player->DrinkNo = kGrowingDrink;
  player->AnimDrink_Start();
  EXPECT_TRUE(player->m_bBigMode);
  EXPECT_EQ(modes->m_Index, CameraMode::kLong);
  EXPECT_EQ(big.m_Index, 2) << "growing";
  player->AnimDrink_Start();
  EXPECT_FALSE(player->m_bBigMode);
  EXPECT_EQ(modes->m_Index, CameraMode::kMiddle);
  EXPECT_EQ(big.m_Index, 1) << "shrinking";
}

TEST(LimbBlow, TheKarateHeadbandOrBigModeHitFiveTimesAsHard) {
  // The row with both the headband and big mode still expects 5: the two causes do not multiply to
  // 25.
  const struct {
    int megane;
    bool big;
    float power;
  } rows[] = {{0, false, 1}, {3, false, 5}, {3, true, 5}, {0, true, 5}, {1, false, 1}};
  for (const auto& row : rows) EXPECT_EQ(TPSPlayer::LimbBlowPower(row.megane, row.big), row.power);
}

TEST_F(Attacks, TheShovelDigsOneStepAheadOfThePlayer) {
  // A template that carries nothing but the tag is enough to find the spot where the shovel
  // struck.
  player->ShovelCollision = {"Dig", engine::Vec3{0}, engine::kIdentity,
                             [](engine::Object& o) { o.SetTag("ShovelCollision"); }};
  player->AnimShovel();
  engine::Object* dig = game.FindWithTag("ShovelCollision");
  ASSERT_TRUE(dig);
  const engine::Vec3 ahead = position() + player->transform().forward();
  EXPECT_LT(engine::Distance(dig->transform().position(), ahead), 1e-4f);
}

TEST_F(Attacks, TheGunsAimLineStopsAtAWallAndShrinksToTheMuzzleInAVehicle) {
  // The wall is 0.2 thick and centred 8 ahead, so its near face, where the line must end, is 7.9
  // from the origin.
  Box("Wall", kOrigin + engine::Vec3(0, 1, 8), {6, 4, 0.2f});
  Take(kGun);
  // The hands hang as they are, so the muzzle looks the way the body does.
  player->ik->SetEnabled(false);
  Run(0.2f);
  auto* gun = Held()->GetComponent<PlayerGun>();
  auto* line = gun->lineRenderer.get();
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->enabled()) << "shown a moment after the gun comes out";
  EXPECT_NEAR(gun->pos2.z, kOrigin.z + 7.9f, 0.05f);
  EXPECT_EQ(line->end, gun->pos2);

  // A bare object will do as the vehicle: having a parent is what makes the gun shorten its line
  // here.
  engine::Object& car = game.Create("Car");
  car.transform().SetPosition(position());
  player->object().SetParent(&car);
  Run(0.05f);
  EXPECT_NEAR(engine::Distance(line->start, line->end), PlayerGun::kSeatedAimLength, 1e-4f);
}
