/*
 * Tests the button hints on two levels. YHint, BHint and XHint are called directly on a HintState
 * and return the matching row or null. HintText is then run in a gameplay scene, where a hint has
 * to hold for a while before its label changes. The last test links the two by having
 * HintState::Of read the state from a player.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../core/gameplay_scene.h"
#include "core/language/language_manager.h"
#include "core/props/incinerator.h"
#include "engine/ui/text.h"
#include "screens/talk/button_hints.h"
#include "screens/talk/talk_ui.h"

namespace {

// No row reads as "", so a table can expect an absent hint like any other text.
std::string Shown(const HintRow* row) { return row ? row->english : ""; }

// Starts from the default state, so a case names only what differs. A plain function pointer is
// enough because the lambdas capture nothing.
HintState With(void (*set)(HintState&)) {
  HintState s;
  set(s);
  return s;
}

}  // namespace

// The first row that holds wins; each case is a state the rows compete in.
TEST(ButtonHints, TheFirstRowThatHoldsNamesTheButton) {
  // Cases that set several flags show the order: in a car, neither the vending machine nor weapon
  // 3 counts, and a near vehicle also beats the vending machine. Others show a condition: talk
  // gives way to the costume once a panel is open, sitting needs an idle player, picking up needs
  // crouching, and a seated player cannot drag. Weapon 5 gets the general "Attack", while 2, 10
  // and 16 have words of their own and 14 and 15 have no X hint.
  const struct {
    void (*set)(HintState&);
    const char* y;
    const char* b;
    const char* x;
  } cases[] = {
      {[](HintState&) {}, "", "", ""},
      {[](HintState& s) { s.in_car = true, s.vending = true, s.weapon = 3; }, "(△) Acceleration",
       "(○) Get Out", "(□) Back"},
      {[](HintState& s) { s.vehicle_near = true, s.vending = true; }, "(△) Ride", "", ""},
      {[](HintState& s) { s.talk_prompt = true, s.dress = true; }, "(△) Talk", "", ""},
      {[](HintState& s) { s.talk_prompt = true, s.panel_open = true, s.dress = true; }, "(△) Costume", "",
       ""},
      {[](HintState& s) { s.sit_spot = true; }, "", "", ""},
      {[](HintState& s) { s.sit_spot = true, s.idle = true; }, "(△) Sit Down", "", ""},
      {[](HintState& s) { s.hair_spot = true, s.seated = true; }, "(△) Hair", "(○) Color", "(□) Face"},
      {[](HintState& s) { s.photo = true, s.weapon = 12; }, "", "(○) Exit Camera", "(□) Screen Shot"},
      {[](HintState& s) { s.person_in_reach = true; }, "", "(○) Drag", ""},
      {[](HintState& s) { s.person_in_reach = true, s.seated = true; }, "", "", ""},
      {[](HintState& s) { s.item_in_reach = true, s.crouching = true; }, "", "(○) Pick Up", ""},
      {[](HintState& s) { s.item_in_reach = true; }, "", "", ""},
      {[](HintState& s) { s.holding = true; }, "", "(○) Release", "(□) Throw"},
      {[](HintState& s) { s.weapon = 14; }, "", "(○) Release", ""},
      {[](HintState& s) { s.weapon = 15; }, "", "(○) Release", ""},
      {[](HintState& s) { s.weapon = 2; }, "", "(○) Release", "(□) Dig"},
      {[](HintState& s) { s.weapon = 10; }, "", "(○) Release", "(□) Shoot"},
      {[](HintState& s) { s.weapon = 16; }, "", "(○) Release", "(□) Drink"},
      {[](HintState& s) { s.weapon = 5; }, "", "(○) Release", "(□) Attack"},
  };
  int i = 0;
  for (const auto& c : cases) {
    // The same state goes to all three functions, so a case fixes the whole set of hints.
    const HintState s = With(c.set);
    // The lambdas have no names, so the index is what identifies a failing case.
    EXPECT_EQ(Shown(YHint(s)), c.y) << "case " << i;
    EXPECT_EQ(Shown(BHint(s)), c.b) << "case " << i;
    EXPECT_EQ(Shown(XHint(s)), c.x) << "case " << i;
    ++i;
  }
}

namespace {

struct HintScene : testing_scene::GameplayScene {
  HintText& hint;
  // Must stay declared before `shown`: members are initialised in this order, and `shown` is taken
  // from label->object().
  engine::ui::Text* label;
  engine::Object& shown;
  TalkUI& panel;
  HintScene()
      : hint(game.Create("Hints").AddComponent<HintText>()),
        label(&game.Create("HintY").AddComponent<engine::ui::Text>()),
        shown(label->object()),
        panel(game.Create("TalkUI").AddComponent<TalkUI>()) {
    LanguageManager::mLanguage = Language::English;
    hint.label = label;
    // The object to hide is the label's own, so text and visibility are checked on one object.
    hint.TextObj = &shown;
    // One empty panel, enough for OnDispUI(0) to open.
    panel.obj.push_back({"Panel", engine::Vec3{0}, engine::kIdentity, [](engine::Object&) {}});
    player().talkui = &panel;
    Run(0.05f);
  }
};

}  // namespace

TEST(ButtonHints, AHintChangesOnlyOnceTheStateHasHeld) {
  HintScene scene;
  EXPECT_FALSE(scene.shown.active_self()) << "hidden at first";
  scene.player().VendingMachineF = true;
  scene.Run(0.1f);
  EXPECT_FALSE(scene.shown.active_self()) << "0.1 s is not enough";
  // Flips back before the hint appeared. The 0.3 s that follow are longer than the wait, so a
  // change still pending would show.
  scene.player().VendingMachineF = false;
  scene.Run(0.3f);
  EXPECT_FALSE(scene.shown.active_self()) << "a state that flipped back changes nothing";

  scene.player().VendingMachineF = true;
  // Shown after 0.2 s but not after 0.1 s, so the wait lies between the two.
  scene.Run(0.2f);
  EXPECT_TRUE(scene.shown.active_self());
  EXPECT_EQ(scene.label->text, "(△) Juice");

  // Opening the talk panel clears the hint in the very frame it opens.
  scene.panel.OnDispUI(0);
  // A single frame, far less than the wait: clearing is not delayed as showing is.
  scene.game.Frame(1 / 60.f);
  EXPECT_FALSE(scene.shown.active_self());
  EXPECT_EQ(scene.label->text, "");
}

// The fire hint offers only what Y can do: an incinerator already burning takes no more.
TEST(ButtonHints, TheFireHintWaitsForAnIdleIncinerator) {
  HintScene scene;
  auto& incinerator = scene.game.Create("Incinerator").AddComponent<Incinerator>();
  TPSPlayer& player = scene.player();
  player.incinerator = &incinerator;
  player.IncineratorF = true;
  // Of reads the player at once, so no frames have to run here.
  EXPECT_EQ(Shown(YHint(HintState::Of(player))), "(△) Fire");
  // TaskIndex is a plain int, hence the cast; IncineratorF stays set, so the task alone removes
  // the hint.
  incinerator.TaskIndex = static_cast<int>(Incinerator::Task::Burning);
  EXPECT_EQ(Shown(YHint(HintState::Of(player))), "");
}
