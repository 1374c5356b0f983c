/*
 * Holds the widgets and picture lists of the screen, while the chosen values live in SaveData and
 * LanguageManager. The public handlers change those values and the private show methods draw them
 * again.
 */
#pragma once
// The options screen: language, music and sound switches, graphics level,
// the player's gender and the uniforms the other students wear in free play.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
class Text;
}

class OptionScript final : public engine::Component {
 public:
  // Uniform numbers run from 0 to 11 for males and 0 to 17 for females; a picture list needs as
  // many entries to show them all.
  static constexpr int kMaleUniforms = 12;
  static constexpr int kFemaleUniforms = 18;
  static constexpr int kGraphicsLevels = 3;

  using Sprites = std::vector<engine::ui::Sprite>;
  using ImageRef = engine::Ref<engine::ui::Image>;
  using TextRef = engine::Ref<engine::ui::Text>;

  // The lists are indexed by the stored value, so their order matters.
  Sprites BgmSpriteList, SeSpriteList, GenderSpriteList, MaleSpriteList, FemaleSpriteList;
  TextRef LanguageText;
  ImageRef BgmButton, SeButton, GenderButton;
  TextRef GracphisText;
  ImageRef MaleImg, FemaleImg;

  // The sound comes from here, as ChangeLanguage plays none. With two languages, next and previous
  // do the same.
  void LanguageNext() { Select(), ChangeLanguage(); }
  void LanguagePrev() { Select(), ChangeLanguage(); }
  void OnBgmButton();
  void OnSeButton();
  void OnGraphicAdd();
  void OnGraphicSub();
  void OnGender();
  void CostumeMaleNext() { Cycle(true, +1); }
  void CostumeMalePrev() { Cycle(true, -1); }
  void CostumeFemaleNext() { Cycle(false, +1); }
  void CostumeFemalePrev() { Cycle(false, -1); }
  void YiSiZC();
  void FemaleEdit();
  void MaleEdit();
  void GotoHome();

  void ChangeLanguage();
  void SetGraphicsText();

 private:
  void OnStart() override;
  void Select();
  void Cycle(bool male, int by);
  void ShowPictures();
  void ShowLanguage();
};
