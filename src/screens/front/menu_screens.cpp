/*
 * Runs three small screens that read the buttons or clicks, play a sound or set a text, and load
 * the next scene by name. The help and mission screens pick a text by number; the game-clear
 * screen saves as it starts and then waits for a pad button or a click.
 */
#include "screens/front/menu_screens.h"

#include "core/language/language_manager.h"
#include "core/save/save_data.h"
#include "core/sound/global_sound.h"
#include "engine/input/input.h"
#include "engine/scene/game.h"
#include "engine/ui/text.h"
#include "screens/front/title_script.h"

namespace {

constexpr int kSelectSound = 0;
constexpr int kConfirmSound = 1;

struct Help {
  const char *heading_english, *heading_chinese, *text_english, *text_chinese;
};

// The OnClick_ handlers pass fixed positions in this table, 0 to 6, and Explain does not check
// them, so a moved row needs its handler changed too.
constexpr Help kHelp[] = {
    {"1. X Button", "1. X 按钮", "Crouch / Attack", "蹲伏 / 攻击"},
    {"2. Y Button", "2. Y 按钮", "Action / Talk", "行为 / 讨论"},
    {"3. B Button", "3. B 按钮", "Grab human / Pick up item", "抓人 / 接项目"},
    {"4. A Button", "4. A 按钮", "Jump", "跳跃"},
    {"5. Action Text", "行为 / 文本", "Button Action Tips", "按钮操作技巧"},
    {"6. R Button", "6. R 按钮", "Korvane Vision", "高空美景"},
    {"7. L Button", "7. L 按钮", "Change Action", "改变行为"},
};

}  // namespace

void Introduction::Se1(int no) { Global::PlaySe(game(), no); }

void Introduction::Explain(int entry) {
  Se1(kSelectSound);
  const Help& help = kHelp[entry];
  const bool english = LanguageManager::mLanguage == Language::English;
  if (Text1) Text1->text = english ? help.heading_english : help.heading_chinese;
  if (Text2) Text2->text = english ? help.text_english : help.text_chinese;
}

void Introduction::OnClick_Back() {
  Se1(kConfirmSound);
  game().LoadScene("title");
}

void SelectMission::Se1(int no) { Global::PlaySe(game(), no); }

void SelectMission::OnStart() { ShowChosen(); }

void SelectMission::ShowChosen() {
  // Index starts at 1, so the first show needs at least two entries in textList. With a shorter
  // list or an unset entry the text stays as it was.
  if (!textdata || Index < 0 || static_cast<size_t>(Index) >= textList.size() ||
      !textList[static_cast<size_t>(Index)])
    return;
  textdata->text = textList[static_cast<size_t>(Index)]->text;
}

void SelectMission::OnSelect(int no) {
  Se1(kSelectSound);
  // The number is kept even when no entry matches it; then just the text fails to change.
  Index = no;
  ShowChosen();
}

void SelectMission::GotoBack() {
  Se1(kConfirmSound);
  game().LoadScene("title");
}

void SelectMission::MissionStart() { Se1(kConfirmSound); }

void GameClear::OnStart() { SaveData::OnSave(); }

void GameClear::OnFrame(float) {
  auto* input = game().Get<engine::input::Input>();
  if (!input) return;
  if (android && input->GetButton(input->prefix() + "Back")) {
    game().RequestQuit();
    // Leaves here so that a pad button pressed in the same frame does not also load a scene.
    return;
  }
  if (input->GetButtonDown(input->prefix() + "A")) OnClickContinue();
  if (input->GetButtonDown(input->prefix() + "B")) OnClickTitle();
}

void GameClear::OnClickContinue() { game().LoadScene("main"); }
void GameClear::OnClickTitle() { game().LoadScene("title"); }
void GameClear::OnClickApp() { OpenStorePage(links); }
