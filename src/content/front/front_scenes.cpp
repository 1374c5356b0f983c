#include "content/front/front_scenes.h"

#include "content/front/backdrop.h"
#include "content/front/icons.h"
#include "content/front/menu_scenes.h"
#include "content/front/screen_kit.h"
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
#include "player/body/player_model.h"
#include "screens/ads/admob_controller.h"
#include "screens/front/resolution_change.h"
#include "screens/front/scene_loader.h"
#include "screens/front/title_pieces.h"
#include "screens/front/title_script.h"

namespace content {

namespace ui = engine::ui;

namespace {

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
  ui::MakeLabel(canvas, "Title", "Wendaloo", {{0.5f, 1}, {0, -110}, {900, 150}}, 104, ui::palette::kNavy);
  TwoLanguageLabel(canvas, "Subtitle", "A school, its town, and you", "一所学校，一座小镇，还有你",
                   {{0.5f, 1}, {0, -205}, {900, 60}}, 34);

  auto& title = game.Create("TitleScript").AddComponent<TitleScript>();
  auto& loader = game.Create("SceneLoader").AddComponent<SceneLoader>();
  loader.target_scene = "world";
  loader.curtain = &Curtain(game);
  title.loadscene = &loader;
  title.links = PublisherLinks();

  Action(
      canvas, "OnClickStart", "Free play", "自由模式", {{0.5f, 0}, {-170, 150}, {300, 96}},
      [&title] { title.OnClickStart(); }, ui::palette::kRed);
  Action(canvas, "OnClickStory", "Story", "故事模式", {{0.5f, 0}, {170, 150}, {300, 96}},
         [&title] { title.OnClickStory(); });
  struct Entry {
    const char *name, *english, *chinese;
    void (TitleScript::*call)();
  };
  const Entry row[] = {{"OnClickMission", "Missions", "任务", &TitleScript::OnClickMission},
                       {"OnClickintroduction", "Controls", "操作", &TitleScript::OnClickintroduction},
                       {"OnOption", "Options", "设置", &TitleScript::OnOption},
                       {"OnFemaleEdit", "Dress her", "打扮女生", &TitleScript::OnFemaleEdit},
                       {"OnMaleEdit", "Dress him", "打扮男生", &TitleScript::OnMaleEdit}};
  for (int i = 0; i < 5; ++i)
    Action(
        canvas, row[i].name, row[i].english, row[i].chinese, {{0.5f, 0}, {-400.0f + i * 200, 50}, {184, 72}},
        [&title, call = row[i].call] { (title.*call)(); }, ui::palette::kSand);
  title.sprit1 = icons::Sound(true);
  title.sprit2 = icons::Sound(false);
  ui::Button& sound = PictureButton(canvas, "SetSound", title.sprit1, {{1, 1}, {-60, -60}, {80, 80}},
                                    [&title] { title.SetSound(); });
  title.Soundbtn = sound.object().FindDeep("Picture", true)->GetComponent<ui::Image>();
  Action(
      canvas, "OnClickExit", "Quit", "退出", {{0, 1}, {90, -60}, {140, 72}},
      [&title] { title.OnClickExit(); }, ui::palette::kBrick);
  // A link the publisher left empty has no button.
  const struct {
    const std::string& link;
    const char *name, *english, *chinese;
    void (TitleScript::*call)();
  } links[] = {
      {title.links.store_link, "OnClickApp", "Store", "商店", &TitleScript::OnClickApp},
      {title.links.social_link, "OnClickTwitter", "News", "动态", &TitleScript::OnClickTwitter},
      {title.links.video_channel_link, "OnClickYoutube", "Videos", "视频", &TitleScript::OnClickYoutube}};
  float y = -160;
  for (const auto& l : links) {
    if (l.link.empty()) continue;
    Action(canvas, l.name, l.english, l.chinese, {{1, 1}, {-90, y}, {150, 64}},
           [&title, call = l.call] { (title.*call)(); });
    y -= 76;
  }

  // Two figures before the school: tap her to play as her, him to dress him.
  const struct {
    const char* name;
    engine::Vec3 at;
    engine::Vec2 screen;  // where the figure shows, canvas units from the centre
  } figures[] = {{"TapToGameStart(0)", {-57.2f, 0.68f, -8.2f}, {-470, -70}},
                 {"TapCharactorEdit(1)", {-60.6f, 0.68f, -7.4f}, {470, -70}}};
  for (int g = 0; g < 2; ++g) {
    engine::Object& stand = game.Create(figures[g].name);
    stand.transform().SetPose(figures[g].at, engine::FromEuler(0, 20, 0));
    stand.AddComponent<PlayerModel>().Create(stand, g,
                                             g == 0 ? SaveData::CostumeNo_Female : SaveData::CostumeNo_Male);
    std::function<void()> tap;
    if (g == 0) {
      auto& start = stand.AddComponent<TapToGameStart>();
      start.loadscene = &loader;
      start.GenderNo = 0;
      tap = [target = engine::Ref<TapToGameStart>(&start)] {
        if (target) target->OnTap();
      };
    } else {
      auto& edit = stand.AddComponent<TapCharactorEdit>();
      edit.bFemale = false;
      tap = [target = engine::Ref<TapCharactorEdit>(&edit)] {
        if (target) target->OnTap();
      };
    }
    // The finger finds the figure through a clear pad laid over it.
    ui::Button& pad =
        ui::MakeButton(canvas, figures[g].name, "", {{0.5f, 0.5f}, figures[g].screen, {170, 330}});
    pad.object().GetComponent<ui::Image>()->color = {0, 0, 0, 0};
    pad.object().GetComponent<ui::Image>()->border = 0;
    pad.on_click = tap;
  }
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
