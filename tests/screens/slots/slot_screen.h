/*
 * Each test drives a real SaveDisplay in a game of its own. SetUp registers the scenes and resets
 * the statics but loads nothing, so `screen` stays null until Open, which picks the slot, loads
 * "savemain" and steps one frame. Loading runs Build, which makes the component and connects its
 * fields. PutSlot prepares files on disk without disturbing the record in memory, and FileOf,
 * Shown and TextOf read the results back.
 */
#pragma once
// A slot screen of its own in a fresh data folder: the screen's scene
// "savemain", the scenes it leads to, and the panels and texts it switches.

#include <memory>
#include <string>

#include "core/language/language_manager.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_system.h"
#include "screens/edit/character_select.h"
#include "screens/edit/look_pairs.h"
#include "screens/slots/save_display.h"

class SlotScreen : public TempDataFolder {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    TempDataFolder::SetUp();
    ui = &game.AddSystem(std::make_unique<engine::ui::UiSystem>(game));
    // The screen leads to these scenes; empty ones will do, since tests look at the active scene's
    // name.
    for (const char* name : {"title", "creategirl", "createboy"})
      game.RegisterScene(name, [](engine::Game&) {});
    game.RegisterScene("savemain", [this](engine::Game&) { Build(); });
    LanguageManager::mLanguage = Language::English;
    SaveData::GameMode = 1;
    // Slot, looks and gender are statics that carry over from test to test, so each test starts
    // them from the same values.
    SaveDisplay::m_Index = 0;
    RestoreLooks(LookNumbers{});
    SaveData::GenderNo = 0;
  }
  void TearDown() override {
    SaveManager::m_data.reset();
    SaveData::GameMode = 0;
    // Also a static, put back so that no later test in the process starts with it set.
    MaleSelect::bCreateMode = false;
    TempDataFolder::TearDown();
  }

  // Opens the screen on `slot` and runs its first frame.
  void Open(int slot) {
    // The index comes before the load, because the new screen starts on the slot it finds there.
    // Each load makes another SaveDisplay, so a copy of `screen` from before must not be used.
    SaveDisplay::m_Index = slot;
    game.LoadSceneNow("savemain");
    Run(kFrame);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) game.Frame(kFrame);
  }

  // Writes a used slot: a record with these names, gender and female hair.
  static void PutSlot(int no, std::string female_name, bool female = true, int hair = 5) {
    // The current record, which may be null, is set aside while a new one is filled and saved,
    // then moved back. A test can therefore write slots in the middle of play.
    auto kept = std::move(SaveManager::m_data);
    SaveManager::Init();
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.Move): Init made a new one
    SaveManager::m_data->FemaleName = std::move(female_name);
    SaveManager::m_data->MaleName = "Taro";
    SaveManager::m_data->bFemale = female;
    SaveManager::m_data->Female_HairNo = hair;
    ASSERT_TRUE(SaveManager::Save(no));
    SaveManager::m_data = std::move(kept);
  }
  static std::string FileOf(int no) {
    const auto bytes = engine::ReadFile(SaveManager::SlotPath(no));
    // A file that is missing or cannot be read gives an empty string, the same as an empty file.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }

  // A null reference counts as not shown.
  bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->active_self(); }
  // The marker keeps a missing text apart from one that is there but empty.
  std::string TextOf(const SaveDisplay::TextRef& t) const { return t ? t->text : "<none>"; }

  engine::Game game;
  engine::ui::UiSystem* ui = nullptr;
  SaveDisplay* screen = nullptr;

 private:
  void Build() {
    namespace ui = engine::ui;
    // In this function `ui` means the namespace; the alias above hides the member of that name.
    engine::Object& canvas = ui::MakeCanvas(game, "Canvas");
    auto& s = game.Create("SaveDisplay").AddComponent<SaveDisplay>();
    // Tests reach the component through this pointer, renewed at every load.
    screen = &s;
    s.FemaleObj = &game.Create("FemaleObj");
    s.MaleObj = &game.Create("MaleObj");
    // Arrays of pointers to the fields let one loop make and assign the like parts.
    SaveDisplay::ObjectRef* panels[] = {&s.UniformButton, &s.InfoButton,  &s.NameButton,   &s.DeleteButton,
                                        &s.DeleteDisp,    &s.StartButton, &s.CreateButton, &s.NextButton,
                                        &s.PrevButton,    &s.TextList,    &s.InfoTextList};
    for (auto* p : panels) *p = &ui::MakePanel(canvas, "Panel", {{0.5f, 0.5f}, {0, 0}, {10, 10}}).object();
    SaveDisplay::TextRef* texts[] = {&s.FileText, &s.SaveTimeText, &s.FemaleText,
                                     &s.MaleText, &s.GenderText,   &s.SaveFailedText};
    // Labels start empty, so words a test reads from them were put there by the screen.
    for (auto* t : texts) *t = &ui::MakeLabel(canvas, "Label", "", {{0.5f, 0.5f}, {0, 0}, {600, 40}}, 28);
    s.inputField_Female =
        &ui::MakeInputField(canvas, "inputField_Female", "", {{0, 0}, {200, 100}, {300, 60}});
    s.inputField_Male = &ui::MakeInputField(canvas, "inputField_Male", "", {{0, 0}, {600, 100}, {300, 60}});
  }
};
