/*
 * Builds four menu scenes in code, each from the shared backdrop, a canvas, one screen component
 * on an object of its own, and a card that holds the controls. The buttons call into the component
 * through lambdas that capture it by reference, so it has to be made before them and must outlive
 * them. In return the builder hands the component pointers to the labels and images it is to
 * change later. Texts and pictures that start out empty here are left for the component to fill.
 */
#include "content/front/menu_scenes.h"

#include <fmt/format.h>

#include "content/front/icons.h"
#include "content/front/screen_kit.h"
#include "core/registry/student_data.h"
#include "engine/platform/publisher_settings.h"
#include "engine/scene/game.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "screens/front/menu_screens.h"
#include "screens/front/option_script.h"

namespace content {

namespace ui = engine::ui;
using ui::palette::kRed;

namespace {

// In the card's top left corner: at 16:9 and wider the cards fill the height,
// and a button above them would lie over their corner.
constexpr ui::Place kBackPlace{{0, 1}, {20, -20}, {150, 64}};

// A row of the options card: a caption, then its controls to the right. Places
// anchored at a corner are measured to that corner of the element.
ui::Place Row(int row, float x, float width) { return {{0, 1}, {x, -35.0f - row * 80.0f}, {width, 72}}; }

}  // namespace

// Reads the settings from the file on each call and keeps nothing, so a caller holds on to its own
// result.
engine::PublisherSettings PublisherLinks() {
  return engine::LoadPublisherSettings(resources::AssetRoot() + "/settings/publisher.json");
}

void BuildOptions(engine::Game& game) {
  MenuBackdrop(game);
  engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
  auto& o = game.Create("OptionScript").AddComponent<OptionScript>();
  ui::Image& card = Card(canvas, "Options", {{0.5f, 0.5f}, {0, -10}, {1000, 640}});
  engine::Object& c = card.object();
  TwoLanguageLabel(c, "Heading", "Options", "设置", {{0.5f, 1}, {0, -34}, {500, 60}}, 44, ui::palette::kNavy);
  struct Caption {
    const char *english, *chinese;
  };
  // The order ties each caption to its row: Language is index 0 and so row 1, Player is index 4
  // and so row 5. The controls below name their row by number, so a caption that moves must take
  // its controls along.
  const Caption captions[] = {
      {"Language", "语言"}, {"Music", "音乐"}, {"Sound", "音效"}, {"Graphics", "画质"}, {"Player", "玩家"}};
  // Row 0 is left to the heading. Row 1 starts 35 + 80 = 115 below the card's top and row 5 at
  // 435; at 72 high, rows keep 8 between them.
  for (int i = 0; i < 5; ++i)
    TwoLanguageLabel(c, "Caption", captions[i].english, captions[i].chinese, Row(i + 1, 50, 200), 30);
  // Takes pointers to members, so one lambda serves the language and the graphics rows. The click
  // handlers copy the member pointer, because prev_call and next_call end with this call while the
  // buttons live on. The buttons cover 260 to 324 and 500 to 564, so a value label of 164 at 330
  // fits between them with 6 to spare on either side.
  const auto arrows = [&](int row, const char* prev, const char* next, auto prev_call, auto next_call) {
    Action(c, prev, "<", "<", Row(row, 260, 64), [&o, prev_call] { (o.*prev_call)(); });
    Action(c, next, ">", ">", Row(row, 500, 64), [&o, next_call] { (o.*next_call)(); });
  };
  arrows(1, "LanguagePrev", "LanguageNext", &OptionScript::LanguagePrev, &OptionScript::LanguageNext);
  o.LanguageText = &ui::MakeLabel(c, "LanguageText", "", Row(1, 330, 164), 30);
  // On goes in first, so in both lists index 0 is the picture for on and index 1 the one for off.
  for (bool on : {true, false}) {
    o.BgmSpriteList.push_back(icons::Music(on));
    o.SeSpriteList.push_back(icons::Sound(on));
  }
  // The button starts without a sprite. At 364 and 96 wide its middle is 412, the same as the
  // middle of the arrow rows, which run from 260 to 564.
  ui::Button& bgm = PictureButton(c, "OnBgmButton", {}, Row(2, 364, 96), [&o] { o.OnBgmButton(); });
  // The name must match the child that PictureButton creates, since the result of the lookup is
  // dereferenced at once. The same holds for the sound and gender buttons.
  o.BgmButton = bgm.object().FindDeep("Picture", true)->GetComponent<ui::Image>();
  ui::Button& se = PictureButton(c, "OnSeButton", {}, Row(3, 364, 96), [&o] { o.OnSeButton(); });
  o.SeButton = se.object().FindDeep("Picture", true)->GetComponent<ui::Image>();
  arrows(4, "OnGraphicSub", "OnGraphicAdd", &OptionScript::OnGraphicSub, &OptionScript::OnGraphicAdd);
  o.GracphisText = &ui::MakeLabel(c, "GracphisText", "", Row(4, 330, 164), 30);
  for (int g = 0; g < 2; ++g) o.GenderSpriteList.push_back(icons::Gender(g));
  ui::Button& gender = PictureButton(c, "OnGender", {}, Row(5, 364, 96), [&o] { o.OnGender(); });
  o.GenderButton = gender.object().FindDeep("Picture", true)->GetComponent<ui::Image>();

  // The other students' uniforms in free play, each with its picture.
  TwoLanguageLabel(c, "Students", "Students wear", "同学们的校服", {{0, 1}, {600, -125}, {360, 50}}, 30);
  // The first pass builds the female column and the second the male one; g picks the component's
  // fields as well as the positions. The columns cover 600 to 770 and 790 to 960 of the card's
  // 1000.
  for (int g = 0; g < 2; ++g) {
    const float x = g == 0 ? 600 : 790;  // left edges
    ui::Image& frame = ui::MakePanel(c, g == 0 ? "FemaleFrame" : "MaleFrame", {{0, 1}, {x, -185}, {170, 200}},
                                     ui::palette::kSky);
    (g == 0 ? o.FemaleImg : o.MaleImg) =
        &Picture(frame.object(), g == 0 ? "FemaleImg" : "MaleImg", {}, {{0.5f, 0.5f}, {0, 0}, {150, 150}});
    // Each gender has a count of its own, so the two lists may differ in length; index n in a list
    // is uniform n of that gender.
    const int count = g == 0 ? OptionScript::kFemaleUniforms : OptionScript::kMaleUniforms;
    for (int n = 0; n < count; ++n)
      (g == 0 ? o.FemaleSpriteList : o.MaleSpriteList).push_back(icons::StudentUniform(g, n));
    const char* prev = g == 0 ? "CostumeFemalePrev" : "CostumeMalePrev";
    const char* next = g == 0 ? "CostumeFemaleNext" : "CostumeMaleNext";
    // The two arrows together are as wide as the frame above them: 72 from x, and 72 from x + 98,
    // which ends at x + 170.
    Action(c, prev, "<", "<", {{0, 1}, {x, -395}, {72, 64}},
           [&o, g] { g == 0 ? o.CostumeFemalePrev() : o.CostumeMalePrev(); });
    Action(c, next, ">", ">", {{0, 1}, {x + 98, -395}, {72, 64}},
           [&o, g] { g == 0 ? o.CostumeFemaleNext() : o.CostumeMaleNext(); });
  }
  // These places are anchored at the card's bottom left corner, so y counts upwards, unlike in the
  // rows above.
  Action(
      c, "FemaleEdit", "Dress her", "打扮女生", {{0, 0}, {600, 36}, {170, 72}}, [&o] { o.FemaleEdit(); },
      ui::palette::kRed);
  Action(c, "MaleEdit", "Dress him", "打扮男生", {{0, 0}, {790, 36}, {170, 72}}, [&o] { o.MaleEdit(); });
  Action(
      c, "YiSiZC", "Privacy", "隐私政策", {{0, 0}, {50, 36}, {200, 64}}, [&o] { o.YiSiZC(); },
      ui::palette::kSand);
  Action(
      c, "GotoHome", "Back", "返回", kBackPlace, [&o] { o.GotoHome(); }, kRed);
}

void BuildIntroduction(engine::Game& game) {
  MenuBackdrop(game);
  engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
  auto& intro = game.Create("Introduction").AddComponent<Introduction>();
  ui::Image& card = Card(canvas, "Help", {{0.5f, 0.5f}, {0, -10}, {1060, 620}});
  engine::Object& c = card.object();
  TwoLanguageLabel(c, "Heading", "Controls", "操作说明", {{0.5f, 1}, {0, -34}, {500, 60}}, 44,
                   ui::palette::kNavy);
  // The pad, with the keyboard's key beside each of its buttons.
  constexpr float kPad = 500;
  // The place is square, so the single factor kPad turns both axes of the picture into units.
  ui::Image& pad = Picture(c, "GamePad", icons::GamePad(), {{0, 1}, {40, -95}, {kPad, kPad}});
  // Each key's name beside its button on the picture, clear of the others and of
  // the pad's dark outline, which would hide a letter drawn over it.
  struct Mark {
    const char* label;
    engine::Vec2 at;  // on the pad's picture, 0..1 with y down
  };
  // The pad's button comes first and the key after it, so "B  F" is B on the pad and F on the
  // keyboard. WASD has no pad letter beside it.
  const Mark marks[] = {{"L  Shift", {0.24f, 0.25f}}, {"R  R", {0.76f, 0.25f}}, {"Y  E", {0.93f, 0.41f}},
                        {"X  C", {0.58f, 0.52f}},     {"B  F", {0.99f, 0.52f}}, {"A  Space", {0.76f, 0.69f}},
                        {"WASD", {0.24f, 0.65f}}};
  for (const Mark& m : marks) {
    // Turns a point on the picture, with y down, into an offset from its centre, with y up. "R  R"
    // at {0.76, 0.25} gives {0.26, -0.25} times 500, or {130, -125}; the sign change below puts it
    // at {130, 125}, above the centre.
    const engine::Vec2 offset = (m.at - engine::Vec2{0.5f}) * kPad;
    ui::MakeLabel(pad.object(), "Key", m.label, {{0.5f, 0.5f}, {offset.x, -offset.y}, {130, 30}}, 22,
                  ui::palette::kNavy);
  }
  struct Entry {
    const char* name;
    const char* label;
    void (Introduction::*call)();
  };
  const Entry entries[] = {
      {"OnClick_X", "X", &Introduction::OnClick_X},         {"OnClick_Y", "Y", &Introduction::OnClick_Y},
      {"OnClick_B", "B", &Introduction::OnClick_B},         {"OnClick_A", "A", &Introduction::OnClick_A},
      {"OnClick_Hello", "!", &Introduction::OnClick_Hello}, {"OnClick_R", "R", &Introduction::OnClick_R},
      {"OnClick_L", "L", &Introduction::OnClick_L}};
  // The bound must equal the length of entries. i % 4 is the column and i / 4 the row: R, entry 5,
  // lands at -420 + 96 = -324 and -120 - 84 = -204 from the top right corner. With four to a row
  // the alternating colours line up in columns. The lambda copies the member pointer, so it does
  // not depend on the local table after the builder returns.
  for (int i = 0; i < 7; ++i)
    Action(
        c, entries[i].name, entries[i].label, entries[i].label,
        {{1, 1}, {-420.0f + (i % 4) * 96, -120.0f - (i / 4) * 84}, {80, 72}},
        [&intro, call = entries[i].call] { (intro.*call)(); },
        i % 2 ? ui::palette::kNavy : ui::palette::kRed);
  // Text1 and Text2 start out as the two halves of one hint, so their first words are to be
  // changed together.
  intro.Text1 = &TwoLanguageLabel(c, "Text1", "Tap a button", "点一个按钮", {{1, 1}, {-60, -300}, {480, 60}},
                                  34, ui::palette::kNavy);
  intro.Text2 = &TwoLanguageLabel(c, "Text2", "to see what it does.", "看看它的作用。",
                                  {{1, 1}, {-60, -370}, {480, 110}}, 30);
  Action(
      c, "OnClick_Back", "Back", "返回", kBackPlace, [&intro] { intro.OnClick_Back(); }, kRed);
}

void BuildMissionSelect(engine::Game& game) {
  MenuBackdrop(game);
  engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
  auto& mission = game.Create("SelectMission").AddComponent<SelectMission>();
  ui::Image& card = Card(canvas, "Missions", {{0.5f, 0.5f}, {0, -10}, {900, 600}});
  engine::Object& c = card.object();
  TwoLanguageLabel(c, "Heading", "Missions", "任务", {{0.5f, 1}, {0, -34}, {500, 60}}, 44,
                   ui::palette::kNavy);
  TwoLanguageLabel(c, "Notice", "No missions are written yet: free play and story play are the game for now.",
                   "任务还没有做好：现在请玩自由模式或故事模式。", {{0.5f, 1}, {0, -110}, {800, 70}}, 26);
  // Hidden texts that the chosen number shows; a list of what will come.
  engine::Object& list = ui::MakeNode(c, "textList", {{0.5f, 0.5f}, {0, 0}, {10, 10}});
  // Switching off the parent hides all four labels at once.
  list.SetActive(false);
  // Number 0 gets a text but no button. Its entry keeps the index in textList equal to the mission
  // number that OnSelect receives.
  for (int i = 0; i <= 3; ++i) {
    const std::string en = i == 0 ? "Mission 0: practice" : fmt::format("Mission {}: not written yet", i);
    const std::string zh = i == 0 ? "任务 0：练习" : fmt::format("任务 {}：还没有内容", i);
    mission.textList.emplace_back(&TwoLanguageLabel(list, "Mission", en, zh, {}, 30));
    // Buttons 1 to 3 stand at -280, 0 and 280 from the middle. Each handler copies i, since the
    // loop variable is gone by the time of a click.
    if (i > 0)
      Action(c, fmt::format("OnSelect({})", i), fmt::format("Mission {}", i), fmt::format("任务 {}", i),
             {{0.5f, 0.5f}, {-280.0f + (i - 1) * 280, 40}, {240, 80}},
             [&mission, i] { mission.OnSelect(i); });
  }
  // A plain label without a language component, so its words in either language are up to
  // SelectMission.
  mission.textdata =
      &ui::MakeLabel(c, "textdata", "", {{0.5f, 0.5f}, {0, -80}, {760, 60}}, 32, ui::palette::kNavy);
  Action(
      c, "MissionStart", "Start", "开始", {{0.5f, 0}, {0, 70}, {260, 80}},
      [&mission] { mission.MissionStart(); }, kRed);
  Action(
      c, "GotoBack", "Back", "返回", kBackPlace, [&mission] { mission.GotoBack(); }, kRed);
}

void BuildGameClear(engine::Game& game) {
  MenuBackdrop(game);
  engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
  auto& clear = game.Create("GameClear").AddComponent<GameClear>();
  // Loaded once, while the scene is built; the component holds the result from then on.
  clear.links = PublisherLinks();
  ui::Image& card = Card(canvas, "Clear", {{0.5f, 0.5f}, {0, 0}, {800, 420}});
  engine::Object& c = card.object();
  TwoLanguageLabel(c, "Heading", "Mission clear!", "任务完成！", {{0.5f, 1}, {0, -70}, {700, 90}}, 60, kRed);
  TwoLanguageLabel(c, "Note", "No mission leads here yet.", "还没有任务会来到这里。",
                   {{0.5f, 1}, {0, -160}, {700, 50}}, 28);
  // Centred at -150 and 150 and 260 wide, the two buttons leave a gap of 40 in the middle of the
  // card.
  Action(
      c, "OnClickContinue", "Continue", "继续", {{0.5f, 0}, {-150, 80}, {260, 80}},
      [&clear] { clear.OnClickContinue(); }, kRed);
  Action(c, "OnClickTitle", "Title", "标题", {{0.5f, 0}, {150, 80}, {260, 80}},
         [&clear] { clear.OnClickTitle(); });
}

}  // namespace content
