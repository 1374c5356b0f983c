/*
 * Strikes blows in a small world and records what they ask of the player, of people and of
 * corpses. A blow is a short-lived volume that the effect manager takes from a pool and sets on a
 * limb; its maker's name, its power and the tag of what it touches decide the outcome. The
 * receivers are shared by all volumes, so each world installs its own before the first blow.
 */
#include "core/effects/blow_collision.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/effects/effects_world.h"

namespace {

// What the receivers of a hit were asked to do.
struct Calls {
  // Stays empty unless a release is asked for, which sets no call apart from a call with a zero
  // velocity.
  std::optional<engine::Vec3> release;
  std::vector<std::string> hits;
  std::vector<std::pair<std::string, engine::Vec3>> blows;
};

struct HitWorld : EffectsWorld {
  Calls calls;
  EffectMgr& mgr = Effects();
  engine::Object& hand = game.Create("Hand");

  HitWorld() {
    // The receivers are static and capture this world, so they are valid only while it lives; the
    // next HitWorld replaces them.
    BlowCollision::Receivers.RelaseWepon = [this](TPSPlayer&, engine::Vec3 v) { calls.release = v; };
    BlowCollision::Receivers.AttackHit = [this](TPSPlayer&, engine::Object& hit, engine::Vec3, bool bullet) {
      EXPECT_TRUE(bullet);
      calls.hits.push_back(hit.name());
    };
    BlowCollision::Receivers.Blowoff = [this](engine::Object& hit, engine::Vec3 v) {
      calls.blows.emplace_back(hit.name(), v);
    };
    // The hand starts out of reach, and the world runs a little before any blow is struck.
    hand.transform().SetPosition({0, 0, 10});
    Run(0.1f);
  }

  // A blow by `owner` from the hand, moved onto `at`; over when this returns.
  void Blow(const std::string& owner, float power, engine::Vec3 at) {
    // The hand moves first because the volume takes its place from the limb when it is spawned.
    // The half second that follows outlasts the volume's 0.4 s.
    hand.transform().SetPosition(at);
    mgr.OnBlowCollision(owner, hand.transform(), power);
    Run(0.5f);
  }
  // Beside the player, wherever it stands.
  engine::Vec3 NearPlayer(engine::Vec3 offset) const { return player_object.transform().position() + offset; }
};

TEST(BlowCollision, APowerfulBlowKillsThePlayerAndAPushOnlyKnocksTheHeldItemAway) {
  {
    HitWorld world;
    world.Blow("Sensei", 1, world.NearPlayer({0.2f, 0, 0}));
    EXPECT_TRUE(world.player.IsDead());
    EXPECT_FALSE(world.calls.release);
  }
  {
    HitWorld world;
    // The volume lies 0.5 to the player's -X side, so the item flies toward +X. The power is 0, so
    // the speed of 4 does not come from it.
    world.Blow("Student", 0, world.NearPlayer({-0.5f, 0, 0}));
    EXPECT_FALSE(world.player.IsDead()) << "a tackle never kills";
    ASSERT_TRUE(world.calls.release);
    // Away from the volume (+X) and up, at 4.
    EXPECT_NEAR(world.calls.release->x, 4, 1e-3f);
    EXPECT_NEAR(world.calls.release->y, 4, 1e-3f);
    EXPECT_NEAR(world.calls.release->z, 0, 1e-3f);
  }
}

TEST(BlowCollision, TheMakersNameIsSparedWhateverTheTag) {
  HitWorld world;
  world.Thing("Sensei", "Enemy", {5, 0, 0});
  // Both blows have a power that would count against another target, so the shared name alone
  // spares them.
  world.Blow("Player", 1, world.NearPlayer({0.2f, 0, 0}));
  world.Blow("Sensei", 1, {5.2f, 0, 0});
  EXPECT_FALSE(world.player.IsDead());
  EXPECT_TRUE(world.calls.hits.empty()) << "another object of the maker's name is spared too";
}

TEST(BlowCollision, PeopleAreHitOnlyByAPowerfulBlow) {
  // A hit needs both a fitting tag and some power: Enemy at 0 and Untagged at 1 each fail on one
  // of the two.
  const struct {
    const char* tag;
    float power;
    bool hit;
  } cases[] = {{"Enemy", 1, true}, {"Senpai", 5, true}, {"Enemy", 0, false}, {"Untagged", 1, false}};
  for (const auto& c : cases) {
    HitWorld world;
    world.Thing("Someone", c.tag, {5, 0, 0});
    world.Blow("Player", c.power, {5.3f, 0, 0});
    EXPECT_EQ(world.calls.hits.size(), c.hit ? 1u : 0u) << c.tag << " power " << c.power;
  }
}

TEST(BlowCollision, ACorpseIsKnockedAwayAndUpInProportionToThePower) {
  for (float power : {0.f, 1.f, 5.f}) {
    HitWorld world;
    world.Thing("Leg", "LookShitai", {5, 0, 1});
    // The blow lands 0.2 short of the leg on Z, so away means +Z. Power 5 gives 20 upward and 20
    // along Z, and power 0 still makes the call, with no velocity.
    world.Blow("Player", power, {5, 0, 0.8f});
    ASSERT_EQ(world.calls.blows.size(), 1u) << power;
    const engine::Vec3 v = world.calls.blows[0].second;
    EXPECT_NEAR(v.x, 0, 1e-3f);
    EXPECT_NEAR(v.y, 4 * power, 1e-3f);
    EXPECT_NEAR(v.z, 4 * power, 1e-3f);
  }
}

TEST(BlowCollision, TheVolumeFollowsItsLimbAndGoesBackToItsPoolAfterItsMoment) {
  HitWorld world;
  world.mgr.OnBlowCollision("Sensei", world.hand.transform(), 1);
  BlowCollision* volume = nullptr;
  // The pool's resting copies are children too, so the one in use is picked out by its active
  // state.
  for (auto* v : world.mgr.object().GetComponentsInChildren<BlowCollision>())
    if (v->object().active_self()) volume = v;
  ASSERT_NE(volume, nullptr);
  world.hand.transform().SetPosition({2, 0, 10});
  world.Run(0.2f);
  EXPECT_NEAR(engine::Distance(volume->transform().position(), {2, 0, 10}), 0, 1e-4f);

  // The limb goes: the volume stays where it last was.
  world.game.Destroy(world.hand);
  // Some 0.3 s have passed, so the volume is still out; the next run takes it to 0.45 s, past its
  // 0.4 s.
  world.Run(0.1f);
  EXPECT_TRUE(volume->object().active_self());
  EXPECT_NEAR(engine::Distance(volume->transform().position(), {2, 0, 10}), 0, 1e-4f);
  world.Run(0.15f);
  EXPECT_FALSE(volume->object().active_self()) << "back in the pool after 0.4 s";

  // Taken again, it is young and unowned until it is armed.
  volume->object().SetActive(true);
  // Being activated does not clear the last use; this message resets the age, the maker's name and
  // the limb.
  volume->object().SendMessage("OnSpawn");
  EXPECT_EQ(volume->m_count, 0);
  EXPECT_EQ(volume->m_name, "none");
  EXPECT_FALSE(volume->trans);
}

TEST(BlowCollision, EachColliderThatEntersIsHitOnce) {
  HitWorld world;
  world.Thing("A", "Enemy", {5, 0, 0});
  world.Thing("B", "Enemy", {5.4f, 0, 0});
  world.Blow("Player", 1, {5.2f, 0, 0});
  // The volume overlaps both for many frames, yet each name appears once. The comparison depends
  // on order as well, A before B.
  EXPECT_EQ(world.calls.hits, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
