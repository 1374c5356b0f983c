// What a student brings into the scene: the item it was created with, kept
// through a change of clothes, and a saved pose that must land on the ground.
#include "../engine/navigation/nav_fixture.h"
#include "characters/body/hand_items.h"
#include "characters/body/npc_model.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "people_fixture.h"

namespace people_test {
namespace {

constexpr int kSlot = 40;
constexpr int kBag = 1, kRacket = 2;

// A body with a shoulder to carry things on, and three items to carry.
engine::Template Body(int number) {
  return {"Body" + std::to_string(number), Vec3{0}, engine::kIdentity, [](engine::Object& body) {
            auto& items = body.AddComponent<StudentWeapon>();
            items.LeftShoulderTrans = &body.game().Create("ShoulderL", &body);
            for (int i = 0; i < 3; ++i)
              items.WeponList.push_back(
                  {"Item" + std::to_string(i), Vec3{0}, engine::kIdentity, [](engine::Object&) {}});
          }};
}

// A student in the town's own shape: an agent on the walkable surface and clothes.
engine::Template DressedStudent() {
  return {"Student", Vec3{0}, engine::kIdentity, [](engine::Object& o) {
            o.SetTag("Enemy");
            o.AddComponent<engine::NavMeshAgent>();
            o.AddComponent<AIEngine>();
            auto& model = o.AddComponent<NpcModel>();
            for (int i = 0; i < 4; ++i) model.ModelList.push_back(Body(i));
            o.AddComponent<GirlAI>();
          }};
}

// A 20 by 20 walkable floor round the origin; the homes lie on it.
struct StudentsOnAFloor : PeopleScene {
  engine::NavigationSystem& navigation = game.AddSystem(std::make_unique<engine::NavigationSystem>());

  explicit StudentsOnAFloor(int mode) {
    SaveData::GameMode = mode;
    spawner.GirlPrefub = spawner.BoyPrefub = DressedStudent();
    engine::NavBakeInput input;
    input.solids.push_back(engine::test::Floor({0, 0, 0}, {20, 20}));
    auto mesh = engine::NavMesh::FromBytes(engine::BakeNavMesh(input));
    navigation.SetMesh(std::move(mesh));
    spots.AppearObjList[kSlot]->transform().SetPosition({3, 0, -4});
    StudentData& record = VariableMgr::StudentDataList[kSlot];
    record.GenderNo = 0;
    record.StudentNo = kSlot;
    SaveManager::m_data->bStudentHomeFlag[kSlot] = false;
  }

  GirlAI* Student() {
    engine::Object* o = Bring(kSlot);
    return o ? o->GetComponent<GirlAI>() : nullptr;
  }
  // The item the student's body now has on its shoulder, 0 for none.
  int Carried(const GirlAI& s) {
    const auto* items = s.object().GetComponentInChildren<StudentWeapon>();
    return items && items->WeaponObj ? items->GetNo() : 0;
  }
};

TEST(StudentItems, TheItemOfCreateIsCarriedAndKeptThroughAChangeOfClothes) {
  const struct {
    int mode;
    int saved_item;
    int carried;
  } cases[] = {{0, kRacket, kBag}, {1, kRacket, kRacket}, {1, 0, 0}};
  for (const auto& c : cases) {
    StudentsOnAFloor scene(c.mode);
    SaveManager::m_data->StudentWeapon[kSlot] = c.saved_item;
    SaveManager::m_data->StudentPos[kSlot] = {1, 0, 1};
    GirlAI* s = scene.Student();
    ASSERT_TRUE(s) << c.mode;
    EXPECT_EQ(scene.Carried(*s), c.carried) << "free play carries the bag, a story its saved item";
    s->ChangeCostume(3);
    scene.Run(0.2f);
    EXPECT_EQ(scene.Carried(*s), c.carried) << "the new clothes carry it too";
    EXPECT_EQ(s->GetWeaponNo(), c.carried);
    EXPECT_EQ(s->object().GetComponentsInChildren<StudentWeapon>().size(), 1u) << "one body at a time";
  }
}

TEST(StudentItems, ASaveJustAfterAChangeOfClothesKeepsTheItem) {
  StudentsOnAFloor scene(1);
  SaveManager::m_data->StudentWeapon[kSlot] = kRacket;
  SaveManager::m_data->StudentPos[kSlot] = {1, 0, 1};
  GirlAI* s = scene.Student();
  ASSERT_TRUE(s);
  s->ChangeCostume(2);
  scene.Run(0.05f);  // the new body has no hair, face or item holder yet
  SaveManager::m_data->StudentWeapon[kSlot] = 0;
  VariableMgr::Save(scene.game);
  EXPECT_EQ(SaveManager::m_data->StudentWeapon[kSlot], kRacket);
  // The record saved then brings the student back with it.
  scene.game.Destroy(s->object());
  scene.Run(1 / 60.f);
  GirlAI* again = scene.Student();
  ASSERT_TRUE(again);
  EXPECT_EQ(scene.Carried(*again), kRacket);
  EXPECT_EQ(SaveManager::m_data->StudentCostumeFemale[kSlot], 2);
}

TEST(StudentItems, ASavedPoseOffTheWalkableSurfaceLandsOnItsNearestPointOrAtHome) {
  const struct {
    Vec3 saved;
    Vec3 placed;
  } cases[] = {
      {{4, 0, 4}, {4, 0, 4}},     // on the floor: as saved
      {{11, 0, 2}, {10, 0, 2}},   // just past its edge: the nearest point on it
      {{2, 0.8f, 3}, {2, 0, 3}},  // in the air over it: down onto it
      {{60, 0, 60}, {3, 0, -4}},  // nowhere near: home
      {{2, -30, 3}, {3, 0, -4}},  // far below it: home
  };
  for (const auto& c : cases) {
    StudentsOnAFloor scene(1);
    SaveManager::m_data->StudentPos[kSlot] = c.saved;
    GirlAI* s = scene.Student();
    ASSERT_TRUE(s);
    const Vec3 at = s->transform().position();
    EXPECT_NEAR(at.x, c.placed.x, 0.6f) << c.saved.x << " " << c.saved.y << " " << c.saved.z;
    EXPECT_NEAR(at.y, c.placed.y, 0.6f) << c.saved.x << " " << c.saved.y << " " << c.saved.z;
    EXPECT_NEAR(at.z, c.placed.z, 0.6f) << c.saved.x << " " << c.saved.y << " " << c.saved.z;
  }
}

}  // namespace
}  // namespace people_test
