/*
 * Checks how the language is chosen at start and how it reaches the texts and images of a scene.
 * LanguageScene prepares the stored preference, then loads "boot", whose manager makes the choice;
 * a test that needs components loads "menu" afterwards. The choice and the loaded flag are statics
 * shared by all tests, so each scene has to clear or overwrite what the last one left.
 */
#include "core/language/language_manager.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/language/language_components.h"
#include "engine/platform/preferences.h"
#include "engine/scene/game.h"
#include "engine/ui/text.h"

namespace {

// Two halves of one picture stand for the two languages' sprites.
engine::ui::Sprite Half(float left) {
  engine::ui::Sprite sprite;
  // Half(0) covers u from 0 to 0.5 and Half(0.5) from 0.5 to 1, so the left edge alone tells the
  // two apart.
  sprite.uv = {engine::Vec2{left, 0}, engine::Vec2{left + 0.5f, 1}};
  return sprite;
}
float ShownHalf(const engine::ui::Image& image) { return image.sprite.uv.min.x; }

// One program start with a given stored preference, or with none.
struct LanguageScene {
  engine::Game game;
  explicit LanguageScene(std::optional<int> stored, Language init = Language::English) {
    // The flag is static and still set from an earlier test; left true, the new manager would take
    // itself for a later copy and read nothing.
    LanguageManager::isLoad = false;
    // The preference must be settled before "boot" is loaded below, since the manager reads it as
    // it starts. With no value the key is deleted, so a leftover cannot stand in for it.
    if (stored)
      engine::Preferences::SetInt("Language", *stored);
    else
      engine::Preferences::DeleteKey("Language");
    game.RegisterScene("boot", [init](engine::Game& g) {
      g.Create("LanguageManager").AddComponent<LanguageManager>().initLanguage = init;
    });
    game.RegisterScene("menu", [this](engine::Game& g) { BuildMenu(g); });
    game.LoadSceneNow("boot");
  }
  // Preferences outlast the scene, so the key is removed for the tests that follow.
  ~LanguageScene() { engine::Preferences::DeleteKey("Language"); }

  // Four cases: a text that also moves its object, a rich text and an image under a closed panel,
  // and a text whose move is left off.
  void BuildMenu(engine::Game& g) {
    engine::Object& label = g.Create("label");
    label.AddComponent<engine::ui::Text>("as built");
    auto& text = label.AddComponent<LanguageTextComponent>();
    text.ChineseText = "开始";
    text.EnglishText = "Start";
    text.isMovePos = true;
    text.moveObj = &label;
    text.Chinese_X = -40;
    text.English_X = 25;

    engine::Object& panel = g.Create("panel");  // closed: opened later
    panel.SetActive(false);
    engine::Object& title = g.Create("title", &panel);
    title.AddComponent<engine::ui::RichText>();
    auto& rich = title.AddComponent<LanguageTextMeshComponent>();
    rich.ChineseText = "<b>设置</b>";
    rich.EnglishText = "<b>Options</b>";
    engine::Object& badge = g.Create("badge", &panel);
    badge.AddComponent<engine::ui::Image>();
    auto& image = badge.AddComponent<LanguageImageComponent>();
    image.ChineseSprite = Half(0);
    image.EnglishSprite = Half(0.5f);

    engine::Object& fixed = g.Create("fixed");
    // A position unlike either language's X of 99, so a move in either language would show.
    fixed.transform().SetLocalPosition({7, 1, 2});
    fixed.AddComponent<engine::ui::Text>();
    auto& still = fixed.AddComponent<LanguageTextComponent>();
    still.EnglishText = "Back";
    still.ChineseText = "返回";
    still.Chinese_X = 99;
    still.English_X = 99;
    still.moveObj = &fixed;
  }

  // Also used for "title", whose component is a RichText, so the lookup by Text has to find that
  // type too.
  std::string Shown(const char* name) { return FindAny(name)->GetComponent<engine::ui::Text>()->text; }
  float ShownSprite(const char* name) { return ShownHalf(*FindAny(name)->GetComponent<engine::ui::Image>()); }
  // Searches by name skip closed panels; this one does not.
  engine::Object* FindAny(const char* name) {
    // Goes through the components, inactive ones included, and takes the first whose object has
    // the name. The result is null for an unknown name, so callers pass only names that BuildMenu
    // creates.
    for (auto* t : game.FindObjectsOfType<engine::Component>(true))
      if (t->object().name() == name) return &t->object();
    return nullptr;
  }
};

TEST(Language, TheStoredPreferenceChoosesAtStart) {
  // Stored 1 gives English, while 4 and 7 give Chinese. In those three rows initLanguage is the
  // opposite of the expected result, so it cannot pass for the preference; with nothing stored it
  // decides.
  const struct {
    std::optional<int> stored;
    Language init, expected;
  } cases[] = {{4, Language::English, Language::Chinese},
               {1, Language::Chinese, Language::English},
               {7, Language::English, Language::Chinese},
               {std::nullopt, Language::English, Language::English},
               {std::nullopt, Language::Chinese, Language::Chinese}};
  for (const auto& c : cases) {
    // Set to the wrong answer first, so a manager that chose nothing would fail the check.
    LanguageManager::mLanguage = c.expected == Language::English ? Language::Chinese : Language::English;
    LanguageScene scene(c.stored, c.init);
    EXPECT_EQ(LanguageManager::mLanguage, c.expected) << c.stored.value_or(-1);
  }
}

TEST(Language, EverySceneLoadPushesItIntoTextsImagesAndClosedPanels) {
  LanguageScene scene(1);
  // Loading the scene is enough: no call to ChangLanguge is made before the first checks.
  scene.game.LoadSceneNow("menu");
  EXPECT_EQ(scene.Shown("label"), "Start");
  EXPECT_EQ(scene.FindAny("label")->transform().local_position().x, 25);
  EXPECT_EQ(scene.Shown("title"), "<b>Options</b>");
  EXPECT_EQ(scene.ShownSprite("badge"), 0.5f);

  LanguageManager::mLanguage = Language::Chinese;  // as the option screen switches it
  // Works on the scene already open. The title and badge are still under their closed panel, so
  // this pass has to reach inactive objects as well.
  LanguageManager::ChangLanguge(scene.game);
  EXPECT_EQ(scene.Shown("label"), "开始");
  EXPECT_EQ(scene.FindAny("label")->transform().local_position().x, -40);
  EXPECT_EQ(scene.Shown("title"), "<b>设置</b>");
  EXPECT_EQ(scene.ShownSprite("badge"), 0.0f);
  EXPECT_EQ(scene.Shown("fixed"), "返回");
  EXPECT_EQ(scene.FindAny("fixed")->transform().local_position(), engine::Vec3(7, 1, 2))
      << "without isMovePos only the text changes";
}

TEST(Language, OneManagerForTheWholeProgram) {
  LanguageScene scene(1);
  scene.game.RegisterScene("again", [](engine::Game& g) {
    g.Create("LanguageManager").AddComponent<LanguageManager>().initLanguage = Language::Chinese;
  });
  // Both the preference and the second copy's initLanguage now say Chinese, so staying English
  // shows that neither was taken up.
  engine::Preferences::SetInt("Language", 4);
  scene.game.LoadSceneNow("again");
  // A frame passes before the count, so that a surplus manager is really gone and not just due for
  // removal.
  scene.game.Frame(0.016f);
  EXPECT_EQ(LanguageManager::mLanguage, Language::English) << "a later copy reads nothing";
  EXPECT_EQ(scene.game.FindObjectsOfType<LanguageManager>().size(), 1u);
}

}  // namespace
