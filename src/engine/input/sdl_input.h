#pragma once
// The SDL front end of Input: opens game pads as they are plugged in, converts
// SDL's events into the engine's, and carries the cursor, text-entry and
// gyroscope wishes back to SDL. Only the application's main loop includes this.

#include <memory>

union SDL_Event;

namespace engine::input {

class Input;

class SdlInput {
 public:
  explicit SdlInput(Input& input);
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  ~SdlInput();

  void HandleEvent(const SDL_Event& event);
  // Once a frame, before the game's frame: applies the cursor, text entry and
  // gyroscope switch as Input wants them.
  void Update();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::input
