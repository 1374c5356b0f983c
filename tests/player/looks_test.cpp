// The player's look changes from the menu and the changing spots.

#include <functional>

#include "player/animation/aoi_animation_event.h"
#include "player_world.h"

namespace {

// Steps the saved look numbers through the player's change methods and checks both the numbers and
// the swap of the body. The constructor replaces PlayerWorld's stock of one body per gender with
// 19 and 9, the counts at which the costume rows wrap, so each costume number reached has a
// template. The SaveData numbers are static and outlive a test, so the destructor sets them back
// to zero.
class Looks : public PlayerWorld {
 protected:
  Looks() {
    PlayerModel::SetStock(std::vector<engine::Template>(19, PlainBody()),
                          std::vector<engine::Template>(9, PlainBody()));
  }
  ~Looks() override {
    SaveData::GenderNo = 0;
    for (int* number : {&SaveData::CostumeNo_Female, &SaveData::CostumeNo_Male, &SaveData::HairNo_Female,
                        &SaveData::HairNo_Male, &SaveData::HairColorNo_Female, &SaveData::HairColorNo_Male,
                        &SaveData::FaceNo_Female, &SaveData::FaceNo_Male})
      *number = 0;
  }
};

TEST_F(Looks, EachChangeStepsItsNumberAndWrapsAtTheGendersWardrobe) {
  const struct {
    const char* change;
    int gender;
    int* number;
    int count;
    void (TPSPlayer::*step)();
  } cases[] = {
      {"costume", 0, &SaveData::CostumeNo_Female, 19, &TPSPlayer::ChangeDress},
      {"costume", 1, &SaveData::CostumeNo_Male, 9, &TPSPlayer::ChangeDress},
      {"hair", 0, &SaveData::HairNo_Female, 32, &TPSPlayer::ChangeHair},
      {"hair", 1, &SaveData::HairNo_Male, 7, &TPSPlayer::ChangeHair},
      {"colour", 0, &SaveData::HairColorNo_Female, 15, &TPSPlayer::ChangeHairColor},
      {"colour", 1, &SaveData::HairColorNo_Male, 15, &TPSPlayer::ChangeHairColor},
      {"face", 0, &SaveData::FaceNo_Female, 14, &TPSPlayer::ChangeFace},
      {"face", 1, &SaveData::FaceNo_Male, 14, &TPSPlayer::ChangeFace},
  };
  for (const auto& c : cases) {
    // Starting at count - 2 shows both outcomes in two steps: with 19 costumes, 17 becomes 18 and
    // then wraps to 0.
    SaveData::GenderNo = c.gender;
    *c.number = c.count - 2;
    std::invoke(c.step, player);  // not ->*: the compiler's sanitizer misreads it
    EXPECT_EQ(*c.number, c.count - 1) << c.change << " of gender " << c.gender;
    std::invoke(c.step, player);  // not ->*: the compiler's sanitizer misreads it
    EXPECT_EQ(*c.number, 0) << c.change << " of gender " << c.gender;
    Run(0.05f);
  }
}

TEST_F(Looks, ANewCostumeIsANewBodyThatTheControllerDrivesAtOnce) {
  player->bCameraFlag = true;
  // A Ref reads as empty once its object is destroyed, which the last check relies on.
  engine::Ref<engine::Object> old_body = &player->anim->object();
  player->ChangeDress();
  EXPECT_FALSE(player->bCameraFlag) << "photo mode ends first";
  // No frame has run since the change, so the new animator must have been bound within the call.
  ASSERT_TRUE(player->anim);
  EXPECT_NE(&player->anim->object(), old_body.get());
  EXPECT_NE(player->anim->object().GetComponent<AoiAnimationEvent>(), nullptr);
  Run(0.1f);
  EXPECT_FALSE(old_body) << "the old body is gone";
}

}  // namespace
