/*
 * Answers taps on the title's figures and moves its background slides. The slideshow switches
 * between two modes, showing the current slide for two seconds and then sliding the next one over
 * it for one.
 */
#include "screens/front/title_pieces.h"

#include <algorithm>

#include "core/save/save_data.h"
#include "core/sound/global_sound.h"
#include "engine/scene/game.h"
#include "engine/ui/ui_system.h"
#include "screens/edit/character_select.h"
#include "screens/front/scene_loader.h"

void TapCharactorEdit::OnTap() {
  // A tap meant for a control that holds the focus is not one on the figure.
  if (auto* ui = game().Get<engine::ui::UiSystem>(); ui && ui->text_focus()) return;
  Global::PlaySe(game(), 1);
  MaleSelect::OpenEdit(game(), bFemale);
}

void TapToGameStart::OnTap() {
  SaveData::GenderNo = GenderNo;
  if (loadscene) loadscene->StartLoad();
}

void Slideshow::PlaceAt(int slide, float x) {
  if (slide < 0 || static_cast<size_t>(slide) >= sBGs.size() || !sBGs[static_cast<size_t>(slide)]) return;
  sBGs[static_cast<size_t>(slide)]->transform().SetPosition({x, 0, 0});
}

void Slideshow::OnCreate() {
  // Slide 0 is the first on show and keeps its place; the others wait off screen.
  for (int i = 1; i < static_cast<int>(sBGs.size()); ++i) PlaceAt(i, kOffX);
}

void Slideshow::OnFrame(float dt) {
  // A single slide has no other to change to.
  if (sBGs.size() < 2) return;
  if (CurrentMode == ModeType::Display) {
    fDisplayTime += dt;
    if (fDisplayTime > fDisplayDuration) {
      fDisplayTime = fTransitionTime = 0;
      CurrentMode = ModeType::Transition;
    }
    return;
  }
  fTransitionTime += dt;
  const float t = std::clamp(fTransitionTime, 0.0f, 1.0f);
  // A quarter of a second in, x is 26.67 * 0.75, about 20; the clamp stops the slide at 0 on a
  // late frame.
  PlaceAt(iNextBG, kOffX + (0 - kOffX) * t);
  if (fTransitionTime <= fTransitionDuration) return;
  // The old slide, now covered, goes back to wait before the indices move on.
  PlaceAt(iCurrentBG, kOffX);
  iCurrentBG = iNextBG;
  if (set_sorting_order && sBGs[static_cast<size_t>(iCurrentBG)])
    set_sorting_order(*sBGs[static_cast<size_t>(iCurrentBG)], 0);
  iNextBG = iNextBG + 1 >= static_cast<int>(sBGs.size()) ? 0 : iNextBG + 1;
  if (set_sorting_order && sBGs[static_cast<size_t>(iNextBG)])
    set_sorting_order(*sBGs[static_cast<size_t>(iNextBG)], 1);
  fDisplayTime = fTransitionTime = 0;
  CurrentMode = ModeType::Display;
}
