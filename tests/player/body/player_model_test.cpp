#include "player/body/player_model.h"

#include "body_fixture.h"
#include "player/body/big_mode.h"
#include "screens/edit_canvas.h"

namespace body_test {
namespace {

class PlayerBody : public ::testing::Test {
 protected:
  PlayerBody() {
    model.FemaleModel = Bodies(3);
    model.MaleModel = Bodies(2);
  }

  // Looked up afresh on each call, because Create replaces the body and a kept reference would
  // point into the old one.
  PlayerBoneHead& Head() { return *model.body()->GetComponentInChildren<PlayerBoneHead>(); }
  FaceTextureChange& Face() { return *model.body()->GetComponentInChildren<FaceTextureChange>(); }

  // Declared first, so it records the selections before a test body runs and restores them last,
  // after the game and its objects are gone.
  LookGuard guard;
  engine::Game game;
  Object& owner = game.Create("Player");
  PlayerModel& model = owner.AddComponent<PlayerModel>();
};

TEST_F(PlayerBody, ACostumeChangeKeepsTheHairColourFaceAndAccessories) {
  SaveData::HairNo_Female = 2;
  SaveData::HairColorNo_Female = 1;
  SaveData::FaceNo_Female = 5;
  SaveData::MeganeNo_Female = 4;
  SaveData::HatNo_Female = 9;
  SaveData::BodyNo_Female = 22;
  for (int costume : {1, 2, 0}) {
    // Empty on the first pass, when no body exists yet, which skips the check for the old body
    // below.
    const std::string before = model.body() ? model.body()->name() : "";
    Object& body = model.Create(owner, 0, costume);
    EXPECT_EQ(body.name(), "Body" + std::to_string(costume) + "(Clone)");
    EXPECT_EQ(SaveData::CostumeNo_Female, costume);
    EXPECT_EQ(Shown(Head().HairObj), "Hair2");
    EXPECT_EQ(Shown(Head().MeganeObj), "Acc4");
    EXPECT_EQ(Shown(Head().HatObj), "Acc9");
    EXPECT_EQ(Shown(Head().BodyObj), "Acc22");
    // Hair and hats sit on the head bone, the body accessory on the chest.
    EXPECT_EQ(Head().HairObj->parent()->name(), "Head");
    EXPECT_EQ(Head().BodyObj->parent()->name(), "Chest");
    const auto* hair = Head().HairObj->GetComponent<engine::render::MeshRenderer>();
    EXPECT_EQ(hair->material()->GetColor("colour"), Head().HairColor[1]->GetColor("colour"));
    EXPECT_EQ(Face().mesh->material()->GetTexture("texture"), kFaces[5]);
    if (!before.empty() && before != body.name()) {
      // Checked before the next frame runs, so the old body must be out of reach by name as soon
      // as Create returns.
      EXPECT_EQ(game.Find(before), nullptr) << "the old body goes";
    }
    game.Frame(1 / 60.0f);
  }
}

TEST_F(PlayerBody, NumbersOutsideTheListsShowTheDefaults) {
  SaveData::HairNo_Female = -3;
  SaveData::MeganeNo_Female = -2;
  SaveData::HairColorNo_Female = 17;
  SaveData::FaceNo_Female = 99;
  // One below the list, one past its three bodies, and far past it. These fall back to body 0 and
  // do not wrap, unlike the accessory numbers, and the corrected 0 is written to SaveData.
  for (int costume : {-1, 3, 40}) {
    Object& body = model.Create(owner, 0, costume);
    EXPECT_EQ(body.name(), "Body0(Clone)") << costume;
    EXPECT_EQ(SaveData::CostumeNo_Female, 0);
    EXPECT_EQ(Shown(Head().HairObj), "Hair0");
    EXPECT_EQ(Shown(Head().MeganeObj), "none");
    EXPECT_EQ(Head().HairObj->GetComponent<engine::render::MeshRenderer>()->material()->GetColor("colour"),
              Head().HairColor[0]->GetColor("colour"));
    EXPECT_EQ(Face().mesh->material()->GetTexture("texture"), kFaces[0]);
  }
  model.SetFace(-1);
  EXPECT_EQ(Face().face(), 0);
  // The male list is its own.
  EXPECT_EQ(model.Create(owner, 1, 1).name(), "Body1(Clone)");
}

TEST_F(PlayerBody, AccessoriesShareOneListWrapAndHaveThreeNones) {
  model.Create(owner, 0, 0);
  const struct {
    int number;
    // The shared list has 24 entries, so 29 wraps to 5 and 45 to 21. Numbers 0, 8 and 21 mean
    // nothing worn, and this is decided after wrapping, as 45 shows.
    const char* shown;
  } cases[] = {{5, "Acc5"},  {29, "Acc5"},      {8, "none"},  {0, "none"},
               {21, "none"}, {24 + 21, "none"}, {23, "Acc23"}};
  for (const auto& c : cases) {
    model.SetHat(c.number);
    EXPECT_EQ(Shown(Head().HatObj), c.shown) << c.number;
    model.SetMegane(c.number);
    EXPECT_EQ(Shown(Head().MeganeObj), c.shown) << c.number;
  }
  // Hair wraps round its own list.
  model.SetHair(6);
  // 6 wraps to 2 in a list of four.
  EXPECT_EQ(Shown(Head().HairObj), "Hair2");
}

TEST_F(PlayerBody, StiffHairInTheWorldKeepsTheSwingingHairsPose) {
  game.RegisterScene("world", [](engine::Game&) {});
  game.LoadSceneNow("world");
  // The rest of the test uses this new player and leaves the fixture's model alone once the scene
  // has changed.
  Object& player = game.Create("Player");
  auto& world_model = player.AddComponent<PlayerModel>();
  world_model.FemaleModel = Bodies(1);
  world_model.Create(player, 0, 0);
  auto& head = *world_model.body()->GetComponentInChildren<PlayerBoneHead>();
  head.NoBoneHairList[3].position = engine::Vec3{9, 9, 9};  // its own pose is not the one used
  EditCanvas::bHairPhysics = false;
  head.SetHair(3, EditCanvas::bHairPhysics);
  EXPECT_EQ(Shown(head.HairObj), "StiffHair3");
  // The stiff template was moved to (9, 9, 9), so only the pose of entry 3 in HairList, (0, 0.03,
  // 0), can satisfy this.
  EXPECT_EQ(head.HairObj->transform().local_position(), head.HairList[3].position);
  // The static switch is still off here, so the argument alone picks the list.
  head.SetHair(3, true);
  EXPECT_EQ(Shown(head.HairObj), "Hair3");
  // The switch is static and would otherwise stay off for later tests.
  EditCanvas::bHairPhysics = true;
}

TEST_F(PlayerBody, TheOutlineSwitchSparesTheFaceAndPlainMaterials) {
  model.Create(owner, 0, 0);
  auto& body_material = *model.body()->GetComponent<engine::render::MeshRenderer>()->material();
  auto plain = std::make_shared<engine::render::Material>("toon");
  // A second material on the same renderer, with a shader that lacks the outline property. The
  // switch has to pass over it without adding one.
  model.body()->GetComponent<engine::render::MeshRenderer>()->materials.push_back(plain);
  Face().SetOutLine(false);
  EXPECT_EQ(body_material.GetFloat("_Outline"), 0);
  EXPECT_EQ(Face().mesh->material()->GetFloat("_Outline"), 0.3f) << "the face keeps its own value";
  EXPECT_FALSE(plain->HasProperty("_Outline"));
  Face().SetOutLine(true);
  EXPECT_EQ(body_material.GetFloat("_Outline"), kFigureOutline);
}

TEST(BigMode, GrowsToBigScaleInItsTimeAndBack) {
  engine::Game game;
  Object& player = game.Create("Player");
  auto& big = player.AddComponent<BigMode>();
  big.SetBigScale();
  float seconds = 0;
  // The time limit ends the loop if the growth never settles.
  while (big.m_Index != 0 && seconds < 2) {
    game.Frame(0.02f);
    seconds += 0.02f;
  }
  // Growing from 1 to 1.62 at one unit a second takes 31 frames of 0.02 s, and the settling frame
  // makes 32.
  EXPECT_NEAR(seconds, 0.64f, 0.03f);  // 0.62 of growth, then the frame that settles it
  EXPECT_EQ(player.transform().local_scale(), engine::Vec3{1.62f});
  player.transform().SetLocalScale(engine::Vec3{3});
  game.Frame(0.02f);
  EXPECT_EQ(player.transform().local_scale(), engine::Vec3{3}) << "idle writes nothing";
  big.SetNormalScale();
  // 40 frames are 0.8 s, longer than the growth took. The scale must end at exactly 1 even though
  // the test wrote 3 in between.
  for (int i = 0; i < 40; ++i) game.Frame(0.02f);
  EXPECT_EQ(big.m_Index, 0);
  EXPECT_EQ(player.transform().local_scale(), engine::Vec3{1});
}

}  // namespace
}  // namespace body_test
