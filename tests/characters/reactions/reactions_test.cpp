/*
 * Plays out how a student reacts to an armed player, to a shock, to a corpse's part, and how its
 * own blows land, inside a complete police scene. Facing stands a spawned person before the player
 * and gives it a head; the tests then change one input, run the scene for a set time and read back
 * the state, the officers or the player. Tables hold the cases, and each case builds its own
 * PoliceScene so that a state reached in one does not carry over to the next.
 */
#include "../police/police_fixture.h"
#include "characters/body/hand_items.h"
#include "core/effects/blow_collision.h"

namespace police_test {
namespace {

using Girl = GirlAI::StateType;

// A person brought in by the spawner, standing `distance` before the player and facing it.
template <class T>
T& Facing(PoliceScene& scene, int slot, float distance) {
  engine::Object* o = scene.Bring(slot);
  EXPECT_TRUE(o);
  // With no rotation the person looks along +z, so a place at -distance on that axis has the
  // player, at the origin, straight ahead.
  o->transform().SetPose({0, 0, -distance}, engine::kIdentity);
  engine::Object& head = scene.game.Create("Head", o);
  head.transform().SetLocalPosition({0, 1.5f, 0});
  T& rules = *o->GetComponent<T>();
  // The stare test counts markers under this head, so the rules must point at it before the scene
  // runs. Its height is local: it sits 1.5 above wherever the body is put.
  rules.TransHead = &head;
  return rules;
}

TEST(StudentReactions, AnArmedPlayerIsStaredAtAndTheGunShocks) {
  const struct {
    int weapon;
    // The item number alone picks the outcome: 0 leaves the student Normal, 3 gives LockPlayer
    // with one marker, 12 gives Shock with no marker and no look.
    Girl state;
    bool shocked;
  } cases[] = {{0, Girl::Normal, false}, {3, Girl::LockPlayer, false}, {12, Girl::Shock, true}};
  for (const auto& c : cases) {
    PoliceScene scene;
    GirlAI& student = Facing<GirlAI>(scene, 0, 10);
    scene.player().WeponNo = c.weapon;
    scene.Run(2 / 60.f);
    EXPECT_EQ(student.GetState(), c.state) << "weapon " << c.weapon;
    EXPECT_EQ(student.IsShock(), c.shocked);
    EXPECT_EQ(student.IsLook(), c.state == Girl::LockPlayer);
    EXPECT_EQ(PoliceScene::Markers(*student.TransHead), c.state == Girl::LockPlayer ? 1 : 0)
        << "only a stare raises the marker";
    if (c.shocked) {
      // A gun leaves no corpse slot to name, so the shock carries kWitnessSlot. The place is the
      // origin, not the student's own spot at z -10.
      EXPECT_EQ(student.ai.ShitaiNo, PoliceMgr::kWitnessSlot);
      EXPECT_EQ(student.ai.ShitaiPos, Vec3(0));
    }
  }
}

TEST(StudentReactions, AShockedStudentRunsHomeAndReportsThere) {
  // The slot and the music vary together: a corpse's slot without an alert plays the panic music,
  // and the witness slot during an alert plays the battle music.
  const struct {
    int slot;
    bool alert_on;
    std::string_view music;
  } cases[] = {{42, false, Define::BGM_NAME_PANIC}, {PoliceMgr::kWitnessSlot, true, Define::BGM_NAME_BATTLE}};
  for (const auto& c : cases) {
    PoliceScene scene;
    engine::Object* o = scene.Bring(0);
    ASSERT_TRUE(o);
    GirlAI& student = *o->GetComponent<GirlAI>();
    if (c.alert_on) {
      // Only the counter is raised here. No officer object comes of it, so the check below for no
      // officers on the way holds in this case too.
      PoliceMgr::PoliceCount = 1;
      scene.police.OnDiscoveryPolice();
    }
    // The place and slot given here are what the officer must carry at the end, long after the
    // student has moved away from where it was shocked.
    student.ShockBy({3, 0, 3}, c.slot);
    EXPECT_EQ(scene.music().heard_clip(), c.music) << "the shock's music waits for no alert";
    scene.Run(4.1f);
    EXPECT_EQ(student.GetState(), Girl::GoHome) << "the run home";
    EXPECT_TRUE(scene.Officers().empty()) << "no report on the way";
    // Set down at its home spot instead of running there, the student reaches the end of its way
    // at once. The next 0.1 s must both remove it and bring out one officer.
    o->transform().SetPosition(scene.spots.AppearObj(0)->transform().position());
    scene.Run(0.1f);
    EXPECT_FALSE(scene.game.FindObjectOfType<GirlAI>());
    ASSERT_EQ(scene.Officers().size(), 1u);
    EXPECT_EQ(scene.Officers()[0]->GetShitaiNo(), c.slot);
    EXPECT_EQ(scene.Officers()[0]->ShitaiPosObj->transform().position(), Vec3(3, 0, 3));
  }
}

TEST(StudentReactions, TouchingACorpseShocksWithItsSlotAndPlace) {
  PoliceScene scene;
  engine::Object* o = scene.Bring(0);
  ASSERT_TRUE(o);
  o->transform().SetPosition({20, 0, 0});
  auto& reach = o->AddComponent<engine::SphereCollider>();
  reach.is_trigger = true;
  engine::Object& doll = scene.game.Create("Doll");
  // The slot number sits on the doll while the tag and collider sit on its child, so the student
  // has to get from the touched part up to its parent to learn 33.
  doll.AddComponent<DollObj>().No = 33;
  engine::Object& part = scene.game.Create("Chest", &doll);
  part.SetTag("LookShitai");
  // At z 3 the part is outside the student's reach, which gives the untouched baseline. Moved to z
  // 0.2 later, it overlaps.
  part.transform().SetPosition({20, 0.3f, 3});
  part.AddComponent<engine::BoxCollider>().size = {0.4f, 0.3f, 0.6f};
  // Kinematic, so the part stays where the test puts it instead of falling.
  part.AddComponent<engine::RigidBody>().SetKinematic(true);
  scene.Run(0.1f);
  GirlAI& student = *o->GetComponent<GirlAI>();
  EXPECT_FALSE(student.IsShock());
  part.transform().SetPosition({20, 0.3f, 0.2f});
  scene.Run(0.1f);
  EXPECT_TRUE(student.IsShock());
  EXPECT_EQ(student.ai.ShitaiNo, 33);
  // The corpse's root follows its body, so the part's place may differ in the last bit.
  EXPECT_LT(engine::Distance(student.ai.ShitaiPos, Vec3(20, 0.3f, 0.2f)), 1e-5f);
}

// A student's tackle and strike land through the effects' pooled hit volume,
// from the foot and the hand: the tackle only knocks the held item away, the
// strike fells; the strike's end and the other limb do nothing.
TEST(StudentReactions, TheTackleFootPushesAndTheStrikeHandFells) {
  // Tackle with item 3 ends at 0 and alive; tackle with an empty hand changes nothing; only the
  // strike's "start" kills.
  const struct {
    std::string_view event, argument;
    int weapon_before, weapon_after;
    bool dead;
  } cases[] = {{"TackleAnimation", "", 3, 0, false},
               {"TackleAnimation", "", 0, 0, false},
               {"AttackAnimation", "start", 0, 0, true},
               {"AttackAnimation", "end", 0, 0, false}};
  for (const auto& c : cases) {
    PoliceScene scene;
    EffectMgr& effects = *VariableMgr::effectMgr;
    effects.BlowCollision = {"BlowCollision", Vec3{0}, engine::kIdentity, [](engine::Object& o) {
                               auto& volume = o.AddComponent<engine::SphereCollider>();
                               volume.is_trigger = true;
                               volume.radius = 0.3f;
                               o.AddComponent<BlowCollision>();
                             }};
    // The pool is filled from the template, so the template has to be assigned first.
    effects.object().GetComponent<engine::ObjectPool>()->AddPool(effects.BlowCollision, 2);
    GirlAI& student = Facing<GirlAI>(scene, 0, 3);
    auto& hands = student.object().AddComponent<StudentWeapon>();
    // Only the limb of the event reaches the player.
    hands.RightFootTrans = &scene.game.Create("rightFoot_trigger", &student.object());
    hands.RightHandTrans = &scene.game.Create("RightHand", &student.object());
    // The student stands 3 away, so the limb left alone stays out of range by its body. The chosen
    // one is set in world space to (0, 1, 0), at the player.
    const bool tackle = c.event == "TackleAnimation";
    (tackle ? hands.RightFootTrans : hands.RightHandTrans)->transform().SetPosition({0, 1, 0});
    student.m_Weapon = &hands;
    scene.player().WeponNo = c.weapon_before;
    student.object().SendMessage(c.event, c.argument);  // as the clip raises it
    scene.Run(0.1f);
    EXPECT_EQ(scene.player().WeponNo, c.weapon_after) << c.event << " " << c.argument;
    EXPECT_EQ(scene.player().IsDead(), c.dead) << c.event << " " << c.argument;
  }
}

}  // namespace
}  // namespace police_test
