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
#include "core/effects/blow_collision.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/scene/pool.h"

namespace people_test {
namespace {

engine::Template Body(bool teacher, int number) {
  // The function at the end runs later, whenever a body is made from the template, so it keeps its
  // own copy of the flag.
  return {"Body" + std::to_string(number), Vec3{0}, engine::kIdentity, [teacher](engine::Object& body) {
            body.AddComponent<engine::Animator>(teacher ? npc_animator::TeacherController()
                                                        : npc_animator::StudentController());
            body.game().Create("Head", &body);
            if (!teacher) {
              auto& limbs = body.AddComponent<StudentWeapon>();
              limbs.RightHandTrans = &body.game().Create("RightHand", &body);
              limbs.RightFootTrans = &body.game().Create("RightFoot", &body);
              return;
            }
            auto& hand = body.AddComponent<SenseiWeapon>();
            hand.RightHandTrans = &body.game().Create("RightHand", &body);
            // Slot 0 is an empty template, which puts the phone at index 1; the order matters to
            // whatever picks an item by number.
            hand.WeponList = {engine::Template{},
                              engine::Template{"Phone", Vec3{0}, engine::kIdentity, [](engine::Object&) {}}};
          }};
}

engine::Template DressedPerson(bool teacher) {
  engine::Template plain = Person(teacher);
  // The plain person's template is copied into the function because the local one is gone when it
  // runs. Its own build goes first, then NpcModel gets bodies 0 to 2, so costumes 1 and 2 both
  // have one.
  return {plain.name, Vec3{0}, engine::kIdentity, [plain, teacher](engine::Object& o) {
            plain.build(o);
            o.AddComponent<NpcModel>().ModelList = {Body(teacher, 0), Body(teacher, 1), Body(teacher, 2)};
          }};
}

struct DressedScene : PeopleScene {
  DressedScene() : PeopleScene({.start_hour = 10, .start_minute = 20}) {
    game.AddSystem(std::make_unique<engine::AnimationSystem>());
    GameMgr::state = GameMgr::State::Defalut;
    // The dressed templates must be in place before the first Bring; people brought in earlier
    // would have been made from the plain ones.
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
    // Fetched anew for each costume, since the change replaces the body and a reference kept from
    // the previous round would point at a destroyed object.
    engine::Object& body = s->anim->object();
    EXPECT_EQ(body.GetComponentsInChildren<NpcAnimationEvent>().size(), 1u) << "one relay per body";
    // 99 lies outside the valid range of 0 to 3, so it works as a marker: if the message did not
    // reach the student's rules, the number would stay 99 and the check below 4 would fail.
    s->anim->SetInteger("TalkNo", 99);
    body.SendMessage("TalkAnim", "");  // as a chat clip's end does
    EXPECT_GE(s->anim->GetInteger("TalkNo"), 0) << costume;
    EXPECT_LT(s->anim->GetInteger("TalkNo"), 4) << costume;
  }
}

// The football tackle, the basketball swipe and the karate punch push, so the
// player lets go of what it holds; a slap strikes. Each volume follows its own limb.
TEST(NpcEvents, AStudentsTackleLandsAPushAndItsPunchABlow) {
  DressedScene scene;
  EffectMgr& effects = *VariableMgr::effectMgr;
  effects.BlowCollision = {"BlowCollision", Vec3{0}, engine::kIdentity,
                           [](engine::Object& o) { o.AddComponent<BlowCollision>(); }};
  // The pool is filled from the template assigned just above, so the assignment has to come first,
  // and both have to precede the first event.
  effects.object().GetComponent<engine::ObjectPool>()->AddPool(effects.BlowCollision, 2);
  VariableMgr::StudentDataList[30].GenderNo = 0;
  GirlAI* s = scene.Bring(30)->GetComponent<GirlAI>();
  ASSERT_TRUE(s && s->anim);
  const struct {
    const char* event;
    const char* argument;
    const char* limb;  // none: no blow
    float power;
  } cases[] = {{"TackleAnimation", "", "RightFoot", 0},
               {"AttackAnimation", "start", "RightHand", 1},
               {"AttackAnimation", "end", nullptr, 0}};
  for (const auto& c : cases) {
    s->anim->object().SendMessage(c.event, c.argument);
    std::vector<const BlowCollision*> out;
    // The search may also turn up volumes waiting in the pool, so those that are not active are
    // left out of the count.
    for (const BlowCollision* blow : scene.game.FindObjectsOfType<BlowCollision>())
      if (blow->object().active_in_hierarchy()) out.push_back(blow);
    ASSERT_EQ(out.size(), c.limb ? 1u : 0u) << c.event << " " << c.argument;
    if (c.limb) {
      ASSERT_TRUE(out[0]->trans) << c.event;
      // The volume is matched to its limb by object name, so these names must agree with the ones
      // given in Body.
      EXPECT_EQ(out[0]->trans->name(), c.limb);
      EXPECT_EQ(out[0]->pow, c.power);
      EXPECT_EQ(out[0]->m_name, s->object().name()) << "the student's own body is not hit";
    }
    // Without this pause the last row, which expects no volume, could still count the one left by
    // the strike before it.
    scene.Run(1);  // back to the pool
  }
}

TEST(NpcEvents, ATeachersPhoneIsInHandDuringTheCallAndPutAwayAfter) {
  DressedScene scene;
  VariableMgr::StudentDataList[101].GenderNo = 2;
  SenseiAI* t = scene.Bring(101)->GetComponent<SenseiAI>();
  ASSERT_TRUE(t && t->m_Weapon);
  // This call starts the phone movement, but the phone itself comes out later in the clip. The
  // checks fall at about 0.5, 2.5 and 8.5 seconds: before it appears, during the call and after it
  // is put away.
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
