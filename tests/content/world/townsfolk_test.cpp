/*
 * Builds the townsfolk on a bare set of club spots and checks that their rules and their figures
 * are joined up. The fixture installs the wardrobe and the systems first, then the spots, then the
 * people, and runs a moment before any test looks at them. One test compares the animator each
 * person's rules hold with the one on the figure, and its controller with the shared one. The
 * other plays the senior's kiss and follows its collider through it.
 */
#include "content/world/townsfolk.h"

#include <memory>

#include <gtest/gtest.h>

#include "characters/anim/npc_animator.h"
#include "characters/position_mgr.h"
#include "characters/senior/senpai_ai.h"
#include "characters/senior/senpai_animator.h"
#include "characters/town/club_leader_ai.h"
#include "characters/town/npc_ai.h"
#include "content/wardrobe/wardrobe.h"
#include "core/save/save_data.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace content {
namespace {

class Townsfolk : public ::testing::Test {
 protected:
  Townsfolk() {
    wardrobe::Install();
    // This is a static that another test may have changed, so it is set before anyone is built.
    SaveData::GenderNo = 0;
    game.AddSystem(std::make_unique<engine::PhysicsWorld>());
    game.AddSystem(std::make_unique<engine::AnimationSystem>());
    auto& spots = game.Create("PositionMgr").AddComponent<PositionMgr>();
    // Each club gets one spot before the people are built from the same PositionMgr.
    for (int club = 0; club < ClubLeaderAI::kClubs; ++club)
      spots.ClubList(club)->push_back(&game.Create("ClubSpot"));
    BuildTownsfolk(game, spots);
    Run(0.1f);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.f) game.Frame(1 / 60.f);
  }
  // The one animator of a person's figure, which the rules must hold.
  const engine::AnimatorController* Moves(const engine::Object& person, const engine::Animator* held) {
    // Uses EXPECT rather than ASSERT because it returns a value; with no animator it reports the
    // failure and returns null.
    const auto animators = person.GetComponentsInChildren<engine::Animator>();
    EXPECT_EQ(animators.size(), 1u) << person.name() << ": the figure's stock animator is gone";
    EXPECT_EQ(held, animators.empty() ? nullptr : animators.front()) << person.name();
    return animators.empty() ? nullptr : &animators.front()->controller();
  }

  engine::Game game;
};

TEST_F(Townsfolk, EveryoneMovesByThePeoplesOwnControllers) {
  int leaders = 0, residents = 0;
  // Leaders and residents share a tag and are told apart by their component; anything else with
  // the tag is passed over.
  for (engine::Object* o : game.FindAllWithTag("Enemy")) {
    if (const auto* leader = o->GetComponent<ClubLeaderAI>()) {
      EXPECT_EQ(Moves(*o, leader->anim.get()), npc_animator::StudentController().get());
      EXPECT_TRUE(leader->TransHead) << o->name();
      ++leaders;
    } else if (const auto* resident = o->GetComponent<NpcAI>()) {
      EXPECT_EQ(Moves(*o, resident->anim.get()), npc_animator::TeacherController().get());
      ++residents;
    }
  }
  // Without these counts the loop would pass even if nobody had been built.
  EXPECT_EQ(leaders, ClubLeaderAI::kClubs);
  EXPECT_EQ(residents, NpcAI::kRoles);
  engine::Object* senior = game.FindWithTag("Senpai");
  ASSERT_TRUE(senior);
  EXPECT_EQ(Moves(*senior, senior->GetComponent<SenpaiAI>()->anim.get()), SenpaiController().get());
}

// The peck is the senior's own gesture: its clip's events reach the senior,
// whose collider is off while it lasts.
TEST_F(Townsfolk, TheSeniorsPeckPutsItsColliderOffAndOnAgain) {
  auto* senior = game.FindWithTag("Senpai")->GetComponent<SenpaiAI>();
  ASSERT_TRUE(senior->anim && senior->col);
  senior->State_ToKiss();
  Run(0.7f);
  EXPECT_TRUE(senior->anim->GetCurrentState().IsName("kiss"));
  EXPECT_FALSE(senior->col->enabled());
  // By now 2.2 seconds have passed since the kiss began, and the senior is either idle or still
  // blending out of it.
  Run(1.5f);
  EXPECT_TRUE(senior->col->enabled());
  EXPECT_TRUE(senior->anim->GetCurrentState().IsName("idle") || senior->anim->IsInTransition());
}

}  // namespace
}  // namespace content
