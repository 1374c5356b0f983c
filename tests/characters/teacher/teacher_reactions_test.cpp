// A teacher's blow and phone call come from its own clips: the strike's hand
// lands through the effects' one hit volume, the call reports at the moment
// the clip makes it. A corpse touched on the way starts the call.

#include <memory>

#include "../police/police_fixture.h"
#include "characters/ai/ai_engine.h"
#include "characters/anim/npc_animator.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "characters/corpses/doll_obj.h"
#include "core/effects/blow_collision.h"
#include "core/effects/markers.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"

namespace police_test {
namespace {

using Teacher = SenseiAI::StateTypeSensei;

// A teacher's body with its own controller, a head at eye height and a right
// hand held out before the chest, where the strike's shove lands.
engine::Template TeacherBody() {
  // The controller supplies the clips whose events the tests wait for, so the strike and the call
  // keep the clips' own timing.
  return {"Body", Vec3{0}, engine::kIdentity, [](engine::Object& body) {
            body.AddComponent<engine::Animator>(npc_animator::TeacherController());
            body.game().Create("Head", &body).transform().SetLocalPosition({0, 1.5f, 0});
            auto& hands = body.AddComponent<SenseiWeapon>();
            engine::Object& hand = body.game().Create("RightHand", &body);
            // With the teacher 0.9 before the player, the hand is at z -0.4, within 0.5 of the
            // player's axis, which is why the strike test stands it so near.
            hand.transform().SetLocalPosition({0.2f, 1.1f, 0.5f});
            hands.RightHandTrans = &hand;
            // The first entry is blank, so the phone has index 1 and index 0 stands for an empty
            // hand.
            hands.WeponList = {engine::Template{},
                               engine::Template{"Phone", Vec3{0}, engine::kIdentity, [](engine::Object&) {}}};
          }};
}

engine::Template DressedTeacher() {
  return {"Sensei", Vec3{0}, engine::kIdentity, [](engine::Object& o) {
            // Person(true) first puts the teacher's usual components on the object; the model,
            // with a single body to wear, and the reach are added on top.
            people_test::Person(true).build(o);
            o.AddComponent<NpcModel>().ModelList = {TeacherBody()};
            // What corpses' parts touch.
            auto& reach = o.AddComponent<engine::CapsuleCollider>();
            // A trigger reports touches without pushing anything. Its centre at 0.85 is half the
            // height of 1.7, so it stands on the ground.
            reach.is_trigger = true;
            reach.radius = 0.3f;
            reach.height = 1.7f;
            reach.center = {0, 0.85f, 0};
          }};
}

engine::Template BlowVolume() {
  return {"BlowCollision", Vec3{0}, engine::kIdentity, [](engine::Object& o) {
            auto& volume = o.AddComponent<engine::SphereCollider>();
            volume.is_trigger = true;
            volume.radius = 0.3f;
            o.AddComponent<BlowCollision>();
          }};
}

engine::Template Exclamation() {
  // The script is all the marker needs, as the phone test counts markers by that type.
  return {"Exclamation", Vec3{0}, engine::kIdentity,
          [](engine::Object& o) { o.AddComponent<ExclamationScript>(); }};
}

// A police scene with one teacher, in slot 101, that wears a body and plays its clips. The
// templates for blow, marker and teacher all have to be in place before Bring, which builds the
// teacher from them. The pointer stays null if nothing was brought, so tests check it before use.
struct TeacherScene : PoliceScene {
  EffectMgr& effects = *VariableMgr::effectMgr;
  SenseiAI* teacher = nullptr;

  TeacherScene() {
    // Without this system the clips would not advance, and neither the strike nor the call would
    // ever reach its event.
    game.AddSystem(std::make_unique<engine::AnimationSystem>());
    effects.BlowCollision = BlowVolume();
    effects.object().GetComponent<engine::ObjectPool>()->AddPool(effects.BlowCollision, 2);
    VariableMgr::makerMgr->MakerList = {Exclamation()};
    spawner.SenseiPrefub = DressedTeacher();
    // Gender 2 is what makes the spawner choose the teacher's template.
    VariableMgr::StudentDataList[101].GenderNo = 2;
    engine::Object* o = Bring(101);
    teacher = o ? o->GetComponent<SenseiAI>() : nullptr;
  }

  // The teacher `distance` before the player, facing it.
  void Face(float distance) { teacher->transform().SetPose({0, 0, -distance}, engine::kIdentity); }
  // Blow volumes out now, from the effects' pool or anywhere else.
  size_t BlowsOut() {
    size_t n = 0;
    // Volumes resting in the pool are still objects in the game but inactive, so only those active
    // in the hierarchy count as out.
    for (const BlowCollision* blow : game.FindObjectsOfType<BlowCollision>())
      if (blow->object().active_in_hierarchy()) ++n;
    return n;
  }
};

// (That a weapon in hand takes the first blow is played through whole in the
// game's own scripts, with a player that really holds one.)
TEST(TeacherReactions, TheStrikeClipsHandLandsThePooledBlowThatFellsThePlayer) {
  TeacherScene scene;
  ASSERT_TRUE(scene.teacher && scene.teacher->anim);
  scene.Face(0.9f);
  // Taken before the strike, to compare once the volume has come back.
  const int pooled = scene.effects.PoolSize(scene.effects.BlowCollision);
  scene.teacher->anim->SetTrigger("SlashTrigger");  // as the node machine does within reach
  int frames = 0;
  // Stepping one frame at a time stops at the very frame the blow appears. The limit of 60 frames
  // is one second; a blow that never came would end the loop with none out and fail the check
  // below.
  for (; frames < 60 && scene.BlowsOut() == 0; ++frames) scene.game.Frame(1 / 60.f);
  // More than 15 frames means later than a quarter of a second, so the blow comes from the clip's
  // event and not from the trigger being set.
  EXPECT_GT(frames, 15) << "the hand lands partway through the clip";
  ASSERT_EQ(scene.BlowsOut(), 1u);
  // The volume has only just appeared and has not hit yet; the player falls during the second that
  // follows.
  EXPECT_FALSE(scene.player().IsDead());
  scene.Run(1);
  EXPECT_TRUE(scene.player().IsDead());
  EXPECT_EQ(scene.BlowsOut(), 0u) << "the volume goes back to the pool";
  // An unchanged size shows that the volume was handed back, neither destroyed nor joined by an
  // extra one.
  EXPECT_EQ(scene.effects.PoolSize(scene.effects.BlowCollision), pooled) << "one kind of hit volume, pooled";
}

TEST(TeacherReactions, ThePhoneClipReportsTheTeachersPlaceAndSlotAsTheCallIsMade) {
  TeacherScene scene;
  ASSERT_TRUE(scene.teacher);
  SenseiAI& teacher = *scene.teacher;
  scene.Face(20);
  EXPECT_TRUE(teacher.State_Phone());
  // The times add up over the call: startled at 0.1 s, still talking at 5.1 s, reported by 7.6 s
  // and finished by 10.1 s.
  scene.Run(0.1f);
  EXPECT_EQ(teacher.TransHead->GetComponentsInChildren<ExclamationScript>().size(), 1u) << "startled first";
  scene.Run(5);
  EXPECT_TRUE(scene.Officers().empty()) << "still talking";
  EXPECT_TRUE(teacher.m_Weapon->WeaponObj) << "the phone at the ear";
  scene.Run(2.5f);
  ASSERT_EQ(scene.Officers().size(), 1u);
  // With no corpse involved, the report carries the teacher's own slot, 101, and the place where
  // it stands, 20 before the player.
  EXPECT_EQ(scene.Officers()[0]->GetShitaiNo(), 101);
  EXPECT_EQ(scene.Officers()[0]->ShitaiPosObj->transform().position(), Vec3(0, 0, -20));
  EXPECT_FALSE(teacher.m_Weapon->WeaponObj) << "put away";
  scene.Run(2.5f);
  EXPECT_NE(teacher.state, static_cast<int>(Teacher::Phone)) << "the call is over after 10 s";
}

TEST(TeacherReactions, AThreatSeenWhileBusyLocksWithoutAFightAndAFightOutlastsTheWeapon) {
  TeacherScene scene;
  ASSERT_TRUE(scene.teacher);
  SenseiAI& teacher = *scene.teacher;
  scene.Face(6);
  scene.Run(0.1f);
  // A lesson would normally move the teacher along its timetable, so a Talk state that lasts shows
  // that being busy holds off both the lesson and the fight.
  GameMgr::state = GameMgr::State::Lesson1;
  ASSERT_TRUE(teacher.State_Talk());
  scene.player().WeponNo = 3;
  scene.Run(2);
  EXPECT_TRUE(teacher.IsLook()) << "locked, so no more talk";
  EXPECT_EQ(teacher.state, static_cast<int>(Teacher::Talk)) << "no fight and no timetable while busy";

  // The greeting is accepted even from Talk and ends by itself. After 4.1 s the weapon is still in
  // the player's hand, so the teacher goes straight into the fight.
  ASSERT_TRUE(teacher.State_ToOhayou());
  scene.Run(4.1f);
  EXPECT_EQ(teacher.state, static_cast<int>(Teacher::Fight)) << "the greeting's end frees it to fight";
  EXPECT_EQ(teacher.aiEngine->GetNode(), AIEngine::Node::Chase);

  scene.player().WeponNo = 0;
  scene.Run(0.5f);
  EXPECT_EQ(teacher.state, static_cast<int>(Teacher::Fight)) << "an empty hand does not end a fight";
  EXPECT_TRUE(scene.Officers().empty());

  // Anywhere between its start at z -6 and the origin, the teacher is now 70 to 76 away, past the
  // limit of 64. The fight ends in a phone call, not in a return to the timetable.
  scene.PlacePlayer({0, 0, 70});
  scene.Run(2 / 60.f);
  EXPECT_EQ(teacher.state, static_cast<int>(Teacher::Phone)) << "escaped beyond 64";
  EXPECT_FALSE(teacher.IsLook());
}

TEST(TeacherReactions, TouchingACorpsePhonesUnlessAnOfficerIsOutForTheTeacher) {
  for (const bool officer_out : {false, true}) {
    TeacherScene scene;
    ASSERT_TRUE(scene.teacher);
    scene.Face(20);
    // The officer is out for slot 101, the teacher's own, which is what holds back a second call;
    // the corpse's slot is 40.
    if (officer_out) scene.police.OnPolice({0, 0, 30}, 101);
    engine::Object& doll = scene.game.Create("Doll");
    doll.AddComponent<DollObj>().No = 40;
    engine::Object& part = scene.game.Create("Chest", &doll);
    part.SetTag("LookShitai");
    // Three to the side, far outside the 0.3 radius of the teacher's reach, so the first run must
    // not start a call in either case.
    part.transform().SetPosition({3, 0.3f, -20});
    part.AddComponent<engine::BoxCollider>().size = {0.4f, 0.3f, 0.6f};
    part.AddComponent<engine::RigidBody>().SetKinematic(true);
    scene.Run(0.1f);
    ASSERT_NE(scene.teacher->state, static_cast<int>(Teacher::Phone));
    // Now 0.2 from the teacher's axis and inside its reach. The height of 0.3 keeps the part low,
    // as if lying on the ground.
    part.transform().SetPosition({0, 0.3f, -20.2f});
    scene.Run(0.1f);
    // One comparison covers both cases: the call starts exactly when no officer was out
    // beforehand.
    EXPECT_EQ(scene.teacher->state == static_cast<int>(Teacher::Phone), !officer_out)
        << (officer_out ? "an officer is already out" : "no officer yet");
  }
}

}  // namespace
}  // namespace police_test
