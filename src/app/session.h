#pragma once
// The game set up to run: the window, the engine's systems in their fixed
// order, the scenes, the data folder and the host. The game's own main loop and
// the playtest driver both run a session; only the loop differs.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Game;
class Host;
namespace input {
class Input;
}
namespace render {
class RenderSystem;
class Window;
}  // namespace render
namespace ui {
class UiSystem;
}
}  // namespace engine

namespace app {

enum class HostKind { Desktop, None };

struct SessionOptions {
  std::filesystem::path data_dir;  // empty: the per-user folder
  uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool hidden = false;  // no window on screen: tests and the playtest driver
  HostKind host = HostKind::Desktop;
  std::string first_scene = "boot";
};

// Thrown when there is no display to open a window on.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Session {
 public:
  explicit Session(const SessionOptions& options);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  // Hands the window's pending events to the game; false once the user closed it.
  bool PumpEvents();
  // One frame of `seconds`, then what the frame changed in the preferences is written.
  void Frame(float seconds);
  bool quit_requested() const;
  // The application went to the background (true) or came back (false).
  void SetPaused(bool paused);

  engine::Game& game() { return *game_; }
  engine::input::Input& input() { return *input_; }
  engine::ui::UiSystem& ui() { return *ui_; }
  engine::render::RenderSystem& render() { return *render_; }
  engine::Host& host() { return *host_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

 private:
  struct Events;

  std::filesystem::path data_dir_;
  std::unique_ptr<engine::render::Window> window_;
  std::unique_ptr<engine::Game> game_;
  engine::input::Input* input_ = nullptr;
  engine::ui::UiSystem* ui_ = nullptr;
  engine::render::RenderSystem* render_ = nullptr;
  engine::Host* host_ = nullptr;
  std::unique_ptr<Events> events_;
  bool paused_ = false;
};

}  // namespace app
