// The SDL front end against SDL's own virtual game pad: plugging in, pressing,
// pushing a stick and pulling the pad out again, as the events really arrive.
#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/game.h"

namespace engine::input {
namespace {

// Members are built before SetUp starts SDL, in the order declared: the game, its Input system,
// then the front end that is given that Input. The front end is held by pointer so that TearDown
// can end it early.
class SdlPad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
  }
  // Runs even when SetUp has skipped the test, so the joystick may still be null. The joystick and
  // the front end go before SDL_Quit; left to the fixture's destructor, the front end would
  // outlive SDL.
  void TearDown() override {
    if (joystick_) SDL_JoystickClose(joystick_);
    front_.reset();
    SDL_Quit();
  }

  // Plugs in a pad that SDL maps as a standard game pad.
  int PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Practice pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    // A negative index means SDL could not attach the pad. The handle opened here is what the test
    // sets buttons and axes through.
    if (index >= 0) joystick_ = SDL_JoystickOpen(index);
    return index;
  }

  // Hands SDL's pending events to the front end, then runs a frame.
  void Frame() {
    // Setting a virtual button or axis only stores its state; this update turns the change into
    // events for the loop to drain. The game's frame comes last so that it sees them at once.
    SDL_GameControllerUpdate();
    for (SDL_Event e; SDL_PollEvent(&e);) front_->HandleEvent(e);
    game_.Frame(1 / 60.f);
  }

  Game game_;
  Input& input_ = game_.AddSystem(std::make_unique<Input>());
  std::unique_ptr<SdlInput> front_ = std::make_unique<SdlInput>(input_);
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(SdlPad, APadPluggedInPlaysAndPulledOutIsSurvived) {
  const int index = PlugIn();
  ASSERT_GE(index, 0) << SDL_GetError();
  Frame();
  ASSERT_EQ(input_.connected_pads(), std::vector<std::string>{"Practice pad"});

  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
  // SDL counts a stick's Y downwards, so a full push away is -32767 and has to read as +1 below.
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed away from the user
  Frame();
  EXPECT_TRUE(input_.GetButtonDown("win_A"));
  EXPECT_FLOAT_EQ(input_.GetAxis("win_LeftY"), 1);

  // The button and the stick are still held as the pad goes, so the same frame must report a
  // release and an axis back at 0. The handle is nulled so that TearDown does not close it twice.
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  SDL_JoystickDetachVirtual(index);
  Frame();
  EXPECT_TRUE(input_.connected_pads().empty());
  EXPECT_TRUE(input_.GetButtonUp("win_A"));
  EXPECT_EQ(input_.GetAxis("win_LeftY"), 0);
}

class NoteFingers final : public PointerSink {
 public:
  // Kind and id in order of arrival, without positions, so one comparison checks the whole
  // sequence.
  std::vector<std::string> seen;
  void PointerDown(int64_t id, float, float) override { seen.push_back("down " + std::to_string(id)); }
  void PointerMove(int64_t id, float, float) override { seen.push_back("move " + std::to_string(id)); }
  void PointerUp(int64_t id, float, float) override { seen.push_back("up " + std::to_string(id)); }
  void Scroll(float) override {}
  bool text_focus() const override { return false; }
  void TextInput(std::string_view) override {}
  void Backspace() override {}
  void Submit() override {}
};

TEST_F(SdlPad, KeysGoByTheirPlaceAndTheMouseIsAFingerOnlyWhilePressed) {
  NoteFingers sink;
  input_.SetPointerSink(&sink);
  const auto key = [](SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDLK_z;  // what a French keyboard prints there must not matter
    return e;
  };
  const auto mouse = [](Uint32 type, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    return e;
  };
  // Of the six mouse events three reach the sink: the first motion comes before the press, the
  // right button does not count, and the last motion follows the release.
  for (SDL_Event e : {key(SDL_SCANCODE_W), key(SDL_SCANCODE_ESCAPE), mouse(SDL_MOUSEMOTION),
                      mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONDOWN),
                      mouse(SDL_MOUSEMOTION), mouse(SDL_MOUSEBUTTONUP), mouse(SDL_MOUSEMOTION)})
    SDL_PushEvent(&e);
  Frame();
  EXPECT_EQ(input_.GetAxis("win_LeftY"), 1);
  EXPECT_TRUE(input_.GetButtonDown("win_Back"));
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"down -1", "move -1", "up -1"}));
}

}  // namespace
}  // namespace engine::input
