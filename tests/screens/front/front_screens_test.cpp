/*
 * Runs the title screen's pieces, its slideshow and the option screen in a game whose scenes are
 * empty. Input, taps and button handlers are called directly, frames are stepped by hand, and
 * results are read from the active scene, the statics and the texts. Choices such as gender, game
 * mode and language are statics that one screen leaves for the next, so tests set them first and
 * mostly restore them. The option tests also use a temporary data folder, because changing the
 * language writes the preferences.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language/language_components.h"
#include "core/language/language_manager.h"
#include "core/save/save_data.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/game.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_system.h"
#include "screens/edit/character_select.h"
#include "screens/front/option_script.h"
#include "screens/front/scene_loader.h"
#include "screens/front/title_pieces.h"
#include "screens/front/title_script.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A game that knows the front end's scene names, each an empty scene.
struct FrontGame {
  engine::Game game;
  // Scene names must be registered before anything loads them. The game then starts in title, so a
  // test can tell staying put from leaving.
  FrontGame() {
    for (const char* name : {"title", "creategirl", "createboy", "option", "load", "world"})
      game.RegisterScene(name, [](engine::Game&) {});
    game.LoadSceneNow("title");
  }
  void Run(float seconds) {
    // Steps whole frames while t is below the target, so Run(kFrame) is exactly one frame and
    // other lengths round up to the next frame.
    for (float t = 0; t < seconds; t += kFrame) game.Frame(kFrame);
  }
};

TEST(TitleScreen, TheBackKeyQuitsAndThePadsAStartsFreePlay) {
  FrontGame front;
  auto& input = front.game.AddSystem(std::make_unique<engine::input::Input>());
  front.game.Create("TitleScript").AddComponent<TitleScript>();
  // Starts at 1 so that the 0 expected after the press is a change made by the screen.
  SaveData::GameMode = 1;
  // The button name is built from the input system's own prefix rather than fixed, so it matches
  // whatever pad layout is in force.
  input.SetButton(input.prefix() + "A", true);
  front.Run(kFrame);
  EXPECT_EQ(SaveData::GameMode, 0);
  // A is not a quit key; this also shows that the later quit request comes from Back.
  EXPECT_FALSE(front.game.quit_requested());
  input.SetButton(input.prefix() + "Back", true);
  front.Run(kFrame);
  EXPECT_TRUE(front.game.quit_requested());
}

TEST(TitleFigures, TheEditFigureWaitsWhileAControlIsSelected) {
  FrontGame front;
  auto& ui = front.game.AddSystem(std::make_unique<engine::ui::UiSystem>(front.game));
  engine::Object& canvas = engine::ui::MakeCanvas(front.game, "Canvas");
  engine::ui::MakeButton(canvas, "OnClickHeld", "Held", {{0.5f, 0.5f}, {0, 0}, {200, 100}});
  auto& figure = front.game.Create("TapCharactorEdit(1)").AddComponent<TapCharactorEdit>();
  // Selects his screen, so the tap that works must lead to createboy.
  figure.bFemale = false;
  front.Run(kFrame);
  // Both statics are set to values the figure should overwrite, which shows whether a tap was
  // acted on or ignored.
  MaleSelect::bCreateMode = true;
  MaleSelect::PrevSceneName = "savemain";

  // The press point is asked from the UI, so the test doesn't depend on how the canvas is laid
  // out.
  const auto at = ui.FindControl("OnClickHeld");
  ASSERT_TRUE(at);
  // The finger stays down on the button, which keeps it selected while the figure is tapped.
  ui.PointerDown(1, at->x, at->y);
  figure.OnTap();
  front.Run(kFrame);
  EXPECT_EQ(front.game.active_scene(), "title");
  // An ignored tap must leave the statics alone as well as the scene; a half-done one would change
  // how the edit screen behaves.
  EXPECT_TRUE(MaleSelect::bCreateMode);

  // Lifting the finger frees the selection, and the same tap now goes through.
  ui.PointerUp(1, at->x, at->y);
  figure.OnTap();
  front.Run(kFrame);
  EXPECT_EQ(front.game.active_scene(), "createboy");
  EXPECT_FALSE(MaleSelect::bCreateMode);
  EXPECT_EQ(MaleSelect::PrevSceneName, "title");
}

// The figure decides the gender but not the mode, which an earlier choice on the title screen may
// have set.
TEST(TitleFigures, TheStartFigureSetsTheGenderAndKeepsTheMode) {
  FrontGame front;
  auto& loader = front.game.Create("SceneLoader").AddComponent<SceneLoader>();
  loader.target_scene = "world";
  auto& figure = front.game.Create("TapToGameStart(1)").AddComponent<TapToGameStart>();
  figure.loadscene = &loader;
  figure.GenderNo = 1;
  // Mode 1 and gender 0 both differ from a plausible wrong result: a mode reset to 0, or a gender
  // left as it was.
  SaveData::GameMode = 1;
  SaveData::GenderNo = 0;
  front.Run(kFrame);
  figure.OnTap();
  EXPECT_EQ(SaveData::GenderNo, 1);
  EXPECT_EQ(SaveData::GameMode, 1);
  // Loading has to begin within the tap itself, as no frame runs in between.
  EXPECT_TRUE(loader.loading());
  SaveData::GameMode = 0;
  SaveData::GenderNo = 0;
}

// Follows the slides for a little over three rounds, recording each change of the current slide
// and checking the position and drawing order at that moment.
TEST(Slideshow, ShowsEachSlideForTwoSecondsThenSlidesTheNextInOverIt) {
  FrontGame front;
  Slideshow* built = nullptr;
  std::vector<int> orders(3, 0);
  // The slideshow is made inside the scene's builder, so it belongs to the scene loaded below. The
  // locals are captured by reference to bring the results out.
  front.game.RegisterScene("slides", [&](engine::Game& game) {
    built = &game.Create("Slideshow").AddComponent<Slideshow>();
    for (int i = 0; i < 3; ++i) built->sBGs.emplace_back(&game.Create("Slide"));
    // Stands in for the renderer: finds which slide was passed and notes its drawing order under
    // the same index.
    built->set_sorting_order = [&](engine::Object& slide, int order) {
      for (int i = 0; i < 3; ++i)
        if (built->sBGs[static_cast<size_t>(i)].get() == &slide) orders[static_cast<size_t>(i)] = order;
    };
  });
  // Loads at once, so the builder has filled in the pointer before the next line uses it.
  front.game.LoadSceneNow("slides");
  Slideshow& show = *built;
  front.Run(kFrame);
  EXPECT_FLOAT_EQ(show.sBGs[2]->transform().position().x, Slideshow::kOffX) << "waits off to the right";

  std::vector<int> shown{show.iCurrentBG};
  // Starts one beyond the waiting position, so a first sample still exactly at kOffX passes the
  // strict comparison.
  float changed_at = 0, t = 0, incoming_x = Slideshow::kOffX + 1;
  // A round takes about 3 s, so 9.5 s covers the third change near 9 s and stops well before a
  // fourth near 12 s.
  for (; t < 9.5f; t += kFrame) {
    front.Run(kFrame);
    if (show.CurrentMode == Slideshow::ModeType::Transition) {
      const float x = show.sBGs[static_cast<size_t>(show.iNextBG)]->transform().position().x;
      // Strictly less on each frame of a slide, so a pause or a jump back to the right fails.
      EXPECT_LT(x, incoming_x) << "comes in from the right at " << t;
      incoming_x = x;
    } else {
      // The next transition brings in another slide from the right, so the comparison starts over.
      incoming_x = Slideshow::kOffX + 1;
    }
    if (show.iCurrentBG != shown.back()) {
      shown.push_back(show.iCurrentBG);
      changed_at = t;
      // On the frame of the change the new slide must sit exactly at 0, with no overshoot left
      // from its slide.
      EXPECT_FLOAT_EQ(show.sBGs[static_cast<size_t>(show.iCurrentBG)]->transform().position().x, 0);
      // The current slide drops to order 0 and the following one rises to 1, otherwise the
      // incoming slide would pass behind it.
      EXPECT_EQ(orders[static_cast<size_t>(show.iCurrentBG)], 0);
      EXPECT_EQ(orders[static_cast<size_t>(show.iNextBG)], 1) << "the next slide is drawn over";
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
  // Three rounds of just over 2 s shown and just over 1 s sliding.
  EXPECT_GT(changed_at, 9.0f);
  // Each round may run over by a few frames, as its phases end on whole frames; eight frames,
  // about 0.13 s, is the slack for all three.
  EXPECT_LT(changed_at, 9.0f + 8 * kFrame);
}

// Builds the option screen with its two texts and one translated label, so a test can see a
// language change reach both the screen and an unrelated component.
class OptionScreen : public TempDataFolder {
 protected:
  void SetUp() override {
    // The base goes first, so the preferences are in the temporary folder before a test writes to
    // them.
    TempDataFolder::SetUp();
    LanguageManager::mLanguage = Language::English;
    auto& o = front.game.Create("OptionScript").AddComponent<OptionScript>();
    o.LanguageText = &front.game.Create("LanguageText").AddComponent<engine::ui::Text>();
    o.GracphisText = &front.game.Create("GracphisText").AddComponent<engine::ui::Text>();
    auto& label = front.game.Create("Label").AddComponent<LanguageTextComponent>();
    label.mText = &label.object().AddComponent<engine::ui::Text>();
    label.EnglishText = "Music";
    label.ChineseText = "音乐";
    options = &o;
    // The local reference hides the member of the same name, hence this->.
    this->label = &label;
    SaveData::GraphicsNo = 0;
    // Lets the components start before a test presses anything.
    front.Run(kFrame);
  }
  void TearDown() override {
    // The language is a static and would otherwise carry over into tests that expect English.
    LanguageManager::mLanguage = Language::English;
    TempDataFolder::TearDown();
  }
  static int StoredLanguage() {
    engine::Preferences::Reload();  // what the file holds, not what is in memory
    // The default of -1 matches neither stored number, so a language that was never written can't
    // pass for 1 or 4.
    return engine::Preferences::GetInt("Language", -1);
  }
  FrontGame front;
  OptionScript* options = nullptr;
  LanguageTextComponent* label = nullptr;
};

TEST_F(OptionScreen, EitherLanguageButtonSwitchesStoresAndPushesTheLanguage) {
  // The rows run in order, each from the language the last one left. With two languages Next and
  // Prev both swap them: English to Chinese, back to English, then Chinese again.
  const struct {
    void (OptionScript::*press)();
    Language language;
    // The number kept in the preferences file, 1 for English and 4 for Chinese here.
    int stored;
    const char *shown, *label, *graphics;
  } presses[] = {{&OptionScript::LanguageNext, Language::Chinese, 4, "中文", "音乐", "低"},
                 {&OptionScript::LanguagePrev, Language::English, 1, "English", "Music", "Low"},
                 {&OptionScript::LanguagePrev, Language::Chinese, 4, "中文", "音乐", "低"}};
  for (const auto& p : presses) {
    std::invoke(p.press, options);  // not ->*: the compiler's sanitizer misreads it
    EXPECT_EQ(LanguageManager::mLanguage, p.language);
    EXPECT_EQ(StoredLanguage(), p.stored);
    EXPECT_EQ(SaveData::LanguageNo, p.stored);
    EXPECT_EQ(options->LanguageText->text, p.shown);
    EXPECT_EQ(label->mText->text, p.label);
    // The graphics level stays 0 throughout, so this text changes purely through translation.
    EXPECT_EQ(options->GracphisText->text, p.graphics);
  }
}

TEST_F(OptionScreen, GraphicsLevelsReadInBothLanguagesAndWrapAround) {
  // Order matters for the last row: level 7 has no text of its own, so what is expected is the
  // text the row before it left.
  const struct {
    Language language;
    int level;
    const char* text;
  } cases[] = {{Language::English, 0, "Low"},  {Language::English, 1, "Medium"},
               {Language::English, 2, "High"}, {Language::Chinese, 0, "低"},
               {Language::Chinese, 1, "中"},   {Language::Chinese, 2, "高"},
               {Language::Chinese, 7, "高"}};  // out of range: the text stays
  for (const auto& c : cases) {
    LanguageManager::mLanguage = c.language;
    SaveData::GraphicsNo = c.level;
    options->SetGraphicsText();
    EXPECT_EQ(options->GracphisText->text, c.text) << c.level;
  }
  LanguageManager::mLanguage = Language::English;
  SaveData::GraphicsNo = 0;
  // From 0 one step down wraps to 2, High, and one step up from there wraps back to 0, Low.
  options->OnGraphicSub();
  EXPECT_EQ(options->GracphisText->text, "High");
  options->OnGraphicAdd();
  EXPECT_EQ(options->GracphisText->text, "Low");
}

TEST_F(OptionScreen, StudentCostumesWrapAtBothEnds) {
  const struct {
    void (OptionScript::*press)();
    // Points at the static the button changes, so the loop can set and read either costume the
    // same way.
    int* costume;
    // His costumes run from 0 to 11 and hers from 0 to 17. The last row, 11 to 12, shows that hers
    // don't wrap at his limit.
    int from, to;
  } cases[] = {{&OptionScript::CostumeMalePrev, &SaveData::StudentCostumeNo_Male, 0, 11},
               {&OptionScript::CostumeMaleNext, &SaveData::StudentCostumeNo_Male, 11, 0},
               {&OptionScript::CostumeFemalePrev, &SaveData::StudentCostumeNo_Female, 0, 17},
               {&OptionScript::CostumeFemaleNext, &SaveData::StudentCostumeNo_Female, 17, 0},
               {&OptionScript::CostumeFemaleNext, &SaveData::StudentCostumeNo_Female, 11, 12}};
  for (const auto& c : cases) {
    *c.costume = c.from;
    std::invoke(c.press, options);  // not ->*: the compiler's sanitizer misreads it
    EXPECT_EQ(*c.costume, c.to) << c.from;
  }
  SaveData::StudentCostumeNo_Male = SaveData::StudentCostumeNo_Female = 0;
}

}  // namespace
