// A person's clips reach the person's own rules through the body it wears
// now: a student's after a change of costume, and a teacher's phone call from
// the phone coming out to the call itself.

#include <memory>
#include <string>

#include "../people_fixture.h"
#include "characters/anim/npc_animation_event.h"
#include "characters/anim/npc_animator.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"

namespace people_test {
namespace {

engine::Template Body(bool teacher, int number) {
  return {"Body" + std::to_string(number), Vec3{0}, engine::kIdentity, [teacher](engine::Object& body) {
            body.AddComponent<engine::Animator>(teacher ? npc_animator::TeacherController()
                                                        : npc_animator::StudentController());
            body.game().Create("Head", &body);
            if (!teacher) return;
            auto& hand = body.AddComponent<SenseiWeapon>();
            hand.RightHandTrans = &body.game().Create("RightHand", &body);
            hand.WeponList = {engine::Template{},
                              engine::Template{"Phone", Vec3{0}, engine::kIdentity, [](engine::Object&) {}}};
          }};
}

engine::Template DressedPerson(bool teacher) {
  engine::Template plain = Person(teacher);
  return {plain.name, Vec3{0}, engine::kIdentity, [plain, teacher](engine::Object& o) {
            plain.build(o);
            o.AddComponent<NpcModel>().ModelList = {Body(teacher, 0), Body(teacher, 1), Body(teacher, 2)};
          }};
}

struct DressedScene : PeopleScene {
  DressedScene() : PeopleScene({.start_hour = 10, .start_minute = 20}) {
    game.AddSystem(std::make_unique<engine::AnimationSystem>());
    GameMgr::state = GameMgr::State::Defalut;
    spawner.GirlPrefub = spawner.BoyPrefub = DressedPerson(false);
    spawner.SenseiPrefub = DressedPerson(true);
  }
};

TEST(NpcEvents, AStudentHearsItsClipsOnEveryBodyItWears) {
  DressedScene scene;
  VariableMgr::StudentDataList[30].GenderNo = 0;
  GirlAI* s = scene.Bring(30)->GetComponent<GirlAI>();
  for (int costume : {1, 2}) {
    s->ChangeCostume(costume);
    scene.Run(0.2f);  // the old body goes at the end of the frame
    ASSERT_TRUE(s->anim);
    engine::Object& body = s->anim->object();
    EXPECT_EQ(body.GetComponentsInChildren<NpcAnimationEvent>().size(), 1u) << "one relay per body";
    s->anim->SetInteger("TalkNo", 99);
    body.SendMessage("TalkAnim", "");  // as a chat clip's end does
    EXPECT_GE(s->anim->GetInteger("TalkNo"), 0) << costume;
    EXPECT_LT(s->anim->GetInteger("TalkNo"), 4) << costume;
  }
}

TEST(NpcEvents, ATeachersPhoneIsInHandDuringTheCallAndPutAwayAfter) {
  DressedScene scene;
  VariableMgr::StudentDataList[101].GenderNo = 2;
  SenseiAI* t = scene.Bring(101)->GetComponent<SenseiAI>();
  ASSERT_TRUE(t && t->m_Weapon);
  EXPECT_TRUE(t->State_Phone());
  scene.Run(0.5f);
  EXPECT_FALSE(t->m_Weapon->WeaponObj) << "still reaching for it";
  scene.Run(2);
  EXPECT_TRUE(t->m_Weapon->WeaponObj) << "at the ear";
  scene.Run(6);
  EXPECT_FALSE(t->m_Weapon->WeaponObj) << "put away once the call is made";
}

}  // namespace
}  // namespace people_test
