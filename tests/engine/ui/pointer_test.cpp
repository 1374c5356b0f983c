/*
 * Sends presses, moves and lifts to the UI and checks which control takes them, which callbacks
 * run and how the control then looks. Pointer positions count y down from the top, while
 * placements and rect() count it up from the bottom, hence the 720 - y sums. A pointer's id ties
 * its down, moves and up together, which keeps two fingers apart.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// A 200x100 button in the middle of a 1280x720 screen.
class ButtonTest : public UiTest {
 protected:
  ButtonTest() : button(MakeButton(canvas, "OnClickStart", "Start", {{0.5f, 0.5f}, {0, 0}, {200, 100}})) {
    // Counting the calls lets a test tell one click from none or two.
    button.on_click = [this] { ++clicks; };
    Settle();
  }
  Button& button;
  int clicks = 0;
};

TEST_F(ButtonTest, ATapOnItCallsItAndATapBesideDoesNot) {
  TapAt({640, 360});
  EXPECT_EQ(clicks, 1);
  // The button covers x 540 to 740 and y 310 to 410, so x 750 and y 300 each miss it by ten
  // pixels.
  TapAt({640 + 110, 360});
  TapAt({640, 360 - 60});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Tap("OnClickStart"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, APressThatSlidesOffBeforeLiftingDoesNotClick) {
  ui.PointerDown(0, 640, 360);
  EXPECT_TRUE(button.pressed());
  // The right edge is at 740, so the finger is well outside when it lifts. The press must end
  // there even though no click comes of it.
  ui.PointerMove(0, 900, 360);
  ui.PointerUp(0, 900, 360);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.pressed());
}

TEST_F(ButtonTest, ACoveringPanelBlocksItAndHidesItFromTheList) {
  EXPECT_TRUE(Shows("OnClickStart"));
  // Added to the same canvas after the button, so it lies on top, and at 400x300 it covers the
  // whole button.
  Image& cover = MakePanel(canvas, "Cover", {{0.5f, 0.5f}, {0, 0}, {400, 300}});
  TapAt({640, 360});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Shows("OnClickStart"));
  EXPECT_FALSE(Tap("OnClickStart"));
  // A panel that lets pointers through does not cover.
  cover.raycast_target = false;
  EXPECT_TRUE(Tap("OnClickStart"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ALaterCanvasCoversAnEarlierOneWhateverTheCreationOrder) {
  // The last argument orders the canvases. This one is made after the button's canvas and fills
  // the screen, yet at -1 it must stay beneath; if creation order decided, the button would still
  // be blocked once Front is switched off.
  Object& back = MakeCanvas(game, "Back", -1);
  MakePanel(back, "Backdrop", {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
  Object& front = MakeCanvas(game, "Front", 5);
  MakePanel(front, "Dialog", {{0.5f, 0.5f}, {0, 0}, {300, 300}});
  EXPECT_FALSE(Tap("OnClickStart"));
  front.SetActive(false);
  EXPECT_TRUE(Tap("OnClickStart"));
}

TEST_F(ButtonTest, DisabledOrNonInteractableGroupsTakeNoTapAndLookFaded) {
  // The group sits on the canvas itself, so it governs the button below it. Its alpha is left
  // alone, so the fading seen here comes from interactable.
  auto& group = canvas.AddComponent<CanvasGroup>();
  group.interactable = false;
  TapAt({640, 360});
  EXPECT_FALSE(Shows("OnClickStart"));
  ui.BuildDrawList();
  EXPECT_LT(button.target->color.a, 1);
  // The group is switched back on as the button is switched off, so each switch has to stop a tap
  // without the other's help. The count of zero below covers both taps.
  group.interactable = true;
  button.interactable = false;
  TapAt({640, 360});
  EXPECT_EQ(clicks, 0);
  button.interactable = true;
  ui.BuildDrawList();
  EXPECT_FLOAT_EQ(button.target->color.a, 1);
}

TEST_F(ButtonTest, ThePressedLookIsDarkerAndSmaller) {
  // The look is read after a build each time, since the colours and the pressed size are checked
  // as they stand in a finished draw list.
  ui.BuildDrawList();
  const Vec4 normal = button.target->color;
  const Vec2 size = button.object().GetComponent<RectTransform>()->rect().size();
  ui.PointerDown(0, 640, 360);
  ui.BuildDrawList();
  EXPECT_LT(button.target->color.r + button.target->color.g + button.target->color.b,
            normal.r + normal.g + normal.b);
  EXPECT_LT(button.object().GetComponent<RectTransform>()->rect().size().x, size.x);
  ui.PointerUp(0, 640, 360);
  ui.BuildDrawList();
  // Exact equality: a press and release must leave no trace in the colour.
  EXPECT_EQ(button.target->color, normal);
}

TEST_F(ButtonTest, AGroupAtAlphaZeroHidesItsControlsYetStillBlocksWhatIsBelow) {
  Object& overlay = MakeNode(canvas, "Overlay", {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
  auto& group = overlay.AddComponent<CanvasGroup>();
  group.alpha = 0;
  // Fills the screen above the start button. At a group alpha of 0 it is not drawn, but it must
  // still catch pointers.
  overlay.AddComponent<Image>().color = palette::kInk;
  Button& hidden = MakeButton(overlay, "OnHidden", "Hidden", {{0, 0}, {20, 20}, {120, 80}});
  MakeLabel(overlay, "Caption", "Paused", {{0.5f, 1}, {0, -20}, {300, 60}});
  int hidden_clicks = 0;
  hidden.on_click = [&] { ++hidden_clicks; };
  Settle();
  const auto texts = ui.VisibleTexts();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Paused"), texts.end());
  EXPECT_FALSE(Shows("OnHidden"));
  EXPECT_FALSE(Shows("OnClickStart"));
  TapAt({640, 360});
  // The hidden button covers x 20 to 140 and 20 to 100 up from the bottom, so its centre is 60
  // from the bottom, or 660 from the top.
  TapAt({80, 720 - 60});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(hidden_clicks, 0);
  // The start button below may still be drawn, so the list need not be empty; only a quad as wide
  // as the overlay must be missing.
  EXPECT_TRUE(ui.BuildDrawList().quads().empty() ||
              std::none_of(ui.BuildDrawList().quads().begin(), ui.BuildDrawList().quads().end(),
                           [](const Quad& q) { return q.rect.size().x >= 1280; }));
  // Faded in, the same group shows and its controls work.
  group.alpha = 1;
  EXPECT_TRUE(Tap("OnHidden"));
  EXPECT_EQ(hidden_clicks, 1);
}

TEST_F(UiTest, AControlSlidingInFromTheEdgeIsInReachOnceAnyOfItShows) {
  // Anchored at the left edge, it spans x -300 to -100 and is wholly off the screen.
  Button& talk = MakeButton(canvas, "OnClick(2)", "Talk", {{0, 0.5f}, {-300, 0}, {200, 80}});
  int clicks = 0;
  talk.on_click = [&] { ++clicks; };
  Settle();
  EXPECT_FALSE(Shows("OnClick(2)"));
  EXPECT_FALSE(Tap("OnClick(2)"));
  talk.object().GetComponent<RectTransform>()->anchored_position.x = -100;  // half way in
  // The button now spans x -100 to 100, with its centre right on the screen's edge, so the point
  // returned must come from the part that shows. No Settle follows the move: the search has to
  // take in the new position itself.
  const std::optional<Vec2> at = ui.FindControl("OnClick(2)");
  ASSERT_TRUE(at);
  EXPECT_GT(at->x, 0);
  EXPECT_LT(at->x, 100);
  EXPECT_TRUE(Tap("OnClick(2)"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TwoFingersDriveAJoystickAndAButtonAtOnceAndEachKeepsItsControl) {
  Joystick& stick = MakeJoystick(canvas, "Joystick", {{0, 0}, {60, 60}, {200, 200}});
  // Covers x 1120 to 1220 and 60 to 160 up from the bottom, so its centre is 110 from the right
  // and bottom edges.
  Button& jump = MakeButton(canvas, "OnJump_A", "A", {{1, 0}, {-60, 60}, {100, 100}});
  int jumps = 0;
  jump.on_click = [&] { ++jumps; };
  Settle();
  const Vec2 centre{160, 720 - 160};  // the stick's centre, y down
  ui.PointerDown(1, centre.x, centre.y);
  // Full deflection is half the stick's 200-pixel size, so 50 of 100 pixels gives 0.5.
  ui.PointerMove(1, centre.x + 50, centre.y);  // half way right
  EXPECT_NEAR(stick.value().x, 0.5f, 1e-4f);
  // The second finger lands on the button while the first still steers.
  ui.PointerDown(2, 1280 - 110, 720 - 110);
  // Four times the full reach, so the value is held to length 1. Up the screen lowers the
  // pointer's y but raises the stick's.
  ui.PointerMove(1, centre.x, centre.y - 400);  // far up, over nothing: still the stick's
  EXPECT_NEAR(stick.value().y, 1.0f, 1e-4f);
  EXPECT_NEAR(glm::length(stick.value()), 1.0f, 1e-4f);
  EXPECT_TRUE(jump.pressed());
  ui.PointerUp(2, 1280 - 110, 720 - 110);
  EXPECT_EQ(jumps, 1);
  // Lifting the second finger must not let go of the stick.
  EXPECT_NE(stick.value(), Vec2{0});
  // The stick's finger wanders over the button and lifts there: no jump.
  ui.PointerMove(1, 1280 - 110, 720 - 110);
  ui.PointerUp(1, 1280 - 110, 720 - 110);
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(stick.value(), Vec2{0});
  // The knob's picture goes back to the centre along with the value.
  EXPECT_EQ(stick.stick->anchored_position, Vec2{0});
}

TEST_F(UiTest, AJoystickWithoutItsVerticalAxisReportsOnlySideways) {
  Joystick& stick = MakeJoystick(canvas, "Joystick", {{0.5f, 0.5f}, {0, 0}, {200, 200}});
  stick.vertical_enabled = false;
  Settle();
  ui.PointerDown(0, 640, 360);
  ui.PointerMove(0, 640 + 30, 360 - 80);
  // The pull is about 85 pixels long, within the reach of 100, so nothing is capped and 30 / 100
  // gives 0.3.
  EXPECT_NEAR(stick.value().x, 0.3f, 1e-4f);
  EXPECT_EQ(stick.value().y, 0);
}

TEST_F(UiTest, AToggleSwitchesItsPictureAndReportsTheChange) {
  Toggle& blood = MakeToggle(canvas, "OnToggleBlood", "Blood", {{0.5f, 0.5f}, {0, 0}, {300, 80}});
  std::vector<bool> changes;
  blood.on_changed = [&](bool on) { changes.push_back(on); };
  Settle();
  EXPECT_FALSE(blood.on_picture->active_self());
  EXPECT_TRUE(Tap("OnToggleBlood"));
  EXPECT_TRUE(blood.is_on());
  EXPECT_TRUE(blood.on_picture->active_self());
  EXPECT_FALSE(blood.off_picture->active_self());
  blood.SetIsOn(false, false);  // set by a screen as it opens: no callback
  EXPECT_TRUE(Tap("OnToggleBlood"));
  // The silent switch to off makes the second tap turn it on again, so two trues arrive with no
  // false between them.
  EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace engine::ui
