#include "engine/physics/overlap.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/physics/world_state.h"

namespace engine::testing {
namespace {

// A collider's shape as the world builds it, margins and pieces included.
struct Shape {
  const char* name;
  ScaledShape scaled;
};

ScaledShape Ball(float radius) {
  ScaledShape s;
  s.kind = ShapeKind::Sphere;
  s.radius = radius;
  return s;
}

ScaledShape Capsule(float radius, float height, bool vertical = true) {
  ScaledShape s;
  s.kind = ShapeKind::Capsule;
  s.radius = radius;
  s.height = height;
  s.vertical = vertical;
  return s;
}

ScaledShape Box(Vec3 half) {
  ScaledShape s;
  s.kind = ShapeKind::Box;
  s.half_extents = half;
  return s;
}

std::unique_ptr<ColliderSlot> Build(const ScaledShape& scaled) {
  auto slot = std::make_unique<ColliderSlot>();
  slot->scaled = scaled;
  MakeShape(*slot);
  return slot;
}

// The general search over a compound's pieces, the way the closed forms are
// reached: any piece met is an overlap.
bool BySearch(const btCollisionShape& a, const btTransform& at, const btCollisionShape& b,
              const btTransform& bt) {
  if (a.isCompound()) {
    const auto& compound = static_cast<const btCompoundShape&>(a);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      if (BySearch(*compound.getChildShape(i), at * compound.getChildTransform(i), b, bt)) return true;
    return false;
  }
  if (b.isCompound()) return BySearch(b, bt, a, at);
  return OverlapBySearch(static_cast<const btConvexShape&>(a), at, static_cast<const btConvexShape&>(b), bt);
}

TEST(ShapeOverlap, TheClosedFormsAnswerAsTheGeneralSearchDoes) {
  const Shape shapes[] = {
      {"ball", Ball(0.5f)},
      {"small ball", Ball(0.1f)},
      {"upright capsule", Capsule(0.3f, 1.8f)},
      {"lying capsule", Capsule(0.25f, 1.2f, false)},
      {"round capsule", Capsule(0.4f, 0.8f)},  // no segment: a ball
      {"box", Box({0.5f, 1.0f, 1.5f})},
      {"thin box", Box({2.0f, 0.02f, 0.6f})},  // its margin is half its thickness
      {"box of pieces", Box({11.0f, 0.5f, 0.5f})},
  };
  const Vec3 directions[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {1, 1, 0}, {1, -2, 3}, {-0.3f, 0.2f, 1}};
  const Quat turns[] = {Quat(1, 0, 0, 0), glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0)),
                        glm::angleAxis(glm::radians(30.f), glm::normalize(Vec3(1, 2, 0.5f))),
                        glm::angleAxis(glm::radians(135.f), glm::normalize(Vec3(0, 1, 1)))};
  // From well inside to well apart, and a hair either side of where the two
  // stop touching: the search's own answer, found by halving. (Along the
  // pieces of a much longer box the search itself errs; see below.)
  const float hairs[] = {-1e-2f, -1e-3f, 1e-3f, 1e-2f};
  int checked = 0;
  for (const Shape& sa : shapes)
    for (const Shape& sb : shapes) {
      auto a = Build(sa.scaled);
      auto b = Build(sb.scaled);
      const btTransform at =
          ToBt(Vec3(0.2f, -0.1f, 0.3f), glm::angleAxis(0.4f, glm::normalize(Vec3(0, 1, 0.2f))));
      for (const Vec3& direction : directions)
        for (const Quat& turn : turns) {
          const Vec3 way = glm::normalize(direction);
          auto pose = [&](float s) { return ToBt(FromBt(at.getOrigin()) + way * s, turn); };
          auto search = [&](float s) { return BySearch(*a->shape, at, *b->shape, pose(s)); };
          std::vector<float> distances = {0, 0.053f, 0.317f, 0.733f, 1.129f, 1.613f, 2.531f, 30};
          float in = 0, out = 60;
          if (search(in) && !search(out)) {
            for (int i = 0; i < 40; ++i) (search((in + out) / 2) ? in : out) = (in + out) / 2;
            for (float hair : hairs) distances.push_back(in + hair);
          }
          for (float s : distances) {
            if (s < 0) continue;
            const bool expected = search(s);
            EXPECT_EQ(Overlap(*a->shape, at, *b->shape, pose(s)), expected)
                << fmt::format("{} against {} moved {} by {:.4f}, turned {}", sa.name, sb.name,
                               fmt::join(&way.x, &way.x + 3, ","), s, fmt::join(&turn.x, &turn.x + 4, ","));
            ++checked;
          }
        }
    }
  EXPECT_GT(checked, 8000);
}

TEST(ShapeOverlap, ACapsuleSunkIntoALongBoxMeetsItWhereverItStands) {
  // Poses where the general search, started from the centres' difference,
  // finds a 16 metre piece further off than it is: the capsule is sunk
  // centimetres deep, as points sampled along its core show.
  auto wall = Build(Box({24, 1, 0.5f}));
  auto person = Build(Capsule(0.3f, 1.8f));
  const auto& pieces = static_cast<const btCompoundShape&>(*wall->shape);
  const btTransform at =
      ToBt(Vec3(0.2f, -0.1f, 0.3f), glm::angleAxis(0.4f, glm::normalize(Vec3(0, 1, 0.2f))));
  const Quat turn = glm::angleAxis(glm::radians(30.f), glm::normalize(Vec3(1, 2, 0.5f)));
  for (float s = 0.85f; s < 0.97f; s += 0.01f) {
    const btTransform bt = ToBt(FromBt(at.getOrigin()) + Vec3(0, 0, -s), turn);
    float deepest = 1e9f;  // the least gap beyond both margins, over the samples
    for (int i = 0; i < pieces.getNumChildShapes(); ++i) {
      const auto& piece = static_cast<const btBoxShape&>(*pieces.getChildShape(i));
      const btTransform pose = at * pieces.getChildTransform(i);
      const btVector3 half = piece.getHalfExtentsWithoutMargin();
      for (int k = 0; k <= 200; ++k) {
        const btVector3 p = pose.invXform(bt(btVector3(0, (k / 100.f - 1) * 0.6f, 0)));
        const btVector3 near(std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
                             std::clamp(p.z(), -half.z(), half.z()));
        deepest = std::min(deepest, (p - near).length() - piece.getMargin() - 0.3f);
      }
    }
    ASSERT_LT(deepest, -0.01f) << "sunk at " << s;
    EXPECT_TRUE(Overlap(*wall->shape, at, *person->shape, bt)) << "sunk " << -deepest << " at " << s;
  }
}

TEST(ShapeOverlap, ShapesExactlyTouchingCountAsTouching) {
  // Cases whose touch is exact in binary: the answer must be "touching".
  const struct {
    const char* what;
    ScaledShape a, b;
    Vec3 offset;
  } cases[] = {
      {"two balls", Ball(0.5f), Ball(0.25f), {0.75f, 0, 0}},
      {"a ball on a capsule's cap", Capsule(0.5f, 3), Ball(0.5f), {0, 2, 0}},
      {"a ball on a capsule's side", Capsule(0.5f, 3), Ball(0.5f), {0, 0.5f, -1}},
      {"two capsules side by side", Capsule(0.5f, 2), Capsule(0.25f, 2, false), {0.75f, 0, 0}},
      {"a ball on a box", Box({1, 1, 1}), Ball(0.5f), {0, 1.5f, 0}},
      {"a capsule on a box", Box({1, 1, 1}), Capsule(0.5f, 2, false), {0.5f, 1.5f, 0}},
      {"two boxes", Box({1, 1, 1}), Box({0.5f, 0.5f, 0.5f}), {0.25f, 1.5f, 0}},
  };
  for (const auto& c : cases) {
    auto a = Build(c.a);
    auto b = Build(c.b);
    const btTransform at = ToBt(Vec3(0), Quat(1, 0, 0, 0));
    const btTransform bt = ToBt(c.offset, Quat(1, 0, 0, 0));
    EXPECT_TRUE(Overlap(*a->shape, at, *b->shape, bt)) << c.what;
    const btTransform apart = ToBt(c.offset * 1.001f, Quat(1, 0, 0, 0));
    EXPECT_FALSE(Overlap(*a->shape, at, *b->shape, apart)) << c.what << ", a hair apart";
  }
}

}  // namespace
}  // namespace engine::testing
