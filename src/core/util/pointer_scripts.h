#pragma once
// The desktop pointer and the quit key: a scene played with mouse and keyboard
// keeps the pointer in the window until Escape lets it go.

#include "engine/scene/component.h"

namespace engine::input {
class Input;
}

// Keeps the pointer captured and hidden; each press of Escape lets it go or takes it back.
class HideMouse final : public engine::Component {
 public:
  bool MouseToggle = true;

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

// Captures the pointer and quits while Escape (the phone's back key) is held.
class ReadyScene final : public engine::Component {
  void OnStart() override;
  void OnFrame(float dt) override;
};

// The game's input, if the game has one.
engine::input::Input* GameInput(const engine::Component& component);
// Confines the pointer to the window and hides it, or lets it go and shows it.
void CapturePointer(engine::input::Input& input, bool captured);
