// The weapons of the town: a held and a dropped form for every number, and
// one of each lying at rest in its place.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "characters/position_mgr.h"
#include "content/weapons/weapons.h"
#include "content/world/town/town.h"
#include "core/effects/blow_collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/tps_player.h"
#include "player/weapons/item_wepon.h"
#include "player/weapons/player_weapon.h"
#include "player/weapons/weapon_data.h"

namespace {

// The whole town with its weapons, already settled: by the time a test starts, three seconds have
// passed and placed still holds the positions from before the fall.
struct ArmedTown {
  engine::Game game;
  engine::PhysicsWorld& world = game.AddSystem(std::make_unique<engine::PhysicsWorld>());
  TPSPlayer* player = nullptr;
  std::map<int, engine::Vec3> placed;  // where each number was put down

  ArmedTown() {
    game.RegisterScene("town", [this](engine::Game& g) {
      content::town::BuildTown(g, g.Create("PositionMgr").AddComponent<PositionMgr>());
      player = &g.Create("Player").AddComponent<TPSPlayer>();
      content::BuildWeapons(g, *player);
    });
    game.LoadSceneNow("town");
    // Read before the first frame, while gravity has not yet moved anything. The map is keyed by
    // weapon number, so two items with one number would share an entry and leave the count short.
    for (ItemWepon* item : game.FindObjectsOfType<ItemWepon>())
      placed[item->GetNo()] = item->transform().position();
    for (int i = 0; i < 180; ++i) game.Frame(1 / 60.f);  // three seconds to settle
  }
  // The stock is static and would outlive this game, so it is emptied while the game still exists.
  ~ArmedTown() { PlayerWeapon::SetStock({}); }
};

}  // namespace

TEST(TownWeapons, EveryNumberHasAHeldFormAndADroppedFormThatOffersItAgain) {
  ArmedTown town;
  // The list has a place for number 0 too, so a weapon's number is its index without any shift.
  ASSERT_EQ(town.player->DropWeponList.size(), static_cast<size_t>(weapons::kCount));
  engine::Object& body = town.game.Create("Body");
  // A plain object with three named children stands in for a player's body.
  for (const char* part : {"Head", "ShoulderL", "RightHand"}) town.game.Create(part, &body);
  auto& holder = body.AddComponent<PlayerWeapon>();
  // Starts at 1, in line with the kCount - 1 weapons expected to lie in the town.
  for (int no = 1; no < weapons::kCount; ++no) {
    holder.Create(no);
    EXPECT_TRUE(holder.WeaponObj) << "held " << no;
    engine::Object& item = town.game.Instantiate(town.player->DropWeponList[static_cast<size_t>(no)]);
    EXPECT_EQ(item.tag(), "PickUp") << no;
    ASSERT_TRUE(item.GetComponent<ItemWepon>()) << no;
    EXPECT_EQ(item.GetComponent<ItemWepon>()->GetNo(), no);
    EXPECT_TRUE(item.GetComponent<engine::RigidBody>()) << "a dropped " << no << " can be thrown";
    town.game.Destroy(item);
  }
}

TEST(TownWeapons, ThePlayersBloodEffectHasItsDrop) {
  ArmedTown town;
  ASSERT_TRUE(town.player->BloodCollision);
  engine::Object& drop = town.game.Instantiate(town.player->BloodCollision);
  EXPECT_TRUE(drop.GetComponent<BloodCollision>());
}

TEST(TownWeapons, OneOfEachLiesAtRestWhereItWasPutDown) {
  ArmedTown town;
  ASSERT_EQ(town.placed.size(), static_cast<size_t>(weapons::kCount - 1));
  for (ItemWepon* item : town.game.FindObjectsOfType<ItemWepon>()) {
    const engine::Vec3 at = item->transform().position(), from = town.placed[item->GetNo()];
    EXPECT_GT(at.y, content::town::kGround - 0.05f) << item->GetNo() << " sank through the floor";
    // A weapon must have dropped by more than 0.05; one that never began to fall would otherwise
    // pass as being at rest.
    EXPECT_LT(at.y, from.y - 0.05f) << item->GetNo() << " hangs where it was put";
    // Heights are set to 0 so that the fall itself does not count as rolling away.
    EXPECT_LT(engine::Distance({at.x, 0, at.z}, {from.x, 0, from.z}), 1) << item->GetNo() << " rolled away";
    EXPECT_LT(engine::Length(item->object().GetComponent<engine::RigidBody>()->velocity()), 0.05f)
        << item->GetNo() << " still moves";
  }
}
