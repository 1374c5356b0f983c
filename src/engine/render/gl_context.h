#pragma once
// The game's window and its OpenGL ES 3.0 context. Opened visible (resizable,
// or filling the display) or hidden; with SDL's offscreen video driver it needs
// no display at all. The context is current on the thread that opened it.

#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

namespace engine::render {

// There is no display to show a window on.
struct NoDisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "Wendaloo";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;  // fill the display instead
  bool hidden = false;      // tests and captures: never shown
};

class Window {
 public:
  // Throws std::runtime_error, in one sentence, when there is no display to
  // open a window on or no OpenGL ES 3 context to be had.
  explicit Window(const WindowOptions& options = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Shows the frame drawn into the window's own framebuffer.
  void Swap();
  // In screen units, as the window manager sees it.
  glm::ivec2 size() const;
  // In pixels of the window's framebuffer (larger on high-density screens).
  glm::ivec2 drawable_size() const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
  std::string gl_version_;
};

}  // namespace engine::render
