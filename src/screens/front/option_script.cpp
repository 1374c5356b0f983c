/*
 * Changes the options and redraws the widgets from the stored values, so what is on show follows
 * SaveData and LanguageManager. A handler plays the select sound, changes one value and calls the
 * matching show method. Here the language alone is also written to Preferences; the other handlers
 * change SaveData in memory. The edit and home handlers leave the screen with the confirm sound
 * instead.
 */
#include "screens/front/option_script.h"

#include "core/language/language_manager.h"
#include "core/save/save_data.h"
#include "core/sound/global_sound.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/game.h"
#include "engine/ui/text.h"
#include "screens/ads/advertising_system.h"
#include "screens/edit/character_select.h"

namespace {

constexpr int kSelectSound = 0;
constexpr int kConfirmSound = 1;
constexpr std::string_view kLanguageKey = "Language";

bool English() { return LanguageManager::mLanguage == Language::English; }

// An index outside the list, or an unset image, leaves the picture as it was, so lists of
// different lengths do no harm.
void SetPicture(const OptionScript::ImageRef& image, const OptionScript::Sprites& list, int index) {
  if (image && index >= 0 && static_cast<size_t>(index) < list.size())
    image->sprite = list[static_cast<size_t>(index)];
}

// Wraps into 0..count-1 either way.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

void OptionScript::OnStart() {
  ShowLanguage();
  ShowPictures();
  SetGraphicsText();
}

void OptionScript::Select() { Global::PlaySe(game(), kSelectSound); }

void OptionScript::ShowLanguage() {
  if (LanguageText) LanguageText->text = English() ? "English" : "中文";
  // Showing the language also brings SaveData's number into line with LanguageManager, at the
  // start as well as after a change.
  SaveData::LanguageNo = English() ? LanguageManager::kStoredEnglish : LanguageManager::kStoredChinese;
}

void OptionScript::ShowPictures() {
  // Picture 0 stands for switched on and picture 1 for switched off, because the flags say "off".
  SetPicture(BgmButton, BgmSpriteList, SaveData::bBgmOffFlag ? 1 : 0);
  SetPicture(SeButton, SeSpriteList, SaveData::bSeOffFlag ? 1 : 0);
  SetPicture(GenderButton, GenderSpriteList, SaveData::GenderNo);
  SetPicture(MaleImg, MaleSpriteList, SaveData::StudentCostumeNo_Male);
  SetPicture(FemaleImg, FemaleSpriteList, SaveData::StudentCostumeNo_Female);
}

void OptionScript::ChangeLanguage() {
  LanguageManager::mLanguage = English() ? Language::Chinese : Language::English;
  // English() already gives the new language here, so the value stored is the one just chosen.
  engine::Preferences::SetInt(kLanguageKey,
                              English() ? LanguageManager::kStoredEnglish : LanguageManager::kStoredChinese);
  engine::Preferences::Save();
  ShowLanguage();
  engine::Log("{}", SaveData::LanguageNo);
  LanguageManager::ChangLanguge(game());
  // The level names come from the arrays in SetGraphicsText, so they are written again in the new
  // language.
  SetGraphicsText();
}

void OptionScript::SetGraphicsText() {
  static const char* const kEnglish[] = {"Low", "Medium", "High"};
  static const char* const kChinese[] = {"低", "中", "高"};
  const int level = SaveData::GraphicsNo;
  // The level indexes the name arrays below, so a number outside 0 to 2 must stop here.
  if (!GracphisText || level < 0 || level >= kGraphicsLevels) return;
  GracphisText->text = English() ? kEnglish[level] : kChinese[level];
}

void OptionScript::OnBgmButton() {
  Select();
  SaveData::bBgmOffFlag = !SaveData::bBgmOffFlag;
  ShowPictures();
}

void OptionScript::OnSeButton() {
  Select();
  SaveData::bSeOffFlag = !SaveData::bSeOffFlag;
  ShowPictures();
}

void OptionScript::OnGraphicAdd() {
  Select();
  SaveData::GraphicsNo = Wrap(SaveData::GraphicsNo + 1, kGraphicsLevels);
  SetGraphicsText();
}

void OptionScript::OnGraphicSub() {
  Select();
  // Stepping down from 0 gives -1, whose remainder by 3 is -1; adding 3 makes it 2, the highest
  // level.
  SaveData::GraphicsNo = Wrap(SaveData::GraphicsNo - 1, kGraphicsLevels);
  SetGraphicsText();
}

void OptionScript::OnGender() {
  Select();
  // With two genders, one step forward swaps 0 and 1.
  SaveData::GenderNo = Wrap(SaveData::GenderNo + 1, 2);
  ShowPictures();
}

void OptionScript::Cycle(bool male, int by) {
  Select();
  int& value = male ? SaveData::StudentCostumeNo_Male : SaveData::StudentCostumeNo_Female;
  // The range depends on the gender: one step back from 0 gives 11 for males and 17 for females.
  value = Wrap(value + by, male ? kMaleUniforms : kFemaleUniforms);
  ShowPictures();
}

void OptionScript::YiSiZC() { AdvertisingSystem::YinSiZhengCe(game()); }

void OptionScript::FemaleEdit() {
  Global::PlaySe(game(), kConfirmSound);
  MaleSelect::OpenEdit(game(), true);
}

void OptionScript::MaleEdit() {
  Global::PlaySe(game(), kConfirmSound);
  MaleSelect::OpenEdit(game(), false);
}

void OptionScript::GotoHome() {
  Global::PlaySe(game(), kConfirmSound);
  game().LoadScene("title");
}
