// A transform keeps its world rotation between asks; it must always be the one
// its own turn and every turn above it give.
#include "engine/scene/transform.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/game.h"

namespace engine {
namespace {

// Works the world rotation out afresh, from the root down: the parent's result goes on the left of
// the local turn and the product is normalized at each level. A root gives its local rotation as
// it stands.
Quat WalkedRotation(const Transform& t) {
  return t.parent() ? glm::normalize(WalkedRotation(*t.parent()) * t.local_rotation()) : t.local_rotation();
}

TEST(Transform, KeptWorldRotationFollowsEveryTurnAndParentAbove) {
  Game game;
  Transform& school = game.Create("School").transform();
  Transform& room = game.Create("Room", &school.object()).transform();
  Transform& desk = game.Create("Desk", &room.object()).transform();
  Transform& shed = game.Create("Shed").transform();
  // The steps share the four transforms and each starts from what the last one left, so their
  // order matters. The tree begins as school > room > desk with the shed apart, and ends as shed >
  // desk > room.
  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"the school turned",
       [&] {
         school.SetLocalEuler({0, 40, 0});
       }},
      {"the room turned under it",
       [&] {
         room.SetLocalEuler({10, 0, 25});
       }},
      {"the desk set by its world turn",
       [&] {
         desk.SetEuler({0, -90, 5});
       }},
      {"the school turned again",
       [&] {
         school.Rotate({0, 15, 0});
       }},
      {"the desk moved to the shed, keeping its turn", [&] { desk.SetParent(&shed); }},
      {"the shed turned",
       [&] {
         shed.SetLocalEuler({0, 0, 60});
       }},
      {"the room made a root as it stands", [&] { room.SetParent(nullptr, false); }},
      {"the room put under the desk", [&] { room.SetParent(&desk, false); }},
      {"the shed turned with all below",
       [&] {
         shed.Rotate({30, 0, 0}, true);
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // Asking all four after each step also leaves each with a rotation to keep, so the next change
    // has an old value to replace.
    for (const Transform* t : {&school, &room, &desk, &shed}) {
      const Quat walked = WalkedRotation(*t);
      const Quat kept = t->rotation();
      // Compared exactly, so the kept rotation must come from the same products, normalized in the
      // same order, as the walk.
      EXPECT_EQ(kept.x, walked.x) << t->object().name();
      EXPECT_EQ(kept.y, walked.y) << t->object().name();
      EXPECT_EQ(kept.z, walked.z) << t->object().name();
      EXPECT_EQ(kept.w, walked.w) << t->object().name();
    }
  }
}

}  // namespace
}  // namespace engine
