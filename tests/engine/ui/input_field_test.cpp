/*
 * Drives one text field through the UiSystem: a tap gives it the focus, typed text reaches it only
 * while it has that, and Submit or a tap elsewhere ends the edit and reports the text. The later
 * tests call SetText directly, to check the character limit and that long or broken input leaves
 * the field's rectangle alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class FieldTest : public UiTest {
 protected:
  FieldTest()
      : field(MakeInputField(canvas, "inputField_Male", "Name", {{0.5f, 0.5f}, {0, 100}, {400, 70}})) {
    // Each finished edit is added to the list, so a test sees how often the callback ran as well
    // as with what.
    field.on_end_edit = [this](const std::string& text) { ended.push_back(text); };
    Settle();
  }
  Rect FieldRect() const { return field.object().GetComponent<RectTransform>()->rect(); }
  InputField& field;
  std::vector<std::string> ended;
};

TEST_F(FieldTest, ATapFocusesItAndThenKeysOnlyType) {
  EXPECT_FALSE(ui.text_focus());
  ui.TextInput("ignored");
  EXPECT_EQ(field.text(), "");
  ASSERT_TRUE(Tap("inputField_Male"));
  EXPECT_TRUE(ui.text_focus());
  ui.TextInput("Aoi");
  ui.TextInput("同学");
  ui.Backspace();  // one character, not one byte
  EXPECT_EQ(field.text(), "Aoi同");
  ui.Submit();
  EXPECT_FALSE(ui.text_focus());
  EXPECT_EQ(ended, std::vector<std::string>{"Aoi同"});
}

TEST_F(FieldTest, ATapElsewhereEndsTheEditAndHidingTheFieldDropsTheFocus) {
  ASSERT_TRUE(Tap("inputField_Male"));
  ui.TextInput("Ren");
  // The field spans x 440 to 840 on the 1280-wide screen, so this tap misses it.
  TapAt({20, 20});
  EXPECT_FALSE(ui.text_focus());
  EXPECT_EQ(ended, std::vector<std::string>{"Ren"});
  ASSERT_TRUE(Tap("inputField_Male"));
  // The field is hidden while it still has the focus, so text typed afterwards must not reach it.
  field.object().SetActive(false);
  EXPECT_FALSE(ui.text_focus());
  ui.TextInput("x");
  EXPECT_EQ(field.text(), "Ren");
}

TEST_F(FieldTest, TheLimitCountsCharactersAndLineBreaksAreDropped) {
  field.character_limit = 4;
  // The break takes up none of the limit: four characters remain besides it, where counting it
  // would have left three.
  field.SetText("张三\n李四王五");
  EXPECT_EQ(field.text(), "张三李四");
}

TEST_F(FieldTest, AnyBytesOfAnyLengthLeaveTheLayoutWhole) {
  ui.Layout();
  const Rect before = FieldRect();
  // Made into a string by its array size less the terminator, so a zero byte inside cannot cut it
  // short.
  static constexpr char kBroken[] = "\xff\xfe\xc3(\xe2\x82\xa1\xf0\x28\x8c\xbc\x00\x01 ok";
  std::string long_chinese;
  while (long_chinese.size() < 10'000) long_chinese += "名";
  const struct {
    const char* what;
    std::string bytes;
  } inputs[] = {
      {"a long Chinese name", long_chinese},
      {"ten thousand letters", std::string(10'000, 'W')},
      {"broken UTF-8", std::string(kBroken, sizeof kBroken - 1)},
  };
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.what);
    field.SetText(input.bytes);
    // Built before the checks, so the rectangle, shown text and caret are read after the new text
    // has been through a build.
    ui.BuildDrawList();
    EXPECT_EQ(FieldRect().min, before.min);
    EXPECT_EQ(FieldRect().max, before.max);
    // What is shown is the end of the text, and it stays inside the field.
    const std::string shown = field.text_view->text;
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(field.text().substr(field.text().size() - shown.size()), shown);
    EXPECT_LE(field.caret_x(), before.max.x);
    // Every glyph drawn lies within the field.
    for (const Quad& q : ui.BuildDrawList().quads()) {
      // Quads without a texture are not held to this.
      if (q.texture) {
        EXPECT_TRUE(q.rect.Inside(before));
      }
    }
  }
}

}  // namespace
}  // namespace engine::ui
