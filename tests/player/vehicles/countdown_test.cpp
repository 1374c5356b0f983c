/*
 * Runs the award countdown frame by frame in a small physics world without a player. The minute
 * runs down, pauses while incar is set, and at zero opens the offer, which holds the time at zero
 * until it is closed and has slid out. Award panel and offer open and close independently, so one
 * may close while the other stays. Panels count as open by their active state and as in place by
 * their x position.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "screens/award/countdown_control.h"

namespace {

// The countdown with its two panels, two award items and a car to win.
class CountdownTest : public ::testing::Test {
 protected:
  CountdownTest() {
    // The award items and cars carry rigid bodies, so the world needs physics before any of them
    // is made.
    game.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine::Object& canvas = game.Create("Canvas");
    countdown = &canvas.AddComponent<Countdowncontrol>();
    countdown->Countdowntext = &game.Create("Countdowntext", &canvas).AddComponent<engine::ui::Text>();
    countdown->ZJimage = &Panel(canvas, "Offer");
    countdown->AwardUI1 = &Panel(canvas, "Award");
    // Seven equal entries, so whichever one is picked, the car is found under the same name.
    countdown->carrierlist.assign(7, Thing("AwardCar"));
    auto& items = game.Create("AwardMgr").AddComponent<AwardMgr>();
    for (const char* name : {"Item0", "Item1", "Item2", "Item3", "Item4", "Item5"})
      items.ObjectList.push_back(Thing(name));
  }

  static engine::Object& Panel(engine::Object& canvas, const char* name) {
    engine::Object& panel = canvas.game().Create(name, &canvas);
    // The panel starts inactive at the x it slides in from, so reaching 0 shows that it has moved.
    panel.AddComponent<engine::ui::RectTransform>().anchored_position = {PanelSlide::startPos.x, -100};
    panel.SetActive(false);
    return panel;
  }
  static engine::Template Thing(const char* name) {
    // The function runs for each copy made from the template; the copy is found by the template's
    // name with "(Clone)" added.
    return {name, engine::Vec3(0), engine::kIdentity, [](engine::Object& o) {
              o.AddComponent<engine::SphereCollider>().radius = 0.3f;
              o.AddComponent<engine::RigidBody>();
            }};
  }
  // Seconds until the offer opens, at most `limit`.
  float UntilOffer(float limit) {
    // If the offer never opens the result ends at about the limit, which each caller that checks
    // it sets well above the time it expects.
    float t = 0;
    while (!countdown->ZJimage->active_self() && t < limit) game.Frame(1 / 60.f), t += 1 / 60.f;
    return t;
  }
  void Run(float seconds) {
    // The half rounds to the nearest whole frame: 1.01 seconds gives 61.1, cut to 61 frames, one
    // more than a full second.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) game.Frame(1 / 60.f);
  }
  std::string shown() const { return countdown->Countdowntext->text; }
  float offer_x() const {
    return countdown->ZJimage->GetComponent<engine::ui::RectTransform>()->anchored_position.x;
  }

  engine::Game game;
  Countdowncontrol* countdown = nullptr;
};

TEST_F(CountdownTest, AMinuteRunsDownThenTheOfferOpensAndItsCloseStartsAgain) {
  Run(1.01f);
  EXPECT_EQ(shown(), "00:59");
  // Throws the item that carindex names, so there is something for the opening offer to clear
  // away.
  countdown->getDrop();
  Run(1);
  ASSERT_NE(game.Find(AwardMgr::Instance->ObjectList[countdown->carindex].name + "(Clone)"), nullptr);
  // An object that did not come from the award list, to show that the clearing takes only the
  // award items.
  engine::Object& bystander = game.Instantiate(Thing("Bench"), {0, 0, 0}, engine::kIdentity);
  // About two of the sixty seconds have already run, which leaves 58.
  EXPECT_NEAR(UntilOffer(70), 58, 1.1f);
  EXPECT_EQ(shown(), "00:00") << "the offer opens as the display turns 00:00";
  Run(0.02f);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(game.Find("Item" + std::to_string(i) + "(Clone)"), nullptr)
        << "the items thrown earlier vanish";
  EXPECT_NE(game.Find(bystander.name()), nullptr) << "other objects stay";
  Run(0.5f);
  EXPECT_NEAR(offer_x(), 0, 1e-3f) << "slid in to its rest place";
  Run(5);
  EXPECT_EQ(countdown->gametime, 0) << "it waits at zero while the offer is open";

  countdown->clospanel();
  // The panel is back at its start after 0.45, but the new minute begins only once the slide has
  // ended, so 01:00 is looked for a moment later.
  Run(0.45f);
  EXPECT_NEAR(offer_x(), PanelSlide::startPos.x, 1e-3f);
  Run(0.1f);
  EXPECT_EQ(shown(), "01:00");
  EXPECT_FALSE(countdown->ZJimage->active_self());
  Run(1.01f);
  EXPECT_EQ(shown(), "00:59");
}

TEST_F(CountdownTest, HalfAMinuteInACarDelaysTheOfferByHalfAMinute) {
  Run(10);
  countdown->incar = true;
  Run(30);
  countdown->incar = false;
  // Ten seconds ran before the car and the thirty inside it did not count, so 60 - 10 = 50 are
  // left.
  EXPECT_NEAR(UntilOffer(80), 50, 1.1f) << "the minute goes on where it stopped";
}

TEST_F(CountdownTest, ClosingTheAwardPanelLeavesTheOfferOpenAndTheCountdownRestarts) {
  // An open award panel does not hold the minute, so the offer opens on top of it and both are up
  // together.
  countdown->OpenAwardUI();
  UntilOffer(70);
  Run(0.5f);
  ASSERT_TRUE(countdown->ZJimage->active_self());
  countdown->CloseAwardUI();
  Run(1);
  EXPECT_FALSE(countdown->AwardUI1->active_self());
  EXPECT_NEAR(offer_x(), 0, 1e-3f) << "the offer stays within reach";
  // Only the offer's own close starts the next minute; closing the award panel left the time at
  // zero.
  countdown->clospanel();
  Run(0.6f);
  EXPECT_EQ(shown(), "01:00");
  EXPECT_EQ(countdown->gametime, Countdowncontrol::kMinute);
}

TEST_F(CountdownTest, AWatchedCarVideoPlacesACarAndRemovesTheAwardSpot) {
  engine::Object& spot = game.Create("AwardSpot");
  const engine::Ref<engine::Object> spot_ref(&spot);
  engine::Object& carpos = game.Create("CarPos");
  carpos.transform().SetPosition({3, 0, 7});
  countdown->carpos = &carpos;
  countdown->Awardobj = &spot;
  countdown->OpenAwardUI();
  Run(0.5f);
  countdown->confirmbuttonCallBack();
  Run(0.6f);
  const engine::Object* car = game.Find("AwardCar(Clone)");
  ASSERT_NE(car, nullptr);
  // Only x and z are compared: this world has no floor, so the car falls as soon as it is made.
  EXPECT_NEAR(car->transform().position().x, 3, 1e-3f);
  EXPECT_NEAR(car->transform().position().z, 7, 1e-3f);
  EXPECT_FALSE(spot_ref);
  EXPECT_FALSE(countdown->AwardUI1->active_self());

  // The spot is already gone, and the second confirmation must manage without one.
  countdown->Awardobj = nullptr;
  countdown->confirmbuttonCallBack();  // no award spot touched: the car still comes
  Run(0.1f);
  // The two bodies are the two cars; no award item was thrown and the spot had no body.
  EXPECT_EQ(game.FindObjectsOfType<engine::RigidBody>().size(), 2u);
}

}  // namespace
