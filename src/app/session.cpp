#include "app/session.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <SDL.h>

#include "content/host/video_card.h"
#include "content/scenes.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {

// Fingers and typed text go from the input layer to the interface kit.
class UiSink final : public engine::input::PointerSink {
 public:
  explicit UiSink(engine::ui::UiSystem& ui) : ui_(ui) {}
  void PointerDown(int64_t p, float x, float y) override { ui_.PointerDown(static_cast<int>(p), x, y); }
  void PointerMove(int64_t p, float x, float y) override { ui_.PointerMove(static_cast<int>(p), x, y); }
  void PointerUp(int64_t p, float x, float y) override { ui_.PointerUp(static_cast<int>(p), x, y); }
  void Scroll(float dy) override { ui_.Scroll(dy); }
  bool text_focus() const override { return ui_.text_focus(); }
  void TextInput(std::string_view utf8) override { ui_.TextInput(utf8); }
  void Backspace() override { ui_.Backspace(); }
  void Submit() override { ui_.Submit(); }

 private:
  engine::ui::UiSystem& ui_;
};

std::filesystem::path ChooseDataFolder(const std::filesystem::path& wanted) {
  std::filesystem::path folder = wanted;
  if (folder.empty()) {
    char* pref = SDL_GetPrefPath("Wendaloo", "Wendaloo");
    if (!pref) throw std::runtime_error("There is no per-user data folder; start the game with --data-dir.");
    folder = pref;
    SDL_free(pref);
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A folder that takes no file would lose every save: say so before play.
  const auto probe = folder / ".wendaloo-write-test";
  { std::ofstream(probe) << "ok"; }
  if (!std::filesystem::exists(probe, ec))
    throw std::runtime_error("The data folder " + folder.string() + " cannot be written.");
  std::filesystem::remove(probe, ec);
  return folder;
}

// The baked assets lie beside the program unless WENDALOO_ASSETS names them.
void FindAssets() {
  if (const char* set = std::getenv("WENDALOO_ASSETS"); set && *set) return;
  char* base = SDL_GetBasePath();
  if (!base) return;
  const std::string folder = std::string(base) + "assets";
  SDL_free(base);
  setenv("WENDALOO_ASSETS", folder.c_str(), 1);
}

// Without its baked assets the game has no people, sounds or faces: say so once, before anything opens.
void CheckAssets() {
  const char* set = std::getenv("WENDALOO_ASSETS");
  const std::filesystem::path folder = set && *set ? set : "assets";
  std::error_code ec;
  if (!std::filesystem::exists(folder / "data" / "students.json", ec))
    throw std::runtime_error("The game's assets are missing from " + folder.string() +
                             "; build them with ./play (or cmake --build build).");
}

// On a Linux desktop a window needs X or Wayland. Asking the video library to
// try both without either makes the Wayland client print a complaint of its
// own before the game can say what is wrong, so the game says it first.
bool NoDisplayToOpen() {
#if defined(__linux__) && !defined(__ANDROID__)
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
#else
  return false;
#endif
}

}  // namespace

struct Session::Events {
  std::unique_ptr<UiSink> sink;
  std::unique_ptr<engine::input::SdlInput> sdl;
};

Session::Session(const SessionOptions& options) : events_(std::make_unique<Events>()) {
  if (options.hidden) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  FindAssets();
  CheckAssets();
  data_dir_ = ChooseDataFolder(options.data_dir);
  engine::SetDataFolder(data_dir_);
  engine::Preferences::Reload();

  engine::render::WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.fullscreen = options.fullscreen;
  window.hidden = options.hidden;
  if (!options.hidden && NoDisplayToOpen())
    throw NoDisplay("There is no display to open the game's window on.");
  window_ = std::make_unique<engine::render::Window>(window);

  game_ = std::make_unique<engine::Game>(options.seed);
  engine::Game& g = *game_;
  // Stage order within the frame follows the order they are added.
  input_ = &g.AddSystem(std::make_unique<engine::input::Input>());
  if (options.host == HostKind::Desktop) {
    host_ = &g.AddSystem<engine::Host>(std::make_unique<engine::DesktopHost>(g, data_dir_));
  } else {
    host_ = &g.AddSystem<engine::Host>(std::make_unique<engine::NoHost>());
  }
  ui_ = &g.AddSystem(std::make_unique<engine::ui::UiSystem>(g));
  g.AddSystem(std::make_unique<engine::PhysicsWorld>());
  g.AddSystem(std::make_unique<engine::audio::AudioSystem>());
  g.AddSystem(std::make_unique<engine::NavigationSystem>());  // agents move before animation
  g.AddSystem(std::make_unique<engine::AnimationSystem>());
  render_ = &g.AddSystem(std::make_unique<engine::render::RenderSystem>(window_.get()));
  render_->AddOverlay(*ui_);

  events_->sink = std::make_unique<UiSink>(*ui_);
  input_->SetPointerSink(events_->sink.get());
  events_->sdl = std::make_unique<engine::input::SdlInput>(*input_);

  content::RegisterScenes(g);
  g.OnSceneLoaded([](const std::string& scene) { engine::Log("Loaded scene {}", scene); });
  g.LoadSceneNow(options.first_scene);
  content::AddHostCard(g);
}

Session::~Session() {
  game_.reset();  // components end while the context and systems still exist
  window_.reset();
}

bool Session::PumpEvents() {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    // A phone sends the game to the background; a desktop minimises its window.
    const bool hidden = event.type == SDL_APP_WILLENTERBACKGROUND ||
                        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED);
    const bool shown = event.type == SDL_APP_DIDENTERFOREGROUND ||
                       (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED);
    if (hidden || shown) SetPaused(hidden);
    events_->sdl->HandleEvent(event);
  }
  events_->sdl->Update();
  return open;
}

void Session::Frame(float seconds) {
  const auto size = window_->drawable_size();
  ui_->SetScreenSize(size.x, size.y);
  game_->Frame(seconds);
  engine::Preferences::FlushIfDirty();
}

void Session::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (auto* audio = game_->Get<engine::audio::AudioSystem>()) audio->SetPaused(paused);
  game_->SetApplicationPaused(paused);
}

bool Session::quit_requested() const { return game_->quit_requested(); }

}  // namespace app
