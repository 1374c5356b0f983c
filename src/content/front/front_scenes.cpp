#include "content/front/front_scenes.h"

#include "content/front/backdrop.h"
#include "core/language/language_components.h"
#include "core/language/language_manager.h"
#include "core/save/save_data.h"
#include "core/sound/baked_sounds.h"
#include "core/sound/bgm_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/ads/admob_controller.h"
#include "screens/front/resolution_change.h"
#include "screens/front/scene_loader.h"
#include "screens/front/title_script.h"

namespace content {

namespace ui = engine::ui;

namespace {

// A text that follows the language switch.
ui::Text& TwoLanguageLabel(engine::Object& parent, std::string name, std::string english, std::string chinese,
                           const ui::Place& place, float size, engine::Vec4 color = ui::palette::kInk) {
  const bool is_english = LanguageManager::mLanguage == Language::English;
  ui::Text& text = ui::MakeLabel(parent, std::move(name), is_english ? english : chinese, place, size, color);
  auto& swap = text.object().AddComponent<LanguageTextComponent>();
  swap.EnglishText = std::move(english);
  swap.ChineseText = std::move(chinese);
  return text;
}

// The black that the scene loader fades in over everything.
ui::Image& Curtain(engine::Game& game) {
  engine::Object& canvas = ui::MakeCanvas(game, "Curtain", 100);
  ui::Image& black = ui::MakePanel(canvas, "Black", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0, 0, 0, 0});
  black.object().SetActive(false);
  return black;
}

}  // namespace

void BuildBoot(engine::Game& game) { game.Create("Boot").AddComponent<ResolutionChange>(); }

void BuildLogo(engine::Game& game) {
  // What lives for the whole program is made here, once.
  engine::Object& language = game.Create("LanguageManager");
  language.AddComponent<LanguageManager>().initLanguage = Language::English;
  engine::Object& music = game.Create("BgmManager");
  // The clip panel is for tuning the music; players never see it.
  AddMusicPlayer(music, game.Get<engine::audio::AudioSystem>()).DebugMode = false;
  game.Create("AdMob").AddComponent<AdmobController>();

  engine::Object& canvas = ui::MakeCanvas(game, "Logo");
  ui::MakePanel(canvas, "Sky", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, ui::palette::kSky);
  ui::MakeLabel(canvas, "Name", "Wendaloo", {{0.5f, 0.5f}, {0, 20}, {900, 160}}, 110, ui::palette::kCream);
  // Reads the stored progress, then opens the title.
  game.Create("SaveData").AddComponent<SaveData>();
}

void BuildTitle(engine::Game& game) {
  BuildTitleBackdrop(game);
  engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
  ui::MakeLabel(canvas, "Title", "Wendaloo", {{0.5f, 1}, {0, -150}, {900, 150}}, 104, ui::palette::kNavy);
  TwoLanguageLabel(canvas, "Subtitle", "A school, its town, and you", "一所学校，一座小镇，还有你",
                   {{0.5f, 1}, {0, -250}, {900, 60}}, 34);

  auto& title = game.Create("TitleScript").AddComponent<TitleScript>();
  auto& loader = game.Create("SceneLoader").AddComponent<SceneLoader>();
  loader.target_scene = "world";
  loader.curtain = &Curtain(game);
  title.loadscene = &loader;

  ui::Button& start =
      ui::MakeButton(canvas, "OnClickStart", "", {{0.5f, 0}, {0, 150}, {360, 96}}, ui::palette::kRed);
  start.on_click = [&title] { title.OnClickStart(); };
  TwoLanguageLabel(start.object(), "Label", "Start", "开始", {{0.5f, 0.5f}, {0, 0}, {320, 80}}, 40,
                   ui::palette::kCream);
}

void BuildLoading(engine::Game& game) {
  engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
  ui::MakePanel(canvas, "Night", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, ui::palette::kNavy);
  TwoLanguageLabel(canvas, "Loading", "Loading…", "加载中…", {{1, 0}, {-220, 80}, {360, 70}}, 36,
                   ui::palette::kCream);
  game.Create("Loading").AddComponent<LoadingScreen>();
  game.Create("LoadGame").AddComponent<LoadGame>();
}

}  // namespace content
