/*
 * Builds a playable scene in memory for the core tests and steps it by hand. Constructing
 * GameplayScene resets the shared statics and the log, registers the scenes and loads "gameplay",
 * which calls Build. Tests then advance time with Run, reach the main parts through the accessors,
 * and read the results from the host's record or the log. Much of the state is static, so two of
 * these scenes should not be alive at once.
 */
#pragma once
// A small gameplay scene: the registry, the day clock, the weather clock, the
// player, the managers and a recording host.

#include <memory>
#include <string>
#include <vector>

#include "characters/people.h"
#include "characters/police_mgr.h"
#include "characters/position_mgr.h"
#include "characters/student_mgr.h"
#include "core/day/game_mgr.h"
#include "core/effects/effect_mgr.h"
#include "core/props/object_mgr.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/sound_mgr.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/host.h"
#include "engine/platform/log.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/game.h"
#include "engine/weather/weather_system.h"
#include "player/fadein_shader.h"
#include "player/tps_player.h"
#include "screens/edit_canvas.h"
#include "screens/notice_ui.h"

namespace testing_scene {

// Passes each call to the base class's record and does nothing else, so a test can look up what
// the game asked of its host.
class RecordingHost final : public engine::Host {
 public:
  void Call(std::string_view method, std::optional<std::string_view> argument) override {
    Remember(method, argument);
  }
};

// The clock's start time, and whether a BgmManager is built at all.
struct SceneOptions {
  int start_hour = 8;
  int start_minute = 49;
  bool music = true;
};

// Member order matters here: host and audio are references to systems owned by game, so game has
// to be constructed before them. Destruction runs the other way, so the data folder outlives the
// game and anything saved during teardown.
struct GameplayScene {
  using Options = SceneOptions;

  ScopedDataFolder data_folder;  // first: saves must never touch the working folder
  engine::Game game;
  // The system is registered under its base type, engine::Host, so AddSystem returns that type.
  // The cast back holds because the object was made as a RecordingHost on this very line.
  RecordingHost& host =
      static_cast<RecordingHost&>(game.AddSystem<engine::Host>(std::make_unique<RecordingHost>()));
  // Silent, but with the baked music folder, so the player knows every clip.
  engine::audio::AudioSystem& audio = game.AddSystem(std::make_unique<engine::audio::AudioSystem>(Silent()));

  // Static because it runs in a member initializer, before the scene is fully constructed.
  static engine::audio::AudioOptions Silent() {
    engine::audio::AudioOptions options;
    options.open_device = false;
    return options;
  }

  explicit GameplayScene(Options options = {}) {
    engine::SetLogEcho(false);
    engine::ClearRecentLogLines();
    // These two are statics that outlive a scene, so they are put back before anything loads;
    // otherwise one test would pass its values to the next.
    EditCanvas::bTimeFaster = false;
    PoliceMgr::DiscoveryTime = 0;
    game.RegisterScene("title", [](engine::Game&) {});
    // The options are captured by value, as the parameter is gone once the constructor returns
    // while a later load of "gameplay" still needs them. Capturing this ties the callback to this
    // object, so the scene must not be copied or moved.
    game.RegisterScene("gameplay", [this, options](engine::Game& g) { Build(g, options); });
    game.LoadSceneNow("gameplay");
  }

  // Runs on each load of "gameplay", not just the first. GameMgr is given its canvas and fade
  // here, and the registry is added last, when the objects above it already exist.
  void Build(engine::Game& g, const Options& options) {
    engine::Object& player = g.Create("Player");
    player.SetTag("Player");
    player.AddComponent<TPSPlayer>();
    auto& weather = g.Create("WeatherSystem").AddComponent<engine::WeatherSystem>();
    weather.SetClock(options.start_hour, options.start_minute);
    g.Create("MakerMgr").AddComponent<MakerMgr>();
    g.Create("PositionMgr").AddComponent<PositionMgr>();
    g.Create("EffectMgr").AddComponent<EffectMgr>();
    g.Create("SoundMgr").AddComponent<SoundMgr>();
    g.Create("ObjectMgr").AddComponent<ObjectMgr>();
    g.Create("PoliceMgr").AddComponent<PoliceMgr>();
    g.Create("StudentMgr").AddComponent<StudentMgr>();
    g.Create("Canvas_UI").AddComponent<NoticeUI>();
    g.Create("CanvasScript").AddComponent<EditCanvas>();
    if (options.music) g.Create("BgmManager").AddComponent<BgmManager>();
    engine::Object& over = g.Create("GameOverCanvas");
    // Starts closed, so a test can tell a game over by the canvas becoming active.
    over.SetActive(false);
    auto& day = g.Create("GameMgr").AddComponent<GameMgr>();
    day.GameOverCanvas = &over;
    day.Fadein = &g.Create("Camera").AddComponent<FadeinShader>();
    g.Create("Registry").AddComponent<VariableMgr>();
  }

  // This and player() read the registry's statics, so they are usable only after VariableMgr has
  // filled them.
  engine::WeatherSystem& weather() { return *VariableMgr::weatherScript; }
  TPSPlayer& player() { return *VariableMgr::PlayerScript; }
  // Needs options.music: with it off Build makes no BgmManager, and there is nothing to
  // dereference.
  BgmManager& music() { return *game.Find("BgmManager")->GetComponent<BgmManager>(); }

  void Run(float seconds, float frame = 1 / 60.f) {
    // The small margin keeps rounding in the running sum from adding a frame. A remainder counts
    // as a whole frame: 0.1 s in frames of 0.04 runs three, 0.12 s in all.
    for (float t = 0; t < seconds - 1e-4f; t += frame) game.Frame(frame);
  }

  // Lines logged since the scene was built that start with `prefix`.
  static std::vector<std::string> Lines(std::string_view prefix) {
    std::vector<std::string> found;
    for (const auto& line : engine::RecentLogLines())
      if (std::string_view(line).starts_with(prefix)) found.push_back(line);
    return found;
  }
};

}  // namespace testing_scene
