/*
 * Builds the wardrobe's meshes, faces and whole people and measures them without drawing a
 * picture. Signatures reveal neighbouring list entries that came out alike, and triangle counts
 * hold people to a budget at three levels of detail. The last two tests push a bent pose through
 * the skinning and compare hand targets with the length of an arm. Tests that make whole people
 * call Install first, and the hair and hat they change in the shared SaveData are put back
 * afterwards.
 */
#include "content/wardrobe/wardrobe.h"

#include <functional>

#include <gtest/gtest.h>

#include "content/wardrobe/costume.h"
#include "content/wardrobe/hair.h"
#include "core/save/save_data.h"
#include "engine/animation/animator.h"
#include "engine/render/detail_levels.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game.h"
#include "player/body/body_skin.h"
#include "player/body/player_model.h"

namespace wardrobe {
namespace {

using engine::Object;
using engine::render::DetailLevels;

// What a mesh looks like, as one number: where its vertices are and their colours.
size_t Signature(const Mesh& mesh) {
  size_t h = mesh.vertex_count();
  // Rounds to a thousandth so that tiny differences in arithmetic do not count as a different
  // look. Multiplying before mixing makes the order of the values matter too.
  auto mix = [&](float v) { h = h * 1000003u ^ std::hash<float>()(std::round(v * 1000) / 1000); };
  // The unequal factors make swapped axes give different sums: (1, 2, 0) gives 7 and (2, 1, 0)
  // gives 5. Different points can still share a sum, so equal signatures hint at equal meshes
  // without proving it.
  for (const Vec3& p : mesh.positions) mix(p.x + 3 * p.y + 7 * p.z);
  for (const Vec4& c : mesh.colours) mix(c.r + 3 * c.g + 7 * c.b);
  return h;
}

// One row of the test below: signature builds entry n afresh and sums it up, for n from 0 to size
// - 1.
struct List {
  const char* name;
  size_t size;
  std::function<size_t(int)> signature;
};

TEST(Wardrobe, EveryListNumberBuildsAndLooksUnlikeItsNeighbours) {
  const Build girl, boy{1.7f, true};
  // The returned function keeps only a view of the rows, so the costume lists must live on after
  // this call.
  auto costumes = [](std::span<const Costume> rows, Build b) {
    return [rows, b](int n) {
      Build own = b;
      // A row may overrule the build it is given: it can make the body male, and a height above 0
      // replaces the default. Lists such as the teachers all start from the girl's build and
      // depend on this.
      own.male = b.male || rows[n].male;
      if (rows[n].height > 0) own.height = rows[n].height;
      return Signature(*BodyMesh(rows[n], own, kNearDetail));
    };
  };
  auto hair = [](bool male, bool swinging) {
    return [male, swinging](int n) {
      return Signature(
          *HairMesh(HairStyles(male)[n], Build{male ? 1.7f : 1.6f, male}, kNearDetail, swinging));
    };
  };
  const List lists[] = {
      {"player costumes, female", 19, costumes(PlayerCostumes(false), girl)},
      {"player costumes, male", 9, costumes(PlayerCostumes(true), boy)},
      {"student costumes, female", 18, costumes(StudentCostumes(false), girl)},
      {"student costumes, male", 12, costumes(StudentCostumes(true), boy)},
      {"teachers", 6, costumes(TeacherCostumes(), girl)},
      {"club leaders", 12, costumes(LeaderCostumes(), girl)},
      {"residents", 10, costumes(ResidentCostumes(), girl)},
      {"officers", 2, costumes(OfficerCostumes(), girl)},
      {"hair, female", 32, hair(false, true)},
      {"hair, female, stiff", 32, hair(false, false)},
      {"hair, male", 7, hair(true, true)},
      {"hair colours", 15,
       [](int n) {
         return std::hash<float>()(HairColours()[n].r * 7 + HairColours()[n].g * 3 + HairColours()[n].b);
       }},
      {"faces, female", 14,
       [](int n) {
         return std::hash<std::string_view>()(
             std::string_view(reinterpret_cast<const char*>(Faces(false, Eyes::Open)[n]->pixels().data()),
                              Faces(false, Eyes::Open)[n]->pixels().size()));
       }},
      {"faces, male", 14,
       [](int n) {
         return std::hash<std::string_view>()(
             std::string_view(reinterpret_cast<const char*>(Faces(true, Eyes::Open)[n]->pixels().data()),
                              Faces(true, Eyes::Open)[n]->pixels().size()));
       }},
      {"accessories", kAccessoryCount,
       [](int n) { return Signature(*AccessoryMesh(n, Build{}, kNearDetail)); }},
  };
  for (const List& list : lists) {
    std::vector<size_t> seen;
    for (size_t n = 0; n < list.size; ++n) seen.push_back(list.signature(static_cast<int>(n)));
    // Only entries next to each other are compared; two equal ones further apart go unnoticed.
    // Stopping at n + 1 keeps the last comparison inside the list.
    for (size_t n = 0; n + 1 < list.size; ++n) {
      // The three "none" accessories are alike by design.
      const auto none = [](size_t k) { return k == 0 || k == 8 || k == 21; };
      // A pair is skipped when either side is a "none", so 7 with 8 and 8 with 9 both drop out.
      if (std::string_view(list.name) == "accessories" && (none(n) || none(n + 1))) continue;
      EXPECT_NE(seen[n], seen[n + 1]) << list.name << " " << n << " and " << n + 1;
    }
  }
  EXPECT_EQ(AccessoryMesh(8, Build{}, kNearDetail)->triangle_count(), 0u);
  // The face pictures were baked: a plain stand-in would be one pixel.
  EXPECT_GT(Faces(false, Eyes::Shut)[3]->width(), 1);
}

// Every triangle a person draws at one level, its ink line counted again.
long Triangles(Object& person, int level) {
  long total = 0;
  for (auto* lod : person.GetComponentsInChildren<DetailLevels>(true)) {
    // Passes 0, 10 or 100 for levels 0, 1 and 2. These values have to fall inside the matching
    // ranges of DetailLevels, or the wrong mesh is counted.
    lod->Choose(level == 0 ? 0.0f : level == 1 ? 10.0f : 100.0f);
    const auto* renderer = lod->object().GetComponent<engine::render::MeshRenderer>();
    // A part may have no mesh at the chosen level; it then adds nothing.
    if (!renderer->mesh) continue;
    // An outlined mesh is drawn twice, so 1000 triangles cost 2000 of the budget.
    total += static_cast<long>(renderer->mesh->triangle_count()) * (renderer->outline ? 2 : 1);
  }
  return total;
}

TEST(Wardrobe, PeopleKeepToTheirTriangleBudgets) {
  Install();
  engine::Game game;
  // Kept for the end of the test, since the values are shared with everything else that reads
  // SaveData.
  const int saved_hair = SaveData::HairNo_Female, saved_hat = SaveData::HatNo_Female;
  // The fullest look: the longest hair and a hat on every costume.
  SaveData::HairNo_Female = 25;
  SaveData::HatNo_Female = 13;
  const long budgets[] = {9000, 3000, 400};
  for (int gender : {0, 1}) {
    const int costumes = gender ? 9 : 19;
    for (int costume = 0; costume < costumes; ++costume) {
      Object& holder = game.Create("Person");
      // The looks must already be in SaveData when Create builds the body.
      Object& body = holder.AddComponent<PlayerModel>().Create(holder, gender, costume);
      for (int level = 0; level < 3; ++level)
        EXPECT_LE(Triangles(body, level), budgets[level]) << gender << " " << costume << " level " << level;
      // The budget alone would accept an empty body, so the far level needs a lower bound as well.
      EXPECT_GT(Triangles(body, 2), 150) << "a far person is still a person";
      game.Destroy(holder);
    }
  }
  // These bodies come from ready templates and are held to the nearest and farthest budgets only.
  for (const auto& list : {StudentBodies(false), TeacherBodies(), OfficerBodies()})
    for (const auto& t : list) {
      Object& body = game.Instantiate(t);
      EXPECT_LE(Triangles(body, 0), budgets[0]) << t.name;
      EXPECT_LE(Triangles(body, 2), budgets[2]) << t.name;
      game.Destroy(body);
    }
  Object& cat = game.Instantiate(CatBody());
  EXPECT_LE(Triangles(cat, 0), budgets[0]);
  EXPECT_LE(Triangles(cat, 2), budgets[2]);
  EXPECT_GT(Triangles(cat, 2), 20);
  SaveData::HairNo_Female = saved_hair;
  SaveData::HatNo_Female = saved_hat;
}

TEST(Wardrobe, TheSkinFollowsABentElbow) {
  Install();
  engine::Game game;
  Object& holder = game.Create("Player");
  Object& body = holder.AddComponent<PlayerModel>().Create(holder, 0, 0);
  auto& animator = *body.GetComponent<engine::Animator>();
  // The frame comes before the pose is written. A later one could let the animator replace the
  // bent arm with its own pose.
  game.Frame(1 / 60.0f);
  // Bend the right elbow a quarter turn forward, as a pose the clips could give.
  engine::Pose pose;
  pose[Bone::LowerArmR] = glm::angleAxis(glm::radians(-90.0f), Vec3{1, 0, 0});
  // Solve carries the elbow's turn down to the hand and gives the bones in model space. Publish
  // has to follow before the skin matrices are read.
  animator.model_pose() = animator.skeleton().Solve(pose);
  animator.Publish();
  const auto skin = body.GetComponent<BodySkin>()->SkinMatrices();
  const Mesh& mesh = *body.GetComponent<engine::render::MeshRenderer>()->mesh;
  const Vec3 hand = animator.model_pose().position[engine::Index(Bone::HandR)];
  const Vec3 elbow = animator.skeleton().RestPosition(Bone::LowerArmR);
  int hand_vertices = 0, shoulder_vertices = 0;
  for (size_t v = 0; v < mesh.vertex_count(); ++v) {
    const auto& bones = mesh.bone_indices[v];
    const Vec4& w = mesh.bone_weights[v];
    const Vec3 moved = engine::render::SkinnedPosition(skin, mesh.positions[v], bones, w);
    // Takes only vertices held almost wholly by the hand bone. Those blended with the forearm do
    // not keep their distance from the hand joint.
    if (bones[0] == engine::Index(Bone::HandR) && w[0] > 0.99f) {
      // The hand came up with the forearm, rigidly, to where the bent bones put it.
      const Vec3 rest_hand = animator.skeleton().RestPosition(Bone::HandR);
      EXPECT_NEAR(engine::Distance(moved, hand), engine::Distance(mesh.positions[v], rest_hand), 1e-3f);
      EXPECT_GT(engine::Distance(moved, mesh.positions[v]), 0.15f);
      ++hand_vertices;
    }
    // Stays more than 0.1 above the elbow at rest, clear of the part of the sleeve that bends with
    // the joint.
    if (bones[0] == engine::Index(Bone::UpperArmR) && w[0] > 0.99f && mesh.positions[v].y > elbow.y + 0.1f) {
      EXPECT_LT(engine::Distance(moved, mesh.positions[v]), 1e-3f) << "the upper arm stays";
      ++shoulder_vertices;
    }
  }
  // Shows that both groups were found at all; with no matching vertices the checks in the loop
  // would never run.
  EXPECT_GT(hand_vertices, 10);
  EXPECT_GT(shoulder_vertices, 10);
  // The hand really moved: forward of the body, not hanging at the side.
  EXPECT_GT(std::abs(hand.z - animator.skeleton().RestPosition(Bone::HandR).z), 0.2f);
}

TEST(Wardrobe, HandTargetsPutTheHandsBeforeTheChest) {
  Install();
  engine::Game game;
  // Local positions the rules give the hand targets: the big box, then the gun.
  const struct {
    int gender;
    Vec3 right, left;
  } holds[] = {{0, {0.3f, 4.5f, 0}, {-0.3f, 4.5f, 0}},
               {0, {0.22f, 4.67f, 0}, {-0.139f, 4.41f, 0.058f}},
               {1, {0.5f, 5.61f, 0}, {0.09f, 5.09f, -0.27f}}};
  for (const auto& hold : holds) {
    Object& holder = game.Create("Player");
    Object& body = holder.AddComponent<PlayerModel>().Create(holder, hold.gender, 0);
    const auto& skeleton = body.GetComponent<engine::Animator>()->skeleton();
    // The straight line from shoulder to hand at rest serves as the arm's length. The check below
    // allows 5 percent more.
    const float reach =
        engine::Distance(skeleton.RestPosition(Bone::UpperArmR), skeleton.RestPosition(Bone::HandR));
    for (auto [name, local, shoulder] : {std::tuple{"RightHand_IK", hold.right, Bone::UpperArmR},
                                         std::tuple{"LeftHand_IK", hold.left, Bone::UpperArmL}}) {
      Object* target = body.FindDeep(name, true);
      ASSERT_NE(target, nullptr) << name;
      target->transform().SetLocalPosition(local);
      // The target was set in its parent's space, with heights such as 4.5 that do not compare
      // with the skeleton. Going through the world position into the body's space puts it in the
      // same units as the rest positions.
      const Vec3 at = body.transform().InverseTransformPoint(target->transform().position());
      EXPECT_GT(at.z, 0.15f) << name << " in front";
      EXPECT_LT(engine::Distance(at, skeleton.RestPosition(shoulder)), reach * 1.05f)
          << name << " within reach";
      EXPECT_GT(at.y, skeleton.RestPosition(Bone::Hips).y) << name << " above the hips";
    }
    game.Destroy(holder);
    game.Frame(1 / 60.0f);
  }
}

}  // namespace
}  // namespace wardrobe
