/*
 * Builds the story slot screen with its panels all made up front: the slot's heading and summary,
 * the steps for a new story, the details and the delete question. One SaveDisplay component
 * receives pointers to the panels, texts and images, and the buttons call back into it. Nothing
 * here switches a panel off, so which of them show at a given moment is left to that component.
 * Play also involves a SceneLoader, which leaves for the world scene behind a black curtain.
 */
#include "content/front/slot_scene.h"

#include "content/front/icons.h"
#include "content/front/screen_kit.h"
#include "content/props.h"
#include "content/world/town_backdrop.h"
#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "player/body/player_model.h"
#include "screens/front/scene_loader.h"
#include "screens/slots/save_display.h"

namespace content {

namespace ui = engine::ui;
using ui::palette::kRed;

// The floor for shrinking a summary line, which starts from size 24.
constexpr float kNameMinSize = 12;

namespace {

// Gives the card's object, not its Image, because the panels serve as parents for other controls
// and are handed to SaveDisplay as objects.
engine::Object& Panel(engine::Object& canvas, const char* name, const ui::Place& place) {
  return Card(canvas, name, place).object();
}

}  // namespace

void BuildSlots(engine::Game& game) {
  // The school as behind every menu, seen from lower down so the figures stand tall,
  // and from west of the yard's lamps, so none stands between the camera and them.
  BuildTownBackdrop(game);
  MakeMainCamera(game, {-60.5f, 1.9f, -1.2f}, {5, 180, 0});
  // Made before the controls, as is the loader, because the click handlers capture both by
  // reference.
  auto& s = game.Create("SaveDisplay").AddComponent<SaveDisplay>();
  auto& loader = game.Create("SceneLoader").AddComponent<SceneLoader>();
  loader.target_scene = "world";
  // Once play is chosen the slot must not change under the fade.
  loader.curtain = &LoadingCurtain(game);
  // The two figures stand side by side in the middle of the view.
  const struct {
    const char* name;
    engine::Vec3 at;
  } stands[] = {{"FemaleObj", {-59.75f, 0.68f, -7.4f}}, {"MaleObj", {-61.25f, 0.68f, -6.9f}}};
  // Throughout this function g is 0 for the girl and 1 for the boy. The stands table keeps that
  // order, so its first entry fills the Female fields.
  for (int g = 0; g < 2; ++g) {
    engine::Object& stand = game.Create(stands[g].name);
    stand.transform().SetPose(stands[g].at, engine::FromEuler(0, 20, 0));
    (g == 0 ? s.FemaleObj : s.MaleObj) = &stand;
    (g == 0 ? s.FemaleModel : s.MaleModel) = &stand.AddComponent<PlayerModel>();
  }
  for (int g = 0; g < 2; ++g) s.MaleFemaleSpriteList.push_back(icons::Gender(g));
  // The bound is inclusive: each list gets kUniforms + 1 pictures, at indices 0 to kUniforms.
  for (int n = 0; n <= SaveDisplay::kUniforms; ++n) {
    s.GenderSpriteList.push_back(icons::StudentUniform(0, n));
    s.MaleSpriteList.push_back(icons::StudentUniform(1, n));
  }

  engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
  Action(
      canvas, "OnClickBack", "Back", "返回", {{0, 1}, {110, -60}, {180, 72}}, [&s] { s.OnClickBack(); },
      kRed);
  // The arrows flank the heading. Centred 240 from the middle and 80 wide, they reach in to 200,
  // while the heading's card ends at 180.
  s.PrevButton =
      &Action(canvas, "Prev", "<", "<", {{0.5f, 1}, {-240, -60}, {80, 72}}, [&s] { s.Prev(); }).object();
  s.NextButton =
      &Action(canvas, "Next", ">", ">", {{0.5f, 1}, {240, -60}, {80, 72}}, [&s] { s.Next(); }).object();
  // Its lower edge is 60 + 72 = 132 below the top of the screen, so the time's card at 138 clears
  // it by 6.
  ui::Image& head = Card(canvas, "Slot", {{0.5f, 1}, {0, -60}, {360, 72}});
  s.FileText = &ui::MakeLabel(head.object(), "FileText", "", {{0.5f, 0.5f}, {0, 0}, {330, 60}}, 34,
                              ui::palette::kNavy);
  // The save time sits over the school: on a card of its own, to be read.
  ui::Image& when = Card(canvas, "SaveTime", {{0.5f, 1}, {0, -138}, {360, 44}});
  s.SaveTimeText = &ui::MakeLabel(when.object(), "SaveTimeText", "", {{0.5f, 0.5f}, {0, 0}, {330, 38}}, 24);

  // The slot's summary, to the left.
  engine::Object& summary = Panel(canvas, "TextList", {{0, 0.5f}, {20, -20}, {400, 420}});
  s.TextList = &summary;
  s.FemaleText = &ui::MakeLabel(summary, "FemaleText", "", {{0.5f, 1}, {0, -30}, {370, 44}}, 24);
  s.MaleText = &ui::MakeLabel(summary, "MaleText", "", {{0.5f, 1}, {0, -75}, {370, 44}}, 24);
  // A long name keeps to its one line: it shrinks, and the screen cuts it.
  for (ui::Text* line : {s.FemaleText.get(), s.MaleText.get()}) {
    // A second line would run into the text below: the two labels are 44 high and only 45 apart.
    line->wrap = false;
    line->min_size = kNameMinSize;
  }
  s.DispFemaleImg = &Picture(summary, "DispFemaleImg", {}, {{0.5f, 1}, {-80, -125}, {100, 100}});
  s.DispMaleImg = &Picture(summary, "DispMaleImg", {}, {{0.5f, 1}, {80, -125}, {100, 100}});
  s.InfoButton = &Action(summary, "InfoDisp", "Details", "详情", {{0.5f, 0}, {-95, 100}, {180, 64}}, [&s] {
                    s.InfoDisp();
                  }).object();
  Action(summary, "OnClickGenderChange", "Switch player", "切换玩家", {{0.5f, 0}, {95, 100}, {180, 64}},
         [&s] { s.OnClickGenderChange(); });
  Action(
      summary, "OnClickFemaleEdit", "Dress her", "打扮女生", {{0.5f, 0}, {-95, 24}, {180, 64}},
      [&s] { s.OnClickFemaleEdit(); }, kRed);
  Action(summary, "OnClickMaleEdit", "Dress him", "打扮男生", {{0.5f, 0}, {95, 24}, {180, 64}},
         [&s] { s.OnClickMaleEdit(); });

  s.StartButton = &Action(
                       canvas, "OnClickStart", "Play", "开始", {{1, 0}, {-150, 80}, {240, 90}},
                       [&s, &loader] {
                         // SaveDisplay goes first, so its handling of the chosen slot has returned
                         // before the load begins.
                         s.OnClickStart();
                         loader.StartLoad();
                       },
                       kRed)
                       .object();
  // This button does not delete. It passes true to OnClickDeleteDisp, the method that the
  // question's "Keep it" button calls with false, and the deletion itself is bound to a button on
  // the question panel.
  s.DeleteButton = &Action(
                        canvas, "OnClickDeleteDisp(true)", "Delete", "删除", {{1, 0}, {-150, 190}, {200, 72}},
                        [&s] { s.OnClickDeleteDisp(true); }, ui::palette::kBrick)
                        .object();

  engine::Object& create = Panel(canvas, "CreateButton", {{0.5f, 0}, {0, 110}, {620, 170}});
  s.CreateButton = &create;
  TwoLanguageLabel(create, "Ask", "A new story: who do you play?", "新的故事：你扮演谁？",
                   {{0.5f, 1}, {0, -20}, {560, 44}}, 28);
  // The flag is true for the girl and false for the boy, so it must not be mixed up with g, where
  // the girl is 0.
  Action(
      create, "CreateFile(true)", "The girl", "女生", {{0.5f, 0}, {-140, 20}, {240, 76}},
      [&s] { s.CreateFile(true); }, kRed);
  Action(create, "CreateFile(false)", "The boy", "男生", {{0.5f, 0}, {140, 20}, {240, 76}},
         [&s] { s.CreateFile(false); });

  // The creation panels stand clear of the slot's heading and its time.
  engine::Object& uniforms = Panel(canvas, "UniformButton", {{0.5f, 0.5f}, {0, -60}, {640, 470}});
  s.UniformButton = &uniforms;
  TwoLanguageLabel(uniforms, "Ask", "Uniforms of the other students", "其他同学的校服",
                   {{0.5f, 1}, {0, -40}, {580, 50}}, 30, ui::palette::kNavy);
  for (int g = 0; g < 2; ++g) {
    // The centre of a column, not its left edge as on the options card, because these places are
    // anchored at the panel's middle. The left column's arrows are therefore centred at -210 and
    // -90, and at 72 wide they keep 48 between them.
    const float x = g == 0 ? -150 : 150;
    ui::Image& frame =
        ui::MakePanel(uniforms, "Frame", {{0.5f, 0.5f}, {x, 55}, {170, 170}}, ui::palette::kSky);
    (g == 0 ? s.FemaleImg : s.MaleImg) =
        &Picture(frame.object(), g == 0 ? "FemaleImg" : "MaleImg", {}, {{0.5f, 0.5f}, {0, 0}, {150, 150}});
    // The control names spell out the call with its argument. Both arrows of a column use the same
    // method, so the argument is what tells their names apart.
    const char* prev = g == 0 ? "OnClickFemaleUniformMove(false)" : "OnClickMaleUniformMove(false)";
    const char* next = g == 0 ? "OnClickFemaleUniformMove(true)" : "OnClickMaleUniformMove(true)";
    Action(uniforms, prev, "<", "<", {{0.5f, 0.5f}, {x - 60, -75}, {72, 64}},
           [&s, g] { g == 0 ? s.OnClickFemaleUniformMove(false) : s.OnClickMaleUniformMove(false); });
    Action(uniforms, next, ">", ">", {{0.5f, 0.5f}, {x + 60, -75}, {72, 64}},
           [&s, g] { g == 0 ? s.OnClickFemaleUniformMove(true) : s.OnClickMaleUniformMove(true); });
  }
  Action(uniforms, "OnClickUniformToBack", "Back", "返回", {{0.5f, 0}, {-130, 24}, {200, 72}},
         [&s] { s.OnClickUniformToBack(); });
  Action(
      uniforms, "OnClickUniform", "OK", "确定", {{0.5f, 0}, {130, 24}, {200, 72}},
      [&s] { s.OnClickUniform(); }, kRed);

  engine::Object& names = Panel(canvas, "NameButton", {{0.5f, 0.5f}, {0, -60}, {640, 420}});
  s.NameButton = &names;
  TwoLanguageLabel(names, "Ask", "Their names", "他们的名字", {{0.5f, 1}, {0, -40}, {580, 50}}, 30,
                   ui::palette::kNavy);
  for (int g = 0; g < 2; ++g) {
    TwoLanguageLabel(names, "Label", g == 0 ? "Girl" : "Boy", g == 0 ? "女生" : "男生",
                     {{0, 1}, {40, -130.0f - g * 96}, {130, 50}}, 28);
    // The field is 72 high and the label 50. Starting 10 higher, the field has its middle at 156
    // below the panel's top and the label at 155, so they read as one line. Rows are 96 apart,
    // which leaves 24 between the fields.
    auto& field = ui::MakeInputField(names, g == 0 ? "inputField_Female" : "inputField_Male", "…",
                                     {{0, 1}, {170, -120.0f - g * 96}, {430, 72}});
    field.character_limit = 24;
    (g == 0 ? s.inputField_Female : s.inputField_Male) = &field;
  }
  // Bound after the loop, once inputField_Female has been set by its first pass. The handler
  // ignores the text it is given, as InputNameExitFemale takes no argument.
  s.inputField_Female->on_end_edit = [&s](const std::string&) { s.InputNameExitFemale(); };
  Action(names, "OnClickInputNameToBack", "Back", "返回", {{0.5f, 0}, {-130, 24}, {200, 72}},
         [&s] { s.OnClickInputNameToBack(); });
  Action(
      names, "InputNameOK", "OK", "确定", {{0.5f, 0}, {130, 24}, {200, 72}}, [&s] { s.InputNameOK(); }, kRed);

  // Over the figures, clear of the summary and of the start and delete buttons.
  engine::Object& info = Panel(canvas, "InfoTextList", {{0.5f, 0.5f}, {40, -45}, {400, 430}});
  s.InfoTextList = &info;
  s.GenderText =
      &ui::MakeLabel(info, "GenderText", "", {{0, 1}, {20, -24}, {300, 44}}, 28, ui::palette::kNavy);
  s.DispMaleFemaleImg = &Picture(info, "DispMaleFemaleImg", {}, {{1, 1}, {-24, -14}, {64, 64}});
  // Holds the addresses of the component's fields, so that the loop below can assign through them.
  // The order is the order on screen: the first seven go down the left column and the rest down
  // the right, which puts ScoreText at the top left and TriviaText at the bottom right.
  SaveDisplay::TextRef* rows[] = {&s.ScoreText,   &s.MoneyText,      &s.ClubText, &s.LoverText,
                                  &s.TimeText,    &s.DayText,        &s.HourText, &s.WeatherText,
                                  &s.ChapterText, &s.LiteratureText, &s.ArtsText, &s.PhysicalText,
                                  &s.ScienceText, &s.TriviaText};
  // The bound must equal the length of rows. Entry 8, ChapterText, is row 8 % 7 = 1 of the right
  // column, at x 205 and y -90 - 48 = -138.
  for (int i = 0; i < 14; ++i) {
    ui::Text& t = ui::MakeLabel(info, "Info", "",
                                {{0, 1}, {i < 7 ? 24.0f : 205.0f, -90.0f - (i % 7) * 48}, {185, 44}}, 22);
    // Aligned left so that lines of different lengths begin at the same x within a column.
    t.horizontal = ui::HorizontalAlign::Left;
    *rows[i] = &t;
  }

  engine::Object& ask = Panel(canvas, "DeleteDisp", {{0.5f, 0.5f}, {0, 0}, {560, 260}});
  s.DeleteDisp = &ask;
  TwoLanguageLabel(ask, "Ask", "Delete this story for good?", "永久删除这个故事？",
                   {{0.5f, 1}, {0, -60}, {500, 60}}, 30);
  Action(ask, "OnClickDeleteDisp(false)", "Keep it", "保留", {{0.5f, 0}, {-130, 50}, {220, 76}},
         [&s] { s.OnClickDeleteDisp(false); });
  // The one control on this screen that calls Delete, reached through the question panel.
  Action(
      ask, "Delete", "Delete", "删除", {{0.5f, 0}, {130, 50}, {220, 76}}, [&s] { s.Delete(); },
      ui::palette::kBrick);

  // Belongs to the canvas and not to a panel, so hiding a panel does not hide the message.
  s.SaveFailedText = &ui::MakeLabel(canvas, "SaveFailedText", "", {{0.5f, 0}, {0, 30}, {700, 44}}, 28, kRed);
}

}  // namespace content
