/*
 * Opens an SDL window with an OpenGL ES 3 context and owns both until the Window goes away. The
 * constructor works in a fixed order: video subsystem, driver check, attributes, window, context,
 * version check. Each result goes into Handles at once, so a throw at a later step still releases
 * what was already acquired.
 */
#include "engine/render/gl_context.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/platform/log.h"

namespace engine::render {

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool video_started = false;

  // Runs in reverse order of creation, the context before its window and the video subsystem last.
  // The tests matter because a failed constructor leaves the later handles null.
  ~Handles() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window(const WindowOptions& options) : handles_(std::make_unique<Handles>()) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw NoDisplayError(
        fmt::format("There is no display to open the game's window on ({}).", SDL_GetError()));
  // Set only after the start succeeded, so a failed start is not matched by a quit.
  handles_->video_started = true;
  // Without a display SDL falls back to drawing nowhere; a window meant to be
  // seen must not pretend.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!options.hidden && (driver == "offscreen" || driver == "dummy"))
    throw NoDisplayError("There is no display to open the game's window on.");

  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The scene is drawn into framebuffers of our own; the window's needs no depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  // Hidden wins over fullscreen: a hidden window is neither resizable nor fullscreen.
  if (options.fullscreen && !options.hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  handles_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
  if (!handles_->window)
    throw std::runtime_error(fmt::format("The game's window could not be opened ({}).", SDL_GetError()));

  handles_->context = SDL_GL_CreateContext(handles_->window);
  if (!handles_->context)
    throw std::runtime_error(fmt::format("This device offers no OpenGL ES 3 context ({}).", SDL_GetError()));
  // glGetString needs a current context, so this comes before the version query.
  SDL_GL_MakeCurrent(handles_->window, handles_->context);

  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // A null version becomes an empty string, which the test below rejects.
  gl_version_ = version ? version : "";
  if (!std::string_view(gl_version_).starts_with("OpenGL ES 3"))
    throw std::runtime_error(
        fmt::format("This device offers no OpenGL ES 3 context (it has \"{}\").", gl_version_));

  // Frames are paced by the game's own clock, not the display.
  SDL_GL_SetSwapInterval(0);
  Log("window: {}x{}, {}", options.width, options.height, gl_version_);
}

// Defined here, where Handles is a complete type, as unique_ptr needs to delete it.
Window::~Window() = default;

void Window::Swap() { SDL_GL_SwapWindow(handles_->window); }

glm::ivec2 Window::size() const {
  glm::ivec2 s{0};
  SDL_GetWindowSize(handles_->window, &s.x, &s.y);
  return s;
}

// Counts pixels, whereas size() counts window units; the two can differ on a high-density display.
glm::ivec2 Window::drawable_size() const {
  glm::ivec2 s{0};
  SDL_GL_GetDrawableSize(handles_->window, &s.x, &s.y);
  return s;
}

}  // namespace engine::render
