// The hands and feet posed on the weapon in hand through the full-body IK.

#include "weapon_world.h"

using namespace weapons;

class HandPose : public WeaponWorld {
 protected:
  engine::FullBodyIK& ik() { return *player->ik; }
};

TEST_F(HandPose, TheGunTakesBothHandsWhereEachGenderHoldsItAndTheGunView) {
  const struct {
    int gender;
    engine::Vec3 right, left;
  } rows[] = {{0, {0.22f, 4.67f, 0}, {-0.139f, 4.41f, 0.058f}},
              {1, {0.5f, 5.61f, 0}, {0.09f, 5.09f, -0.27f}}};
  for (const auto& row : rows) {
    // The gender is read when the gun is taken, so writing the saved number is enough and the body
    // is not rebuilt between the rows.
    SaveData::GenderNo = row.gender;
    Take(kGun);
    EXPECT_EQ(player->RightHand_IK->transform().local_position(), row.right) << row.gender;
    EXPECT_EQ(player->LeftHand_IK->transform().local_position(), row.left) << row.gender;
    EXPECT_EQ(ik().right_hand().target.get(), player->RightHand_IK.get());
    EXPECT_FLOAT_EQ(ik().right_hand().position_weight, 1);
    EXPECT_FLOAT_EQ(ik().left_hand().rotation_weight, 0.8f);
    EXPECT_EQ(modes->m_Index, CameraMode::kGun);
    EXPECT_TRUE(orbit->FollowBehind);
    player->RelaseWepon(engine::Vec3(0));
    // Letting go must free both hands in position and in rotation; the sum of the two weights
    // checks both at once.
    for (auto e : {engine::Effector::LeftHand, engine::Effector::RightHand})
      EXPECT_EQ(ik().effector(e).position_weight + ik().effector(e).rotation_weight, 0);
  }
}

TEST_F(HandPose, OnTheBicycleTheFeetAndOnlyTheFeetFollowItsPedals) {
  Take(kBicycle);
  const auto* bike = Held()->GetComponent<PlayerBike>();
  EXPECT_EQ(ik().left_foot().target.get(), bike->PedalL.get());
  EXPECT_EQ(ik().right_foot().target.get(), bike->PedalR.get());
  // Full position weight with no rotation weight puts the foot on the pedal but leaves its angle
  // to the animation.
  EXPECT_FLOAT_EQ(ik().left_foot().position_weight, 1);
  EXPECT_FLOAT_EQ(ik().left_foot().rotation_weight, 0);
  EXPECT_FLOAT_EQ(ik().right_hand().position_weight, 0);

  // The IK really carries the foot there.
  bike->PedalL->transform().SetLocalPosition({-0.1f, 0.4f, 0.2f});
  // The effector's target is the pedal object itself, so moving the pedal has to carry the foot
  // along without taking the bicycle again.
  Run(0.1f);
  const engine::Vec3 foot = player->anim->BonePosition(engine::Bone::FootL);
  EXPECT_LT(engine::Distance(foot, bike->PedalL->transform().position()), 0.02f);
}

TEST_F(HandPose, TheBigBoxTakesBothHandsFullyAndAnythingElseLeavesThemFree) {
  Take(kBigBox);
  EXPECT_FLOAT_EQ(ik().right_hand().rotation_weight, 1);
  EXPECT_FLOAT_EQ(ik().left_hand().position_weight, 1);
  EXPECT_EQ(player->RightHand_IK->transform().local_position(), engine::Vec3(0.3f, 4.5f, 0));
  player->RelaseWepon(engine::Vec3(0));
  // Taken straight after the box, so that any weight the box left behind would show up in the loop
  // below.
  Take(kBat);
  for (auto e : {engine::Effector::LeftHand, engine::Effector::RightHand, engine::Effector::LeftFoot,
                 engine::Effector::RightFoot})
    EXPECT_EQ(ik().effector(e).position_weight, 0);
}

TEST_F(HandPose, AWeaponTakenWhileABodyIsHeldLeavesBothHandsOnTheBody) {
  engine::Object& crate = game.Create("Crate");
  crate.SetTag("Pushable");
  crate.transform().SetPosition(kOrigin + engine::Vec3(0, 0.3f, 0.8f));
  crate.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
  crate.AddComponent<engine::RigidBody>().mass = 1;
  Reset();
  Press("B");
  Run(1);
  // Without a held body the rest would prove nothing, so the test stops here if the grab failed.
  ASSERT_TRUE(player->IsPush());
  // With free hands the bat sets every effector to zero, as the test above shows. Here that must
  // not happen, or the hands would slip off the crate while it is still being pushed.
  Take(kBat);
  for (auto e : {engine::Effector::LeftHand, engine::Effector::RightHand})
    EXPECT_FLOAT_EQ(ik().effector(e).position_weight, 1);
  EXPECT_EQ(ik().right_hand().target.get(), player->RightHand_IK.get());
  // This is still the target's place for the held crate, not one set by a weapon.
  EXPECT_EQ(player->RightHand_IK->transform().local_position(), engine::Vec3(0.5f, 0, 0));
}
