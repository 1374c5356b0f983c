/*
 * Checks the path from device events to the named buttons and axes that a game reads. Events and
 * injected values are queued on Input, take effect when the game runs a frame, and are then read
 * back by name or key. Pointer, scroll and text events go on to a PointerSink during that same
 * frame. While the sink reports text focus, keys serve typing and no longer drive the game.
 */
#include "engine/input/input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/game.h"

namespace engine::input {
namespace {

constexpr float kFrame = 1 / 60.f;
// The number itself is arbitrary, but pad events must carry the id their pad was added with.
constexpr int kPad = 7;

// One game with the desktop map and a pad already plugged in.
struct Desk {
  Game game;
  // Declared after the game because its initialiser adds the system to it. The game owns the
  // Input; this is only a reference.
  Input& input = game.AddSystem(std::make_unique<Input>());
  // Pass false for a desk with the keyboard alone, or to add pads under other ids.
  Desk(bool with_pad = true) {
    if (with_pad) input.HandleEvent(PadAdded{kPad, "Test pad"});
  }
  void Frame() { game.Frame(kFrame); }
};

// Writes what the interface would receive.
class RecordingSink final : public PointerSink {
 public:
  // Set by a test to act as a text field gaining or losing the focus, which Input learns through
  // text_focus().
  bool focus = false;
  std::vector<std::string> seen;

  void PointerDown(int64_t id, float x, float y) override { Note("down", id, x, y); }
  void PointerMove(int64_t id, float x, float y) override { Note("move", id, x, y); }
  void PointerUp(int64_t id, float x, float y) override { Note("up", id, x, y); }
  void Scroll(float dy) override { seen.push_back("scroll " + std::to_string(int(dy))); }
  bool text_focus() const override { return focus; }
  void TextInput(std::string_view utf8) override { seen.push_back("text " + std::string(utf8)); }
  void Backspace() override { seen.emplace_back("backspace"); }
  void Submit() override { seen.emplace_back("submit"); }

 private:
  // Writes a line such as "down 4 100,200". Coordinates lose their fraction, so tests should use
  // whole numbers.
  void Note(const char* what, int64_t id, float x, float y) {
    seen.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(int(x)) + "," +
                   std::to_string(int(y)));
  }
};

TEST(Input, KeyboardAndPadFeedTheSameNames) {
  // Each row names one control, the key that works it and the pad event that must read the same.
  // Opposite directions of an axis need rows of their own, as different keys feed them.
  const struct {
    const char* name;
    Key key;
    InputEvent pad;
    float value;  // for axes; buttons read held
  } cases[] = {
      {"win_A", Key::Space, PadButtonEvent{kPad, PadButton::South, true}, 1},
      {"win_B", Key::F, PadButtonEvent{kPad, PadButton::East, true}, 1},
      {"win_X", Key::C, PadButtonEvent{kPad, PadButton::West, true}, 1},
      {"win_Y", Key::E, PadButtonEvent{kPad, PadButton::North, true}, 1},
      {"win_L", Key::LeftShift, PadButtonEvent{kPad, PadButton::LeftShoulder, true}, 1},
      {"win_R", Key::R, PadButtonEvent{kPad, PadButton::RightShoulder, true}, 1},
      {"win_Back", Key::Escape, PadButtonEvent{kPad, PadButton::Back, true}, 1},
      {"win_LeftY", Key::W, PadAxisEvent{kPad, PadAxis::LeftY, 1}, 1},
      {"win_LeftY", Key::Down, PadAxisEvent{kPad, PadAxis::LeftY, -1}, -1},
      {"win_LeftX", Key::A, PadAxisEvent{kPad, PadAxis::LeftX, -1}, -1},
      {"win_LeftX", Key::Right, PadAxisEvent{kPad, PadAxis::LeftX, 1}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the axis names in the table contain "Left"; the shoulder button is plain "win_L". A new
    // row whose button name has "Left" in it would be read as an axis.
    const bool is_axis = std::string_view(c.name).find("Left") != std::string_view::npos;
    // New desks for each row keep earlier presses out, and this one has no pad, so the key alone
    // must do the work.
    Desk keyboard(false);
    keyboard.input.HandleEvent(KeyEvent{c.key, true});
    keyboard.Frame();
    Desk pad;
    pad.input.HandleEvent(c.pad);
    pad.Frame();
    for (Input* input : {&keyboard.input, &pad.input}) {
      if (is_axis) {
        EXPECT_EQ(input->GetAxis(c.name), c.value);
      } else {
        EXPECT_TRUE(input->GetButton(c.name));
        // This is the first frame after the press, the one on which the down edge shows.
        EXPECT_TRUE(input->GetButtonDown(c.name));
      }
    }
  }
}

TEST(Input, DpadReadsAsTheDigitalAxesAndBothPadsCount) {
  Desk desk;
  desk.input.HandleEvent(PadAdded{kPad + 1, "Second pad"});
  desk.input.HandleEvent(PadButtonEvent{kPad, PadButton::DpadLeft, true});
  // The second pad holds another direction, so both readings below are right only if the pads are
  // merged and neither replaces the other.
  desk.input.HandleEvent(PadButtonEvent{kPad + 1, PadButton::DpadUp, true});
  desk.Frame();
  EXPECT_EQ(desk.input.GetAxis("win_Horizontal"), -1);
  EXPECT_EQ(desk.input.GetAxis("win_Vertical"), 1);
  EXPECT_EQ(desk.input.GetAxis("win_LeftX"), 0);  // the d-pad is not the stick
}

TEST(Input, StickWithinATenthOfRestReadsAsRest) {
  const struct {
    float raw, read;
  } cases[] = {{0.05f, 0}, {-0.1f, 0}, {0.1f, 0}, {0.15f, 0.15f}, {-0.6f, -0.6f}, {1.4f, 1}};
  for (const auto& c : cases) {
    Desk desk;
    desk.input.HandleEvent(PadAxisEvent{kPad, PadAxis::RightX, c.raw});
    desk.Frame();
    EXPECT_FLOAT_EQ(desk.input.GetAxis("win_RightX"), c.read) << c.raw;
  }
}

TEST(Input, ARestingPadDoesNotMaskTheKeyboard) {
  Desk desk;
  // A drift of 0.05 counts as rest, so the D key must give a full 1, neither hidden by the stick
  // nor added to it.
  desk.input.HandleEvent(PadAxisEvent{kPad, PadAxis::LeftX, 0.05f});
  desk.input.HandleEvent(KeyEvent{Key::D, true});
  desk.Frame();
  EXPECT_EQ(desk.input.GetAxis("win_LeftX"), 1);
}

TEST(Input, PadsComeAndGoAndOnePulledOutLetsGoOfItsButtons) {
  Desk desk(false);
  desk.input.HandleEvent(PadAdded{1, "Left hand"});
  desk.input.HandleEvent(PadAdded{2, "Right hand"});
  desk.input.HandleEvent(PadButtonEvent{1, PadButton::South, true});
  desk.input.HandleEvent(PadAxisEvent{1, PadAxis::LeftY, 0.8f});
  desk.Frame();
  // The pads are listed in the order they were added.
  EXPECT_EQ(desk.input.connected_pads(), (std::vector<std::string>{"Left hand", "Right hand"}));
  ASSERT_TRUE(desk.input.GetButton("win_A"));

  // No release events are sent for the button and stick still held; removing the pad must clear
  // them by itself.
  desk.input.HandleEvent(PadRemoved{1});
  desk.input.HandleEvent(PadButtonEvent{1, PadButton::North, true});  // late news from the gone pad
  desk.Frame();
  EXPECT_EQ(desk.input.connected_pads(), (std::vector<std::string>{"Right hand"}));
  EXPECT_FALSE(desk.input.GetButton("win_A"));
  // Code waiting for a release still gets its up edge when the pad vanishes.
  EXPECT_TRUE(desk.input.GetButtonUp("win_A"));
  EXPECT_FALSE(desk.input.GetButton("win_Y"));
  EXPECT_EQ(desk.input.GetAxis("win_LeftY"), 0);

  // The same id returns, so state left over from before the removal would show up as a held
  // button.
  desk.input.HandleEvent(PadAdded{1, "Left hand"});  // plugged back in, fresh
  desk.Frame();
  EXPECT_EQ(desk.input.connected_pads().size(), 2u);
  EXPECT_FALSE(desk.input.GetButton("win_A"));
}

TEST(Input, InjectedButtonsAndAxesHaveTheirEdgesOnTheNextFrame) {
  Desk desk;
  // Injected values wait for the next frame just as device events do, so a script sees the same
  // edges as a player would cause.
  desk.input.SetButton("win_B", true);
  desk.input.SetAxis("win_LeftY", 1);
  EXPECT_FALSE(desk.input.GetButtonDown("win_B"));  // not before the frame
  desk.Frame();
  EXPECT_TRUE(desk.input.GetButtonDown("win_B"));
  EXPECT_TRUE(desk.input.GetButton("win_B"));
  EXPECT_EQ(desk.input.GetAxis("win_LeftY"), 1);
  desk.Frame();
  // The down edge lasts one frame, while the button itself stays held until it is set to false.
  EXPECT_FALSE(desk.input.GetButtonDown("win_B"));
  EXPECT_TRUE(desk.input.GetButton("win_B"));
  desk.input.SetButton("win_B", false);
  desk.input.SetAxis("win_LeftY", 0);
  desk.Frame();
  EXPECT_TRUE(desk.input.GetButtonUp("win_B"));
  EXPECT_FALSE(desk.input.GetButton("win_B"));
  EXPECT_EQ(desk.input.GetAxis("win_LeftY"), 0);
  desk.Frame();
  // The up edge is gone after one frame too.
  EXPECT_FALSE(desk.input.GetButtonUp("win_B"));
}

TEST(Input, APressAndReleaseBetweenTwoFramesIsSeenOnce) {
  Desk desk;
  desk.input.HandleEvent(PadButtonEvent{kPad, PadButton::South, true});
  // Taking only the last state before the frame would lose this press. It is held for one frame
  // and the release is put off to the next: down on the first, up on the second.
  desk.input.HandleEvent(PadButtonEvent{kPad, PadButton::South, false});
  desk.input.HandleEvent(KeyEvent{Key::Num1, true});
  desk.input.HandleEvent(KeyEvent{Key::Num1, false});
  desk.Frame();
  EXPECT_TRUE(desk.input.GetButtonDown("win_A"));
  EXPECT_TRUE(desk.input.GetKeyDown(Key::Num1));
  desk.Frame();
  EXPECT_TRUE(desk.input.GetButtonUp("win_A"));
  EXPECT_FALSE(desk.input.GetKey(Key::Num1));  // not stuck down
}

TEST(Input, FingersAndTheMouseReachTheSinkInOrder) {
  Desk desk;
  RecordingSink sink;
  desk.input.SetPointerSink(&sink);
  desk.input.HandleEvent(PointerEvent{PointerEvent::Phase::Down, 4, 100, 200});
  // The mouse goes through the same calls as a finger, told apart only by its id, which the sink
  // writes as -1.
  desk.input.HandleEvent(PointerEvent{PointerEvent::Phase::Down, kMousePointer, 640, 360});
  desk.input.HandleEvent(PointerEvent{PointerEvent::Phase::Move, 4, 110, 210});
  desk.input.HandleEvent(PointerEvent{PointerEvent::Phase::Up, kMousePointer, 641, 361});
  desk.input.HandleEvent(ScrollEvent{-3});
  EXPECT_TRUE(sink.seen.empty());  // handed on at the input stage, not before
  desk.Frame();
  // One list holds every call, so the comparison covers the order between finger, mouse and wheel,
  // not only within each.
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"down 4 100,200", "down -1 640,360", "move 4 110,210",
                                                 "up -1 641,361", "scroll -3"}));
}

TEST(Input, WhileATextFieldHasTheFocusKeysOnlyType) {
  Desk desk;
  RecordingSink sink;
  desk.input.SetPointerSink(&sink);
  // W is never released in this test, so the axis can return to 0 below only because of the focus.
  desk.input.HandleEvent(KeyEvent{Key::W, true});  // walking when the field takes the focus
  desk.Frame();
  ASSERT_EQ(desk.input.GetAxis("win_LeftY"), 1);

  sink.focus = true;
  // Outside a text field this key is win_A, as the first test shows; here it must not become a
  // press.
  desk.input.HandleEvent(KeyEvent{Key::Space, true});
  desk.input.HandleEvent(TextEvent{"Aoi "});
  desk.input.HandleEvent(KeyEvent{Key::Backspace, true});
  // This event has its third field set and must delete once more, which is why two backspaces are
  // expected.
  desk.input.HandleEvent(KeyEvent{Key::Backspace, true, true});
  desk.input.HandleEvent(KeyEvent{Key::Return, true});
  desk.Frame();
  EXPECT_FALSE(desk.input.GetButton("win_A"));
  // The focus also lets go of keys that were already down, so a walking player stops when typing
  // starts.
  EXPECT_EQ(desk.input.GetAxis("win_LeftY"), 0);
  EXPECT_FALSE(desk.input.GetKeyDown(Key::Space));
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"text Aoi ", "backspace", "backspace", "submit"}));

  // Once the field lets go, typed keys are not replayed as presses.
  sink.focus = false;
  // The press went to the text field, so its release must leave no trace in win_A.
  desk.input.HandleEvent(KeyEvent{Key::Space, false});
  desk.input.HandleEvent(TextEvent{"lost"});
  desk.Frame();
  EXPECT_FALSE(desk.input.GetButton("win_A"));
  // Text that arrives without focus is dropped, so the submit from before is still the last entry.
  EXPECT_EQ(sink.seen.back(), "submit");
}

TEST(Input, GyroscopeReadsZeroWhileSwitchedOff) {
  Desk desk;
  // Sent while the gyroscope is off, so it must not show as a rate.
  desk.input.HandleEvent(GyroEvent{Vec3(0.5f, 0, 0)});
  desk.Frame();
  EXPECT_EQ(desk.input.gyro_rate(), Vec3(0));
  desk.input.SetGyroEnabled(true);
  desk.input.HandleEvent(GyroEvent{Vec3(0.5f, -1, 0)});
  desk.Frame();
  EXPECT_EQ(desk.input.gyro_rate(), Vec3(0.5f, -1, 0));
  desk.input.SetGyroEnabled(false);
  // Switching off works at once, with no frame in between, and hides the last rate.
  EXPECT_EQ(desk.input.gyro_rate(), Vec3(0));
}

}  // namespace
}  // namespace engine::input
