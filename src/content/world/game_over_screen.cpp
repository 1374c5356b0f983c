/*
 * Builds the game-over canvas hidden and puts a watcher on an object of its own, apart from the
 * canvas it hides. Continue passes the click to the GameMgr given here; once the task index is the
 * day task, the watcher turns the canvas off.
 */
#include "content/world/game_over_screen.h"

#include "core/day/game_mgr.h"
#include "core/language/language_manager.h"
#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/theme.h"

namespace content {

namespace {

// The day task after a revival takes the game-over screen away again.
class GameOverScreen final : public engine::Component {
 public:
  explicit GameOverScreen(engine::Object& canvas) : canvas_(&canvas) {}

 private:
  void OnAfterFrame(float) override {
    // Tested after each frame, so the canvas goes whichever way the day task came about; the first
    // test covers a canvas that is gone.
    if (canvas_ && canvas_->active_self() && GameMgr::TaskIndex == GameMgr::kTaskDay)
      canvas_->SetActive(false);
  }
  engine::Ref<engine::Object> canvas_;
};

}  // namespace

engine::Object& BuildGameOverScreen(engine::Game& game, GameMgr& day) {
  namespace ui = engine::ui;
  const bool english = LanguageManager::mLanguage == Language::English;
  engine::Object& canvas = ui::MakeCanvas(game, "GameOverCanvas", 50);
  ui::MakePanel(canvas, "Shade", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0.1f, 0.08f, 0.14f, 0.6f});
  ui::MakeLabel(canvas, "Heading", english ? "Game Over" : "游戏结束", {{0.5f, 0.5f}, {0, 90}, {800, 120}},
                84, ui::palette::kCream);
  ui::Button& again = ui::MakeButton(canvas, "ClickContinue", english ? "Continue" : "继续",
                                     {{0.5f, 0.5f}, {0, -60}, {340, 90}}, ui::palette::kRed);
  // Holds the GameMgr by reference, so it must outlive the button.
  again.on_click = [&day] { day.ClickContinue(); };
  canvas.SetActive(false);
  game.Create("GameOverScreen").AddComponent<GameOverScreen>(canvas);
  return canvas;
}

}  // namespace content
