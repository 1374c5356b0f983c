// Taking a weapon into the hand, showing it at its anchor, and dropping it.

#include "weapon_world.h"

using namespace weapons;

class Taking : public WeaponWorld {};

TEST_F(Taking, TheButtonOffersEachNumberInTurnAndWhileHoldingDropsTheWeaponGentlyBehind) {
  std::vector<int> offered;
  // There are 16 numbers to offer, so the 17th press shows that the offer starts again from 1.
  for (int press = 0; press < 17; ++press) {
    player->OnButtonWepon();
    ASSERT_TRUE(player->anim->GetBool("bPickUp"));
    offered.push_back(player->pickpont->GetPickUpNo());
    // Hands the offered number over at once instead of waiting for the pick-up clip to reach its
    // end.
    Take(player->pickpont->GetPickUpNo());
    ASSERT_EQ(player->WeponNo, offered.back());
    player->OnButtonWepon();  // holding: lets go of it
    ASSERT_EQ(player->WeponNo, kEmpty);
    Run(0.02f);
  }
  std::vector<int> expected;
  for (int no = 1; no <= 16; ++no) expected.push_back(no);
  expected.push_back(1);
  EXPECT_EQ(offered, expected);

  // Each let-go left a free object behind the player, drifting back slowly.
  ASSERT_EQ(Dropped().size(), 17u);
  const auto* body = Dropped().back()->object().GetComponent<engine::RigidBody>();
  const engine::Vec3 back = -0.5f * player->transform().forward();
  // The marker has no gravity, so the gentle push of 0.5 backwards is still its whole velocity.
  EXPECT_NEAR(engine::Distance(body->velocity(), back), 0, 1e-3f);
  EXPECT_FALSE(player->anim->GetBool("bPickUp"));
}

TEST_F(Taking, TheNumberInHandIsKeptEverywhereAndItsModelHangsAtItsAnchor) {
  const struct {
    int no;
    const char* anchor;  // "" for the body's root
  } rows[] = {
      {kBambooSword, "RightHand"}, {kWizardHat, "Head"},      {kSoccerBall, ""}, {kBicycle, ""},
      {kGun, "RightHand"},         {kSchoolBag, "ShoulderL"}, {kBigBox, ""},     {kDrink, "RightHand"}};
  for (const auto& row : rows) {
    Take(row.no);
    EXPECT_EQ(player->WeponNo, row.no);
    // The number is held in three places, the player, the save data and the animator, and they
    // have to agree after each take.
    EXPECT_EQ(SaveData::WeponNo, row.no);
    EXPECT_EQ(player->anim->GetInteger("WeponNo"), row.no);
    engine::Object* held = Held();
    ASSERT_TRUE(held) << row.no;
    engine::Object& body = player->anim->object();
    // An empty name has a zero first character, which selects the body's root instead of a search
    // by name.
    engine::Object* anchor = *row.anchor ? body.FindDeep(row.anchor, true) : &body;
    EXPECT_EQ(held->parent(), anchor) << row.no;
    EXPECT_EQ(held->transform().local_position(), kHeldAt) << row.no;
    player->RelaseWepon(engine::Vec3(0));
    // Checked before another frame runs: the holder must drop its pointer at once and not wait for
    // the model to be destroyed.
    EXPECT_FALSE(Held()) << "the holder lets go of its model";
    Run(0.02f);
  }
}

// Taking the gun changes the camera's mode and makes it follow behind, and taking the bicycle
// switches off both foot objects. Neither may outlast the weapon.
TEST_F(Taking, DroppingTheGunOrTheBicycleUndoesWhatTakingItChanged) {
  Take(kGun);
  EXPECT_TRUE(orbit->FollowBehind);
  player->RelaseWepon(engine::Vec3(0));
  EXPECT_EQ(modes->m_Index, CameraMode::kMiddle);
  EXPECT_FALSE(orbit->FollowBehind);

  Take(kBicycle);
  EXPECT_FALSE(player->rightFootObj->active_self());
  EXPECT_FALSE(player->leftFootObj->active_self());
  player->RelaseWepon(engine::Vec3(0));
  EXPECT_TRUE(player->rightFootObj->active_self());
  EXPECT_TRUE(player->leftFootObj->active_self());
}

TEST_F(Taking, TakingTheGunTheCameraEasesRoundBehindTheStickWaitingAndThenFollows) {
  orbit->Smoothing = false;                                      // as the game's camera has it
  player->transform().SetRotation(engine::FromEuler(0, 90, 0));  // facing +X, the back to the world's left
  // The bat goes first as the counter-case: the same call must leave the camera alone.
  player->pickpont->SetPickUpNo(kBat);
  player->AnimPickUp_Start();
  EXPECT_FALSE(orbit->Smoothing) << "only the gun turns the camera";
  player->pickpont->SetPickUpNo(kGun);
  player->AnimPickUp_Start();
  EXPECT_TRUE(orbit->Smoothing);
  // The target angle is the player's own yaw of 90, which puts the camera behind the back.
  EXPECT_NEAR(orbit->Rotation, 90, 0.5f);
  player->AnimPickUp_End();
  EXPECT_EQ(player->WeponNo, kGun);
  // The end of the pick-up stops the easing and leaves the camera to FollowBehind, so the two do
  // not overlap.
  EXPECT_FALSE(orbit->Smoothing);
  EXPECT_TRUE(orbit->FollowBehind);
}

TEST_F(Taking, ALookChangeDropsTheWeaponFromTheOldBodyButAGoneBodyOnlyEmptiesTheHand) {
  Take(kBat);
  Rebuild();  // the old body and its bat stand until the frame ends
  EXPECT_EQ(player->WeponNo, kEmpty);
  ASSERT_EQ(Dropped().size(), 1u);
  EXPECT_EQ(Dropped()[0]->GetNo(), kBat);
  const auto* body = Dropped()[0]->object().GetComponent<engine::RigidBody>();
  // A look change pushes the weapon back at 1, twice the speed of a drop by the button.
  EXPECT_NEAR(engine::Distance(body->velocity(), -player->transform().forward()), 0, 1e-3f);

  Take(kRacket);
  // Destroys the body directly, without a look change, so there is no held model left to drop
  // from.
  game.Destroy(player->anim->object());
  Run(0.02f);  // the body went in an earlier frame, its racket with it
  player->RelaseWepon(engine::Vec3(0));
  EXPECT_EQ(player->WeponNo, kEmpty);
  // The saved number survives, so a later scene start can still give the racket back, as the next
  // test does with a bat.
  EXPECT_EQ(SaveData::WeponNo, kRacket) << "only the hand is emptied";
  // The one object is still the bat from the look change; the racket adds none.
  EXPECT_EQ(Dropped().size(), 1u);
}

TEST_F(Taking, TheSavedWeaponComesBackThroughThePickUpNeverBeforeItsEnd) {
  SaveData::WeponNo = kBat;
  game.LoadSceneNow("test");  // the next scene start, with the weapon kept
  VariableMgr::PlayerScript = player;
  bool early = false, picked = false;
  // Ends on the first frame with a weapon in hand, or after 120 frames if none comes.
  for (int frame = 0; frame < 120 && player->WeponNo == kEmpty; ++frame) {
    Run(1 / 60.f);
    picked = picked || player->GetAnimState().IsName("pickup");
    // Looks at the state first: a weapon that arrives in the very frame where the pick-up is first
    // seen does not count as early.
    early = early || (player->WeponNo != kEmpty && !picked);
  }
  EXPECT_TRUE(picked) << "the pick-up plays";
  EXPECT_FALSE(early);
  EXPECT_EQ(player->WeponNo, kBat);
  EXPECT_TRUE(Held());
}

TEST_F(Taking, PhotoModeTossesTheWeaponUpBehind) {
  Take(kFryingPan);
  player->OnShootingMode();
  EXPECT_EQ(player->WeponNo, kEmpty);
  ASSERT_EQ(Dropped().size(), 1u);
  const auto* body = Dropped()[0]->object().GetComponent<engine::RigidBody>();
  // One up and one back: facing +Z, the pan leaves with (0, 1, -1).
  const engine::Vec3 expected = player->transform().up() - player->transform().forward();
  EXPECT_NEAR(engine::Distance(body->velocity(), expected), 0, 1e-3f);
}
