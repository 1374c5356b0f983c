#pragma once
// The smaller screens reached from the title: the controls help, the mission
// select and the game-clear screen.

#include <string>
#include <vector>

#include "engine/platform/publisher_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Text;
}

class Introduction final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Text1;  // the heading
  engine::Ref<engine::ui::Text> Text2;  // the description

  void OnClick_X() { Explain(0); }
  void OnClick_Y() { Explain(1); }
  void OnClick_B() { Explain(2); }
  void OnClick_A() { Explain(3); }
  void OnClick_Hello() { Explain(4); }
  void OnClick_R() { Explain(5); }
  void OnClick_L() { Explain(6); }
  void OnClick_Back();

 private:
  // The screen's own way to the interface sounds: the music player found by
  // name, and silence without one.
  void Se1(int no);
  void Explain(int entry);
};

class SelectMission final : public engine::Component {
 public:
  static inline int Index = 1;  // the chosen mission, kept for the run

  engine::Ref<engine::ui::Text> textdata;
  std::vector<engine::Ref<engine::ui::Text>> textList;

  void OnSelect(int no);
  void GotoBack();
  // There are no missions yet: starting one only answers with a sound.
  void MissionStart();

 private:
  void Se1(int no);  // as the controls help's
  void OnStart() override;
  void ShowChosen();
};

class GameClear final : public engine::Component {
 public:
  engine::PublisherSettings links;
  // The back key quits only where the system has one.
  bool android = false;

  void OnClickContinue();
  void OnClickTitle();
  void OnClickApp();

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};
