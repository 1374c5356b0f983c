#include "content/front/front_scenes.h"

#include "content/front/backdrop.h"
#include "content/front/icons.h"
#include "content/front/menu_scenes.h"
#include "content/front/screen_kit.h"
#include "content/front/title_slides.h"
#include "content/world/town/site.h"
#include "core/language/language_components.h"
#include "core/language/language_manager.h"
#include "core/save/save_data.h"
#include "core/sound/baked_sounds.h"
#include "core/sound/bgm_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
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
#include "screens/hud/capture_and_share_image.h"

namespace content {

namespace ui = engine::ui;

namespace {

constexpr float kFigureDistance = 6.5f;  // from the camera, along its view
constexpr float kFigureSpread = 2.0f;    // either side of the middle
constexpr float kFigureRadius = 0.4f;
constexpr float kFigureHeight = 1.7f;

}  // namespace

void BuildBoot(engine::Game& game) { game.Create("Boot").AddComponent<ResolutionChange>(); }

void BuildLogo(engine::Game& game) {
  // What lives for the whole program is made here, once.
  engine::Object& language = game.Create("LanguageManager");
  language.AddComponent<LanguageManager>().initLanguage = Language::English;
  engine::Object& music = game.Create("BgmManager");
  // The clip panel is for tuning the music; players never see it.
  AddMusicPlayer(music, game.Get<engine::audio::AudioSystem>()).DebugMode = false;
  game.Create("AdMob").AddComponent<AdmobController>().video_channel = PublisherLinks().video_channel_link;

  engine::Object& canvas = ui::MakeCanvas(game, "Logo");
  ui::MakePanel(canvas, "Sky", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, ui::palette::kSky);
  ui::MakeLabel(canvas, "Name", "Wendaloo", {{0.5f, 0.5f}, {0, 20}, {900, 160}}, 110, ui::palette::kCream);
  // Reads the stored progress a moment later, then opens the title.
  game.Create("Logo").AddComponent<LogoScreen>();
}

void BuildTitle(engine::Game& game) {
  engine::Object& main_camera = BuildTitleBackdrop(game);
  const engine::Transform& eye = main_camera.transform();
  BuildTitleSlides(game, *main_camera.GetComponent<engine::render::Camera>());
  engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
  ui::MakeLabel(canvas, "Title", "Wendaloo", {{0.5f, 1}, {0, -36}, {700, 120}}, 96, ui::palette::kNavy);
  // On a narrow screen the line falls over the school: a card keeps it legible.
  ui::Image& tagline = Card(canvas, "Tagline", {{0.5f, 1}, {0, -150}, {560, 54}});
  TwoLanguageLabel(tagline.object(), "Subtitle", "A school, its town, and you", "一所学校，一座小镇，还有你",
                   {{0.5f, 0.5f}, {0, 0}, {520, 46}}, 30);

  engine::Object& title_object = game.Create("TitleScript");
  auto& title = title_object.AddComponent<TitleScript>();
  auto& share = title_object.AddComponent<CaptureAndShareImage>();
  auto& loader = game.Create("SceneLoader").AddComponent<SceneLoader>();
  loader.target_scene = "world";
  loader.curtain = &LoadingCurtain(game);
  title.loadscene = &loader;
  title.links = PublisherLinks();
  share.URL = title.links.store_link;

  Action(
      canvas, "OnClickStart", "Free play", "自由模式", {{0.5f, 0}, {-170, 116}, {300, 96}},
      [&title] { title.OnClickStart(); }, ui::palette::kRed);
  Action(canvas, "OnClickStory", "Story", "故事模式", {{0.5f, 0}, {170, 116}, {300, 96}},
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
        canvas, row[i].name, row[i].english, row[i].chinese, {{0.5f, 0}, {-400.0f + i * 200, 24}, {184, 72}},
        [&title, call = row[i].call] { (title.*call)(); }, ui::palette::kSand);
  title.sprit1 = icons::Sound(true);
  title.sprit2 = icons::Sound(false);
  ui::Button& sound = PictureButton(canvas, "SetSound", title.sprit1, {{1, 1}, {-60, -60}, {80, 80}},
                                    [&title] { title.SetSound(); });
  title.Soundbtn = sound.object().FindDeep("Picture", true)->GetComponent<ui::Image>();
  // Beside the sound switch, in the sky: at the left it would hide the clock tower.
  Action(
      canvas, "OnClickExit", "Quit", "退出", {{1, 1}, {-190, -60}, {140, 72}},
      [&title] { title.OnClickExit(); }, ui::palette::kBrick);
  Action(
      canvas, "OnClickCamera", "Photo", "拍照", {{0, 1}, {90, -60}, {140, 72}},
      [&title] { title.OnClickCamera(); }, ui::palette::kNavy);
  // The activity's own pages: the maker's other games, and an advertisement offered once.
  Action(
      canvas, "MoreGame", "More games", "更多游戏", {{0, 1}, {90, -142}, {140, 64}},
      [&title] { title.MoreGame(); }, ui::palette::kSand);
  title.AdButton = &Action(
                        canvas, "OnClickAd", "Ad", "广告", {{0, 1}, {90, -216}, {140, 64}},
                        [&title] { title.OnClickAd(); }, ui::palette::kSand)
                        .object();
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
  // They stand either side of the middle, above the two big buttons, facing the camera.
  const char* const figures[] = {"TapToGameStart(0)", "TapCharactorEdit(1)"};
  engine::Vec3 ahead = eye.forward(), aside = eye.right();
  ahead.y = aside.y = 0;
  ahead = engine::Normalized(ahead), aside = engine::Normalized(aside);
  for (int g = 0; g < 2; ++g) {
    engine::Object& stand = game.Create(figures[g]);
    engine::Vec3 at =
        eye.position() + ahead * kFigureDistance + aside * (g == 0 ? -kFigureSpread : kFigureSpread);
    at.y = town::kGround;
    // Turned a little towards each other, as if they were talking.
    const float yaw = eye.euler().y + 180 + (g == 0 ? 25.0f : -25.0f);
    stand.transform().SetPose(at, engine::FromEuler(0, yaw, 0));
    stand.AddComponent<PlayerModel>().Create(stand, g,
                                             g == 0 ? SaveData::CostumeNo_Female : SaveData::CostumeNo_Male);
    // A finger finds the figure through this: a capsule from the feet to the head.
    auto& reach = stand.AddComponent<engine::CapsuleCollider>();
    reach.radius = kFigureRadius;
    reach.height = kFigureHeight;
    reach.center = {0, kFigureHeight / 2, 0};
    if (g == 0) {
      auto& start = stand.AddComponent<TapToGameStart>();
      start.loadscene = &loader;
      start.GenderNo = 0;
    } else {
      stand.AddComponent<TapCharactorEdit>().bFemale = false;
    }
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
