/*
 * Both components look the input up again each time they need it and do nothing when the game has
 * none.
 */
#include "core/util/pointer_scripts.h"

#include "engine/input/input.h"
#include "engine/scene/game.h"

using engine::input::Input;
using engine::input::Key;

Input* GameInput(const engine::Component& component) { return component.game().Get<Input>(); }

void CapturePointer(Input& input, bool captured) {
  input.SetCursorLocked(captured);
  input.SetCursorVisible(!captured);
}

void HideMouse::OnStart() {
  // Overrides a value set before the start, so play begins captured.
  MouseToggle = true;
  if (Input* input = GameInput(*this)) CapturePointer(*input, true);
}

void HideMouse::OnFrame(float) {
  Input* input = GameInput(*this);
  if (!input) return;
  if (input->GetKeyDown(Key::Escape)) MouseToggle = !MouseToggle;
  // Applied every frame: the window may have let the pointer go on its own.
  CapturePointer(*input, MouseToggle);
}

void ReadyScene::OnStart() {
  if (Input* input = GameInput(*this)) CapturePointer(*input, true);
}

void ReadyScene::OnFrame(float) {
  // Tests the held key, so the request repeats every frame until release.
  if (Input* input = GameInput(*this); input && input->GetKey(Key::Escape)) game().RequestQuit();
}
