#include "engine/render/skinning.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/detail_levels.h"
#include "render_fixture.h"

namespace engine::render {
namespace {

constexpr Vec4 kRed{1, 0, 0, 1};

// Poses a body by hand: bone 0 stays, bone 1 is whatever the test sets.
class HandPose final : public Component, public SkinSource {
 public:
  std::array<Mat4, 2> skin{Mat4{1}, Mat4{1}};
  std::span<const Mat4> SkinMatrices() const override { return skin; }
};

// An elbow at (0, 1, 0): the upper arm runs down to it, the forearm on to the hand.
TEST(Skinning, ABentElbowCarriesTheForearmAndBlendsAtTheJoint) {
  const Vec3 elbow{0, 1, 0};
  // Forearm bent a quarter turn forward about the elbow.
  const Mat4 bend = glm::translate(Mat4{1}, elbow) *
                    glm::rotate(Mat4{1}, glm::radians(90.0f), Vec3{1, 0, 0}) *
                    glm::translate(Mat4{1}, -elbow);
  const std::array<Mat4, 2> skin{Mat4{1}, bend};
  const struct {
    Vec3 rest;
    Vec4 weights;  // upper arm, forearm
    Vec3 expected;
  } cases[] = {
      {{0, 1.5f, 0}, {1, 0, 0, 0}, {0, 1.5f, 0}},                      // the upper arm does not move
      {{0, 0.5f, 0}, {0, 1, 0, 0}, Vec3(bend * Vec4(0, 0.5f, 0, 1))},  // the hand swings with the forearm
      {{0, 1, 0.1f}, {0.5f, 0.5f, 0, 0}, Vec3{0, 0.95f, 0.05f}},       // the joint is half of each
  };
  for (const auto& c : cases) {
    const Vec3 got = SkinnedPosition(skin, c.rest, {0, 1, 0, 0}, c.weights);
    EXPECT_LT(Distance(got, c.expected), 1e-4f) << c.rest.y;
  }
  // The hand really left its rest place: a quarter turn moves it half a unit along Z.
  EXPECT_NEAR(std::abs(SkinnedPosition(skin, {0, 0.5f, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}).z), 0.5f, 1e-4f);
}

TEST_F(RenderTest, SkinnedMeshIsDrawnWhereItsBonesPutIt) {
  // A box weighted wholly to bone 1, under a child object that is placed far off:
  // a skinned mesh is drawn in its body's model space, not its own object's.
  Object& body = game.Create("Body");
  body.transform().SetPosition({0, 0, 4});
  auto& pose = body.AddComponent<HandPose>();
  Object& part = game.Create("Part", &body);
  part.transform().SetLocalPosition({5, 5, 0});
  auto mesh = MeshBuilder().Box(Vec3{0.8f}).Build();
  mesh->bone_indices.assign(mesh->vertex_count(), {1, 0, 0, 0});
  mesh->bone_weights.assign(mesh->vertex_count(), {1, 0, 0, 0});
  auto material = std::make_shared<Material>("toon");
  material->SetColor("colour", kRed);
  part.AddComponent<MeshRenderer>(mesh, material);

  const auto at_rest = Shot();
  EXPECT_GT(at_rest->Pixel(kWidth / 2, kHeight / 2).r, 0.9f);
  pose.skin[1] = glm::translate(Mat4{1}, Vec3{1.5f, 0, 0});
  const auto moved = Shot();
  EXPECT_TRUE(Near(moved->Pixel(kWidth / 2, kHeight / 2), kSky));
  const Vec3 there = camera->WorldToScreenPoint({1.5f, 0, 4});
  EXPECT_GT(moved->Pixel(static_cast<int>(there.x), kHeight / 2).r, 0.9f);
}

TEST(Skinning, FewerBonesKeepTheStrongestAndScaleThemToTheWhole) {
  // Bone 2 carries a vertex far off; it is the weakest of three, listed first.
  const std::array<Mat4, 3> skin{Mat4{1}, Mat4{1}, glm::translate(Mat4{1}, Vec3{10, 0, 0})};
  const glm::u8vec4 bones{2, 0, 1, 0};
  const Vec4 weights{0.2f, 0.5f, 0.3f, 0};
  const struct {
    int count;
    float x;
  } cases[] = {{4, 2}, {3, 2}, {2, 0}, {1, 0}, {0, 0}, {9, 2}};  // out of range clamps to 1..4
  for (const auto& c : cases)
    EXPECT_NEAR(SkinnedPosition(skin, {0, 0, 0}, bones, weights, c.count).x, c.x, 1e-4f) << c.count;
  glm::u8vec4 sorted = bones;
  Vec4 strongest = weights;
  StrongestFirst(sorted, strongest);
  EXPECT_EQ(sorted, glm::u8vec4(0, 1, 2, 0));
  EXPECT_EQ(strongest, Vec4(0.5f, 0.3f, 0.2f, 0));
  EXPECT_EQ(LimitedWeights(strongest, 1), Vec4(1, 0, 0, 0));
}

TEST_F(RenderTest, TheRendererDrawsSkinWithTheBonesPerVertexItIsGiven) {
  // A box held mostly by two bones at rest and a fifth by one moved aside:
  // with four bones it is drawn a fifth of the way over, with one, the strongest, at rest.
  Object& body = game.Create("Body");
  body.transform().SetPosition({0, 0, 4});
  auto& pose = body.AddComponent<HandPose>();
  pose.skin[1] = glm::translate(Mat4{1}, Vec3{7.5f, 0, 0});
  Object& part = game.Create("Part", &body);
  auto mesh = MeshBuilder().Box(Vec3{0.8f}).Build();
  mesh->bone_indices.assign(mesh->vertex_count(), {1, 0, 0, 0});
  mesh->bone_weights.assign(mesh->vertex_count(), {0.2f, 0.8f, 0, 0});
  auto material = std::make_shared<Material>("toon");
  material->SetColor("colour", kRed);
  part.AddComponent<MeshRenderer>(mesh, material);

  ASSERT_EQ(render.skin_bones_per_vertex(), 4);
  const auto four = Shot();
  const int shifted = static_cast<int>(camera->WorldToScreenPoint({1.5f, 0, 4}).x);
  EXPECT_GT(four->Pixel(shifted, kHeight / 2).r, 0.9f);
  EXPECT_TRUE(Near(four->Pixel(kWidth / 2, kHeight / 2), kSky));
  render.SetSkinBonesPerVertex(1);
  const auto one = Shot();
  EXPECT_GT(one->Pixel(kWidth / 2, kHeight / 2).r, 0.9f);
  EXPECT_TRUE(Near(one->Pixel(shifted, kHeight / 2), kSky));
}

TEST(DetailLevels, PicksTheMeshByDistanceAndDrawsTheLineOnlyNear) {
  Game game;
  Object& o = game.Create("Person");
  auto& renderer = o.AddComponent<MeshRenderer>();
  auto& lod = o.AddComponent<DetailLevels>();
  const auto near = MeshBuilder().Sphere(1, 12, 24).Build(), middle = MeshBuilder().Sphere(1, 6, 12).Build();
  lod.meshes = {near, middle, nullptr};
  lod.distances = {7, 22};
  const struct {
    float metres;
    MeshHandle shown;
    bool line;
  } cases[] = {{2, near, true}, {7.5f, middle, false}, {30, nullptr, false}, {6.9f, near, true}};
  for (const auto& c : cases) {
    lod.Choose(c.metres);
    EXPECT_EQ(renderer.mesh, c.shown) << c.metres;
    EXPECT_EQ(renderer.outline, c.line) << c.metres;
  }
}

TEST(DetailLevels, SimplifiedMeshesKeepToTheBudgetAndKeepTheirBones) {
  auto mesh = MeshBuilder().Sphere(1, 24, 48).Capsule(0.3f, 2, 8, 24, At({2, 0, 0})).Build();
  mesh->bone_indices.assign(mesh->vertex_count(), {3, 4, 0, 0});
  mesh->bone_weights.assign(mesh->vertex_count(), {0.25f, 0.75f, 0, 0});
  for (size_t budget : {1000u, 200u, 60u}) {
    const auto small = Simplified(*mesh, budget);
    EXPECT_LE(small->triangle_count(), budget);
    EXPECT_GT(small->triangle_count(), budget / 4) << "too little left of the shape";
    ASSERT_EQ(small->bone_weights.size(), small->vertex_count());
    EXPECT_EQ(small->bone_indices.front(), glm::u8vec4(3, 4, 0, 0));
    // The outline of the shape stays: its extent moves by less than a seventh of its size.
    const float size = Length(mesh->bounds_max - mesh->bounds_min);
    EXPECT_LT(Length(small->bounds_max - mesh->bounds_max), size / 7) << budget;
    EXPECT_LT(Length(small->bounds_min - mesh->bounds_min), size / 7) << budget;
  }
}

}  // namespace
}  // namespace engine::render
