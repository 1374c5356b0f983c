#pragma once
// A game with the interface service and one canvas to build on.

#include <optional>

#include <gtest/gtest.h>

#include "engine/scene/game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

class UiTest : public ::testing::Test {
 protected:
  UiTest() : ui(game.AddSystem(std::make_unique<UiSystem>(game))), canvas(MakeCanvas(game, "Canvas")) {}

  // Runs a frame so that new controls start.
  void Settle() { game.Frame(1.0f / 60); }

  // A finger down and up at a point, in framebuffer pixels with y down.
  void TapAt(Vec2 p, int finger = 0) {
    ui.PointerDown(finger, p.x, p.y);
    ui.PointerUp(finger, p.x, p.y);
  }
  // What the playtest driver does for `tap NAME`.
  bool Tap(std::string_view name) {
    std::optional<Vec2> at = ui.FindControl(name);
    if (!at) return false;
    TapAt(*at);
    return true;
  }
  bool Shows(std::string_view name) {
    for (const std::string& n : ui.VisibleControls())
      if (n == name) return true;
    return false;
  }

  Game game;
  UiSystem& ui;
  Object& canvas;
};

}  // namespace engine::ui
