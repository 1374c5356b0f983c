/*
 * Puts character models, head parts, face textures and carried items on bare scene objects and
 * checks what they leave in the scene. NpcBody supplies templates whose builder assembles a small
 * body in code, so no model has to be loaded. The tests call a component directly, then read back
 * names, parents and materials. Children are counted after a game frame, so that a removal put off
 * to the frame has been carried out by then.
 */
#include "../../player/body/body_fixture.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "characters/body/swap_tex.h"

namespace body_test {
namespace {

// A character body whose head carries the head-parts holder.
Template NpcBody(int number) {
  // The body is built in layers: the head carries the parts script, and ScriptObj is itself a
  // template whose builder adds the PlayerBoneHead. Its 0.1 offset is what the style test reads
  // back as the local position.
  return {"Npc" + std::to_string(number), engine::Vec3{0}, engine::kIdentity, [](Object& body) {
            Object& head = body.game().Create("Head", &body);
            auto& parts = head.AddComponent<NpcPartsScript>();
            parts.ScriptObj = {"Parts", engine::Vec3{0, 0.1f, 0}, engine::kIdentity,
                               [](Object& o) { DressHead(o.AddComponent<PlayerBoneHead>()); }};
            parts.TransHead = &head;
            // The chest has to be a separate object, because the style test tells by the parent's
            // name that the body accessory hangs here and not on the head.
            parts.TransBody = &body.game().Create("Chest", &body);
          }};
}

// With four templates the valid costumes are 0 to 3. Costumes 4 and 9 both give Npc1, so the
// fallback is entry 1, neither the first entry nor the last.
TEST(NpcModel, CostumesPastTheListGiveBodyOneAndARebuildReplaces) {
  engine::Game game;
  Object& student = game.Create("Student");
  auto& model = student.AddComponent<NpcModel>();
  for (int i = 0; i < 4; ++i) model.ModelList.push_back(NpcBody(i));
  const struct {
    int costume;
    const char* body;
  } cases[] = {{2, "Npc2(Clone)"}, {4, "Npc1(Clone)"}, {9, "Npc1(Clone)"}, {0, "Npc0(Clone)"}};
  // One model component makes all four bodies in turn, so from the second pass on each call has an
  // older body to replace.
  for (const auto& c : cases) {
    Object& body = model.Create(student, c.costume);
    EXPECT_EQ(body.name(), c.body) << c.costume;
    EXPECT_EQ(body.parent(), &student);
    game.Frame(1 / 60.0f);
    EXPECT_EQ(student.children().size(), 1u) << "only the newest body stays";
  }
  // The last case was costume 0, so the head must belong to that newest body and not to one of
  // those replaced.
  EXPECT_EQ(model.GetHeadTransform(), &model.model->FindDeep("Head")->transform());
}

TEST(NpcPartsScript, TheStyleNumbersDressTheHead) {
  engine::Game game;
  Object& student = game.Create("Student");
  auto& model = student.AddComponent<NpcModel>();
  model.ModelList = {NpcBody(0)};
  auto* parts = model.Create(student, 0).GetComponentInChildren<NpcPartsScript>();
  ASSERT_NE(parts, nullptr);
  // These are the values before any SetStyle call.
  EXPECT_EQ(parts->hatno, 8);
  EXPECT_EQ(parts->bodyno, 21);
  // The expectations below show the order of the arguments: 4 picks the glasses object Acc4, 9 the
  // hat Acc9, 22 the body accessory Acc22, 3 the hair Hair3 and 2 the entry in HairColor. The
  // style is set before Create, which dresses the head by it.
  parts->SetStyle(4, 9, 22, 3, 2);
  parts->Create(17, 0);
  auto& head = *parts->parts()->GetComponent<PlayerBoneHead>();
  EXPECT_EQ(parts->parts()->transform().local_position(), (engine::Vec3{0, 0.1f, 0}));
  EXPECT_EQ(Shown(head.HairObj), "Hair3");
  EXPECT_EQ(Shown(head.MeganeObj), "Acc4");
  EXPECT_EQ(Shown(head.HatObj), "Acc9");
  EXPECT_EQ(Shown(head.BodyObj), "Acc22");
  EXPECT_EQ(head.BodyObj->parent()->name(), "Chest");
  EXPECT_EQ(head.HairObj->GetComponent<engine::render::MeshRenderer>()->material()->GetColor("colour"),
            head.HairColor[2]->GetColor("colour"));
  // A second student with other numbers looks otherwise.
  parts->SetStyle(0, 8, 21, 1, 0);
  parts->Create(18, 0);
  // The holder is looked up again after the second Create, so the checks don't rest on the head
  // that the first one made.
  auto& again = *parts->parts()->GetComponent<PlayerBoneHead>();
  EXPECT_EQ(Shown(again.HairObj), "Hair1");
  // Style 0 for this accessory means that nothing is shown, while hair 1 shows Hair1.
  EXPECT_EQ(Shown(again.MeganeObj), "none");
}

TEST(NpcFaceTexChange, AFaceChangeAlsoSetsTheBlinkAndTheLine) {
  engine::Game game;
  Object& face = game.Create("Face");
  auto& renderer = face.AddComponent<engine::render::MeshRenderer>(nullptr, LinedMaterial());
  auto& change = face.AddComponent<NpcFaceTexChange>();
  auto& blink = face.AddComponent<Swap_Tex>();
  change.TexList = kFaces;
  change.BlinkList = kShut;
  // One number picks from both lists: 6 puts kFaces[6] on the renderer and hands kFaces[6] and
  // kShut[6] to the Swap_Tex on the same object, so a blink returns to the new face.
  change.SetFace(6);
  EXPECT_EQ(renderer.material()->GetTexture("texture"), kFaces[6]);
  EXPECT_EQ(blink.Face1, kFaces[6]);
  EXPECT_EQ(blink.Face2, kShut[6]);
  // Number 14 ends at the first face.
  change.SetFace(14);
  EXPECT_EQ(renderer.material()->GetTexture("texture"), kFaces[0]);
  // Its own material is the only one: the line switch changes nothing.
  change.SetOutLine(false);
  EXPECT_EQ(renderer.material()->GetFloat("_Outline"), 0.3f);
}

TEST(Swap_Tex, DrawsAboveTheThresholdShutTheEyes) {
  const struct {
    int threshold;
    // The two thresholds are extremes: -1 shuts the eyes and 99 keeps them open whatever is drawn,
    // so the result doesn't depend on chance.
    bool shut;
  } cases[] = {{-1, true}, {99, false}};
  for (const auto& c : cases) {
    engine::Game game;
    Object& face = game.Create("Face");
    auto& renderer = face.AddComponent<engine::render::MeshRenderer>(nullptr, LinedMaterial());
    auto& blink = face.AddComponent<Swap_Tex>();
    blink.Face1 = kFaces[0];
    blink.Face2 = kShut[0];
    blink.eStab = c.threshold;
    // Ten steps of 0.05 make half a second, enough for the shut case to have had its draw.
    for (int i = 0; i < 10; ++i) game.Frame(0.05f);
    EXPECT_EQ(renderer.material()->GetTexture("texture"), c.shut ? kShut[0] : kFaces[0]) << c.threshold;
  }
}

TEST(StudentWeapon, OneItemAtATimeOnTheShoulder) {
  engine::Game game;
  Object& body = game.Create("Body");
  auto& items = body.AddComponent<StudentWeapon>();
  items.LeftShoulderTrans = &game.Create("ShoulderL", &body);
  items.WeponList = Items("Item", 8);
  items.CreateItem(3);
  // No DeleteItem comes between the two calls, so CreateItem itself has to clear away item 3.
  items.CreateItem(5);
  game.Frame(1 / 60.0f);
  EXPECT_EQ(items.GetNo(), 5);
  EXPECT_EQ(Shown(items.WeaponObj), "Item5");
  EXPECT_EQ(items.LeftShoulderTrans->children().size(), 1u);
  EXPECT_EQ(items.GetTransformObj()->local_position(), items.WeponList[5].position);
  items.DeleteItem();
  game.Frame(1 / 60.0f);
  // Number 0 stands for nothing carried, which is also what the repeated delete must leave.
  EXPECT_EQ(items.GetNo(), 0);
  EXPECT_TRUE(items.LeftShoulderTrans->children().empty());
  items.DeleteItem();  // nothing carried: nothing happens
  EXPECT_EQ(items.GetNo(), 0);
}

TEST(SenseiWeapon, ThePhoneComesOutAndGoesAway) {
  engine::Game game;
  Object& body = game.Create("Body");
  auto& items = body.AddComponent<SenseiWeapon>();
  items.RightHandTrans = &game.Create("RightHand", &body);
  items.WeponList = Items("Phone", 2);
  items.Create(1);
  EXPECT_EQ(Shown(items.WeaponObj), "Phone1");
  // Here 0 puts the phone away, although the list does have an entry 0.
  items.Create(0);
  game.Frame(1 / 60.0f);
  EXPECT_FALSE(items.WeaponObj);
  EXPECT_TRUE(items.RightHandTrans->children().empty());
}

}  // namespace
}  // namespace body_test
