// The incinerator's burn cycle, its refusals and its eraser volume.

#include "core/props/incinerator.h"
#include "core/doors/door_movers.h"
#include "core/props/disposal.h"
#include "core/props/prop_world.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "player/weapons/item_wepon.h"

namespace {

using engine::Vec3;

// A whole incinerator at the origin: label, two door leaves, eraser volume and fire, wired up as
// the component expects them.
class IncineratorTest : public PropWorld {
 protected:
  IncineratorTest() {
    engine::Object& root = game().Create("Incinerator");
    burner = &root.AddComponent<Incinerator>();
    burner->ActionText = &Seen(root, "ActionText", {0, 3, 0});
    // Each leaf starts 0.4 from the middle and opens to 1.2, a slide of 0.8 to its own side. The
    // end marker has no parent, so it stays put while the leaf moves.
    for (float side : {-1.f, 1.f}) {
      auto& leaf = Seen(root, "Leaf", {side * 0.4f, 1, 0}).object().AddComponent<DoorMove>();
      engine::Object& open = game().Create("Open");
      open.transform().SetPosition({side * 1.2f, 1, 0});
      leaf.EndPosObj = &open;
      (side < 0 ? burner->doormoveL : burner->doormoveR) = &leaf;
    }
    engine::Object& eraser = game().Create("Eraser", &root);
    auto& box = eraser.AddComponent<engine::BoxCollider>();
    // A trigger, so it finds what lies in the mouth without pushing it. It spans x from -1 to 1, y
    // from 0 to 2 and z from 0 to 2.
    box.is_trigger = true;
    box.size = {2, 2, 2};
    box.center = {0, 1, 1};
    eraser.AddComponent<FirePlace>();
    burner->Collision = &box;
    engine::Object& fire = game().Create("Fire", &root);
    // Given a rate above zero so the burner has something to restore; the tests read fire as a
    // rate above zero, and it must be zero outside the burning phase.
    fire.AddComponent<engine::ParticleEmitter>().rate = 50;
    burner->FireParticle = &fire;
    // Lets the parts start and settle into their idle state before a test calls Fire.
    Run(0.1f);
  }

  // Gives the object a mesh and a material so that it can be drawn, and returns the renderer,
  // since the label is switched through it. SetPosition takes a world position, which equals the
  // local one while the root stays at the origin.
  engine::render::MeshRenderer& Seen(engine::Object& parent, const std::string& name, Vec3 at) {
    engine::Object& o = game().Create(name, &parent);
    o.transform().SetPosition(at);
    return o.AddComponent<engine::render::MeshRenderer>(
        engine::render::MeshBuilder().Box({0.8f, 1, 0.1f}).Build(),
        std::make_shared<engine::render::Material>("toon"));
  }
  float FireRate() const { return burner->FireParticle->GetComponent<engine::ParticleEmitter>()->rate; }

  Incinerator* burner = nullptr;
};

TEST_F(IncineratorTest, ABurnOpensBurnsErasesAndShutsInSeventeenSeconds) {
  ASSERT_TRUE(burner->Fire());
  // The checks stand close on both sides of the changes at 13 s, when burning turns to closing,
  // and at 17 s, when closing turns to idle. The eraser is on only while the doors close, and the
  // label stays hidden until the burner is idle again.
  const struct {
    float at;  // seconds since the burn started
    Incinerator::Task task;
    bool eraser_on, label_shown, burning;
  } checks[] = {
      {0.5f, Incinerator::Task::Opening, false, false, false},
      {3.2f, Incinerator::Task::Burning, false, false, true},
      {12.9f, Incinerator::Task::Burning, false, false, true},
      {13.2f, Incinerator::Task::Closing, true, false, false},
      {16.9f, Incinerator::Task::Closing, true, false, false},
      {17.2f, Incinerator::Task::Idle, false, true, false},
  };
  float now = 0;
  for (const auto& c : checks) {
    // Run takes a duration while the table holds times since the start, so only the difference is
    // run: 2.7 s from 0.5 to 3.2.
    Run(c.at - now);
    now = c.at;
    SCOPED_TRACE(c.at);
    EXPECT_EQ(burner->task(), c.task);
    EXPECT_EQ(burner->Collision->enabled(), c.eraser_on);
    EXPECT_EQ(burner->ActionText->enabled(), c.label_shown);
    EXPECT_EQ(FireRate() > 0, c.burning);
  }
  EXPECT_EQ(Played("fireplace"), 1);
  // The leaves, seen all the while, went open and came back shut.
  EXPECT_NEAR(burner->doormoveL->count, 0, 1e-4f);
  // The finished cycle leaves the burner ready for another.
  EXPECT_TRUE(burner->Fire());
}

TEST_F(IncineratorTest, FireIsRefusedWhileBusyOrWithoutItsLabel) {
  ASSERT_TRUE(burner->Fire());
  Run(5);
  // Kept to show that a refused call does not restart or disturb the phase under way.
  const float count = burner->TaskCount;
  EXPECT_FALSE(burner->Fire());
  EXPECT_EQ(burner->task(), Incinerator::Task::Burning);
  EXPECT_FLOAT_EQ(burner->TaskCount, count);
  // Brings the total to 18 s, past the cycle's 17, so the burner is idle and the hidden label is
  // the one reason left to refuse.
  Run(13);
  burner->ActionText->SetEnabled(false);
  EXPECT_FALSE(burner->Fire());
  EXPECT_EQ(burner->task(), Incinerator::Task::Idle);
}

TEST_F(IncineratorTest, WhatLiesInTheMouthGoesWhenTheDoorsShut) {
  engine::Object* part = nullptr;
  // Both things lie inside the eraser's box, the corpse at z 1 and the item at z 1.2. Refs are
  // held because the objects are destroyed later in the test.
  engine::Ref<engine::Object> corpse = &Corpse(part, {0, 0.5f, 1});
  engine::Ref<engine::Object> item = &Thing("PickUp", {0.5f, 0.5f, 1.2f});
  item->AddComponent<ItemWepon>().No = 3;
  burner->Fire();
  // At 13 s the burning is only just ending, so nothing may be erased yet; 0.3 s into the closing
  // both must be gone. Heat alone removes nothing.
  Run(13);
  EXPECT_FALSE(Gone(corpse));
  Run(0.3f);
  EXPECT_TRUE(Gone(corpse));
  EXPECT_TRUE(Gone(item));
}

}  // namespace
