#pragma once
// What moves on the title besides its buttons: the two tappable figures and
// the slideshow of pictures behind them.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class SceneLoader;

// A figure that opens its gender's edit screen when tapped.
class TapCharactorEdit final : public engine::Component {
 public:
  bool bFemale = true;
  void OnTap() override;
};

// A figure that starts play as its gender when tapped; the game mode stays.
class TapToGameStart final : public engine::Component {
 public:
  engine::Ref<SceneLoader> loadscene;
  int GenderNo = 0;
  void OnTap() override;
};

// Slides come in from the right, one over the other.
class Slideshow final : public engine::Component {
 public:
  enum class ModeType { Display = 0, Transition = 1 };
  static constexpr float fDisplayDuration = 2;
  static constexpr float fTransitionDuration = 1;
  static constexpr float kOffX = 26.67f;  // where a slide waits, off to the right

  std::vector<engine::Ref<engine::Object>> sBGs;
  // Sets a slide's sorting order: 1 draws over 0.
  std::function<void(engine::Object&, int)> set_sorting_order;

  int iCurrentBG = 0;
  int iNextBG = 1;
  ModeType CurrentMode = ModeType::Display;
  float fDisplayTime = 0;
  float fTransitionTime = 0;

 private:
  void OnCreate() override;
  void OnFrame(float dt) override;
  void PlaceAt(int slide, float x);
};
