// The props that answer whoever walks into them: the shower, the dig spot,
// the fireplace and the toilet, the hoop, things shown on approach and the bed
// and seat markers.

#include "core/props/spot_props.h"
#include "core/props/disposal.h"
#include "core/props/prop_world.h"
#include "engine/render/decal.h"
#include "player/weapons/item_wepon.h"

namespace {

using engine::Object;
using engine::Vec3;

class SpotPropsTest : public PropWorld {};

TEST_F(SpotPropsTest, TheShowerWashesASecondsStayOnceAndOnlyWithBloodShown) {
  const struct {
    bool blood_option;
    float stay;
    bool still_bloody;
  } rows[] = {{true, 1.2f, false}, {false, 1.2f, true}, {true, 0.8f, true}};
  auto& shower = Volume<Shawer>({0, 0, 0});
  shower.EffectObj = &game().Create("Water");
  shower.EffectObj->SetActive(false);
  auto& paint = game().Create("PaintPool").AddComponent<engine::render::DecalPool>();
  paint.title = engine::render::DecalPool::kPaintTitle;
  // A wall's mark stays whatever the player does.
  Object& wall = game().Create("Wall");
  engine::render::DecalPool::Paint(wall, {0, 1, 5}, engine::kIdentity, nullptr, engine::Vec4{1}, 1);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stay);
    EditCanvas::Blood = row.blood_option;
    player().bBloodF = true;
    Object& arm = game().Create("Arm", &player().object());
    engine::render::DecalPool::Paint(arm, {0, 1, 0}, engine::kIdentity, nullptr, engine::Vec4{1}, 1);
    PlayerTo({0, 0, 0});
    Run(row.stay);
    EXPECT_EQ(player().bBloodF, row.still_bloody);
    EXPECT_EQ(paint.active_decals().size(), row.still_bloody ? 2u : 1u) << "the body's own marks wash off";
    game().Destroy(arm);                           // and any mark left on it
    EXPECT_TRUE(shower.EffectObj->active_self());  // the water runs all the while
    PlayerTo(kAway);
    EXPECT_FALSE(shower.EffectObj->active_self());
  }
}

TEST_F(SpotPropsTest, TwoShortVisitsToTheShowerDoNotAddUp) {
  auto& shower = Volume<Shawer>({0, 0, 0});
  player().bBloodF = true;
  for (int visit = 0; visit < 2; ++visit) {
    PlayerTo({0, 0, 0});
    Run(0.7f);
    PlayerTo(kAway);
  }
  EXPECT_TRUE(player().bBloodF);
  EXPECT_FLOAT_EQ(shower.count, 0);
}

TEST_F(SpotPropsTest, TheShovelDigsFillsAndDigsAgain) {
  // The patch is felt, on a body held still; the shovel's volume is a bare trigger.
  Object& patch = game().Create("Patch");
  patch.AddComponent<engine::BoxCollider>().size = {2, 0.1f, 2};
  patch.AddComponent<engine::RigidBody>().SetKinematic(true);
  auto& ground = patch.AddComponent<EmbedObj>();
  for (size_t i = 0; i < 3; ++i) {
    ground.ObjList[i] = &game().Create("Look");
    ground.ObjList[i]->SetActive(i == 1);
  }
  const struct {
    int look;
    const char* sound;
  } digs[] = {{2, "horu"}, {0, "umeru"}, {1, "horu"}};
  for (const auto& dig : digs) {
    engine::Ref<Object> spade = &game().Create("ShovelCollision");
    spade->SetTag("ShovelCollision");
    auto& blade = spade->AddComponent<engine::BoxCollider>();
    blade.is_trigger = true;
    blade.size = Vec3{0.6f};
    Run(0.1f);
    EXPECT_TRUE(Gone(spade));
    EXPECT_EQ(ground.index, dig.look);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(ground.ObjList[i]->active_self(), static_cast<int>(i) == dig.look);
  }
  EXPECT_EQ(Played("horu"), 2);
  EXPECT_EQ(Played("umeru"), 1);
}

TEST_F(SpotPropsTest, TheFireplaceBurnsCorpsesAndWeaponsAndNothingElse) {
  Volume<FirePlace>({0, 0, 0});
  Object* part = nullptr;
  engine::Ref<Object> corpse = &Corpse(part);
  engine::Ref<Object> weapon = &Thing("PickUp");
  weapon->AddComponent<ItemWepon>().No = 1;
  engine::Ref<Object> bare = &Thing("PickUp");       // no weapon item on it
  engine::Ref<Object> stray = &Thing("LookShitai");  // a look part of no corpse
  for (Object* o : {corpse.get(), weapon.get(), bare.get(), stray.get()})
    o->transform().SetPosition({0, 0.5f, 0});
  Run(0.1f);
  EXPECT_TRUE(Gone(corpse));
  EXPECT_TRUE(Gone(weapon));
  EXPECT_FALSE(Gone(bare));
  EXPECT_FALSE(Gone(stray));
}

TEST_F(SpotPropsTest, TheToiletFlushesForAnyLookPartAndTakesOnlyCorpses) {
  Volume<ToiletObj>({0, 0, 0});
  Object* part = nullptr;
  engine::Ref<Object> corpse = &Corpse(part, {0, 0.5f, 0});
  engine::Ref<Object> stray = &Thing("LookShitai", {0.5f, 0.5f, 0});
  engine::Ref<Object> weapon = &Thing("PickUp", {-0.5f, 0.5f, 0});
  weapon->AddComponent<ItemWepon>();
  Run(0.1f);
  EXPECT_TRUE(Gone(corpse));
  EXPECT_FALSE(Gone(stray));
  EXPECT_FALSE(Gone(weapon));
  EXPECT_EQ(Played("toilet"), 2);
}

TEST_F(SpotPropsTest, TheHoopStopsABallThatDropsThrough) {
  Volume<BasketGoal>({0, 3, 0});
  Object& ball = Thing("PickUp", {0, 6, 0});
  auto& body = *ball.GetComponent<engine::RigidBody>();
  body.SetKinematic(false);
  for (int frame = 0; frame < 120 && Played("hit") == 0; ++frame) Run(1 / 60.f);
  EXPECT_EQ(Played("hit"), 1);
  // Stopped in the step it entered; gravity has had at most one step since.
  EXPECT_LT(engine::Length(body.velocity()), 0.5f);
}

TEST_F(SpotPropsTest, ThingsOnShowAndMarkersFollowThePlayerInAndOut) {
  auto& sign = Volume<HitOnActive>({0, 0, 0});
  sign.ObjList = &game().Create("Sign");
  auto& bed = Volume<MyBed>({0, 0, 0});
  auto& seat = Volume<MySeat>({0, 0, 0});
  Run(0.1f);
  EXPECT_FALSE(sign.ObjList->active_self());  // hidden from the start
  PlayerTo({0, 0, 0});
  EXPECT_TRUE(sign.ObjList->active_self());
  EXPECT_TRUE(bed.flag && seat.flag);
  // Lying down clears the bed's flag only; sitting, the seat's.
  player().animstate.full_name = "Base Layer.bed";
  Run(0.05f);
  EXPECT_FALSE(bed.flag);
  EXPECT_TRUE(seat.flag);
  PlayerTo(kAway);
  EXPECT_FALSE(sign.ObjList->active_self());
  EXPECT_FALSE(seat.flag);
}

}  // namespace
