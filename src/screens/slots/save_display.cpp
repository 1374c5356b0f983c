/*
 * Steps through save slots by reading the one numbered by the static m_Index into SaveManager's
 * record and drawing labels, pictures and figures from it. OpenFile chooses between the start and
 * creation controls. The looks also live in SaveData's statics, which a delayed preview fills from
 * the record; handlers that rely on them apply a waiting preview first. Creation passes from
 * CreateFile through the uniforms to the names, changing the record in memory, and InputNameOK
 * writes it. The looks found on opening are kept and put back on leaving for the title.
 */
#include "screens/slots/save_display.h"

#include <fmt/format.h>
#include <utf8.h>

#include <iterator>

#include "core/language/language_manager.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "core/sound/global_sound.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "player/body/player_model.h"
#include "screens/ads/advertising_system.h"
#include "screens/edit/character_select.h"

namespace {

constexpr int kSelectSound = 0;
constexpr int kConfirmSound = 1;

bool English() { return LanguageManager::mLanguage == Language::English; }
const char* Say(const char* english, const char* chinese) { return English() ? english : chinese; }

// An unset reference is skipped, here and in the two helpers below, so a scene may leave out a
// widget.
void Show(const SaveDisplay::ObjectRef& o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetText(const SaveDisplay::TextRef& t, std::string text) {
  if (t) t->text = std::move(text);
}
// An index outside the list leaves the old sprite in place. Uniform numbers are passed unshifted,
// so uniform 4 needs a list of at least five entries.
void SetPicture(const SaveDisplay::ImageRef& image, const SaveDisplay::Sprites& list, int index) {
  if (image && index >= 0 && static_cast<size_t>(index) < list.size())
    image->sprite = list[static_cast<size_t>(index)];
}

// The buff_ fields in the order of the look pairs.
constexpr int SaveDisplay::*kBuffs[] = {
    &SaveDisplay::buff_CostumeNo_Female,   &SaveDisplay::buff_HairNo_Female,
    &SaveDisplay::buff_HairColorNo_Female, &SaveDisplay::buff_FaceNo_Female,
    &SaveDisplay::buff_HatNo_Female,       &SaveDisplay::buff_BodyNo_Female,
    &SaveDisplay::buff_MeganeNo_Female,    &SaveDisplay::buff_CostumeNo_Male,
    &SaveDisplay::buff_HairNo_Male,        &SaveDisplay::buff_HairColorNo_Male,
    &SaveDisplay::buff_FaceNo_Male,        &SaveDisplay::buff_HatNo_Male,
    &SaveDisplay::buff_BodyNo_Male,        &SaveDisplay::buff_MeganeNo_Male};
// KeepLooks and PutBackLooks walk this table and a LookNumbers with one index, so unequal lengths
// would run past an end. The check covers the length but not the order: a swapped pair would still
// compile and mix up two looks.
static_assert(std::size(kBuffs) == std::tuple_size_v<LookNumbers>);

// East Asian characters are about twice as wide as Latin letters.
int Columns(char32_t c) { return c >= 0x1100 ? 2 : 1; }

// The range is a ring from 1 to kUniforms: 4 goes up to 1, and 1 goes down to 4. A stored 0 also
// lands inside it, on 1 going up or 4 going down.
int CycleUniform(int value, bool add) {
  if (add) return value + 1 > SaveDisplay::kUniforms ? 1 : value + 1;
  return value - 1 <= 0 ? SaveDisplay::kUniforms : value - 1;
}

}  // namespace

std::string SaveDisplay::SlotLabel(int no) { return English() ? fmt::format("FILE: {}", no) : "文件"; }

std::string SaveDisplay::DefaultName(bool female) {
  if (female) return Say(defaultname_Female, "小红同学");
  return Say(defaultname_Male, "小明同学");
}

// Counts columns while copying and stops at the first character that would pass the limit. With 25
// Latin letters, the last arrives at 24 columns: one letter is dropped, leaving 23, and the
// ellipsis, counted as one column, makes 24.
std::string SaveDisplay::ShownName(std::string_view name) {
  std::string clean;
  // utf8::next throws on malformed bytes, so they are replaced before the loop decodes anything.
  utf8::replace_invalid(name.begin(), name.end(), std::back_inserter(clean), char32_t{0xfffd});
  std::u32string shown;
  int columns = 0;
  for (auto at = clean.begin(); at != clean.end();) {
    const char32_t c = utf8::next(at, clean.end());
    // Line breaks and other controls would open a second line.
    const char32_t put = c < 0x20 || c == 0x7f ? U' ' : c;
    // A wide character arriving at 23 columns does not fit, since 25 is over 24, but the ellipsis
    // still does, so nothing is dropped. After 12 wide characters the thirteenth forces one out:
    // 24 falls to 22, and the ellipsis brings it to 23.
    if (columns + Columns(put) > kShownNameColumns) {
      // Room for the ellipsis: drop what it would overlap.
      while (!shown.empty() && columns + 1 > kShownNameColumns) {
        columns -= Columns(shown.back());
        shown.pop_back();
      }
      shown += U'…';
      break;
    }
    shown += put;
    columns += Columns(put);
  }
  std::string out;
  utf8::utf32to8(shown.begin(), shown.end(), std::back_inserter(out));
  return out;
}

// Has to run before a preview writes a slot's looks into SaveData; afterwards the looks from
// before the screen would be lost.
void SaveDisplay::KeepLooks() {
  const LookNumbers now = CurrentLooks();
  for (size_t i = 0; i < now.size(); ++i) this->*kBuffs[i] = now[i];
}

void SaveDisplay::PutBackLooks() const {
  LookNumbers kept{};
  for (size_t i = 0; i < kept.size(); ++i) kept[i] = this->*kBuffs[i];
  RestoreLooks(kept);
}

// m_Index is static and outlives the component, so the screen opens again on the slot last viewed.
// The widgets are hidden before OpenFile, because OpenFile turns on those that suit the slot.
void SaveDisplay::OnStart() {
  KeepLooks();
  MaleSelect::bCreateMode = true;
  ModelSetActive(false);
  SaveManager::Init();
  Show(UniformButton, false);
  Show(DeleteDisp, false);
  Show(PrevButton, m_Index != 0);
  Show(NextButton, m_Index != File_Num);
  for (auto* o : {&StartButton, &CreateButton, &TextList, &NameButton, &InfoTextList}) Show(*o, false);
  ShowSaveFailed(false);
  OpenFile();
  SetText(FileText, SlotLabel(m_Index));
}

void SaveDisplay::OpenFile() {
  // Asked before the read, because a failed read may move the file aside. The answer is needed
  // afterwards to tell a damaged slot from an empty one.
  const bool found = SaveManager::IsGameFile(m_Index);
  if (found && SaveManager::Load(m_Index)) {
    Load();
    Show(StartButton, true);
    Show(DeleteButton, true);
    return;
  }
  // Empty, or unreadable and moved aside by the read: offer creation. No
  // figure is shown, and none still waiting may appear later.
  preview_pending_ = false;
  // A save that could not be read is kept beside its slot: say so, rather than show it as never made.
  SetText(SaveTimeText, found ? Say("Damaged save set aside", "存档损坏，已另存") : Say("NO DATA", "无数据"));
  Show(CreateButton, true);
  Show(StartButton, false);
  Show(DeleteButton, false);
  ModelSetActive(false);
}

// The names and time appear at once, while the figures wait 0.3 s, so quick stepping does not
// build models for slots merely passed over.
void SaveDisplay::Load() {
  preview_pending_ = true;
  Invoke(&SaveDisplay::SetDataFromSaveData, kPreviewDelay);
  TextDisp();
}

// Reads the record without a null test, so call it after a successful load or an Init. It also
// swaps the creation button for the text list, which InputNameOK has to undo when saving fails.
void SaveDisplay::TextDisp() {
  const KorvaneSaveData& d = *SaveManager::m_data;
  SetText(SaveTimeText, d.SaveDataTime);
  SetText(FemaleText, English() ? "Female = " + ShownName(d.FemaleName) : "女生");
  SetText(MaleText, English() ? "Male = " + ShownName(d.MaleName) : "男生");
  Show(CreateButton, false);
  Show(TextList, true);
  Show(InfoTextList, false);
}

void SaveDisplay::SetDataFromSaveData() {
  // Stepping on before the delay cancels the preview; a later one replaces it.
  if (!preview_pending_ || !SaveManager::m_data) return;
  // Whichever call comes first takes the flag, and later ones return above. The record is read now
  // and not when the delay began, so a timer left from an earlier slot still draws the current
  // one.
  preview_pending_ = false;
  const KorvaneSaveData& d = *SaveManager::m_data;
  // Fills SaveData's looks from the record. The table below copies its numbers from SaveData, so
  // building it earlier would dress the figures in the previous looks.
  LooksFromRecord(d);
  ModelSetActive(true);
  struct Figure {
    engine::Ref<PlayerModel>& model;
    ObjectRef& stand;
    int gender, costume, hair, color, body, hat, megane, face;
  };
  const Figure figures[] = {
      {FemaleModel, FemaleObj, 0, SaveData::CostumeNo_Female, SaveData::HairNo_Female,
       SaveData::HairColorNo_Female, SaveData::BodyNo_Female, SaveData::HatNo_Female,
       SaveData::MeganeNo_Female, SaveData::FaceNo_Female},
      {MaleModel, MaleObj, 1, SaveData::CostumeNo_Male, SaveData::HairNo_Male, SaveData::HairColorNo_Male,
       SaveData::BodyNo_Male, SaveData::HatNo_Male, SaveData::MeganeNo_Male, SaveData::FaceNo_Male}};
  for (const Figure& f : figures) {
    // A figure without its model or its stand is left out, and the other is still built.
    if (!f.model || !f.stand) continue;
    f.model->Create(*f.stand, f.gender, f.costume);
    f.model->SetHair(f.hair);
    f.model->SetHairColor(f.color);
    f.model->SetBody(f.body);
    f.model->SetHat(f.hat);
    f.model->SetMegane(f.megane);
    f.model->SetFace(f.face);
  }
  // The rest of the game state follows the slot too. GenderNo runs opposite to the flag: 0 stands
  // for female and 1 for male.
  SaveData::StudentCostumeNo_Female = d.OtherStudentsUniform_Female;
  SaveData::StudentCostumeNo_Male = d.OtherStudentsUniform_Male;
  SaveData::GenderNo = d.bFemale ? 0 : 1;
  SetPicture(DispFemaleImg, GenderSpriteList, d.OtherStudentsUniform_Female);
  SetPicture(DispMaleImg, MaleSpriteList, d.OtherStudentsUniform_Male);
}

void SaveDisplay::ApplyPendingPreview() {
  if (preview_pending_) SetDataFromSaveData();
}

void SaveDisplay::Next() { Step(+1); }
void SaveDisplay::Prev() { Step(-1); }

// Everything belonging to the old slot is hidden before OpenFile shows what the new one needs. The
// start and delete buttons are not in the list because OpenFile sets them on both of its paths.
void SaveDisplay::Step(int by) {
  Global::PlaySe(game(), kSelectSound);
  for (auto* o : {&UniformButton, &DeleteDisp, &TextList, &InfoTextList, &CreateButton, &NameButton})
    Show(*o, false);
  ShowSaveFailed(false);
  // Stepping past an end stays there: from slot 9, one more gives 10, which is clamped to 9, and
  // that slot is simply read again.
  m_Index = std::clamp(m_Index + by, 0, File_Num);
  Show(PrevButton, m_Index != 0);
  Show(NextButton, m_Index != File_Num);
  OpenFile();
  SetText(FileText, SlotLabel(m_Index));
}

// Init comes before the gender is set, so that the choice goes into the record which the later
// creation steps fill. Nothing is written to the slot yet.
void SaveDisplay::CreateFile(bool female) {
  Global::PlaySe(game(), kConfirmSound);
  SaveManager::Init();
  SaveManager::m_data->bFemale = female;
  Show(CreateButton, false);
  Show(UniformButton, true);
  SetPicture(MaleImg, MaleSpriteList, SaveManager::m_data->OtherStudentsUniform_Male);
  SetPicture(FemaleImg, GenderSpriteList, SaveManager::m_data->OtherStudentsUniform_Female);
}

void SaveDisplay::OnClickFemaleUniformMove(bool add) {
  Global::PlaySe(game(), kSelectSound);
  // A reference into the record, so the new number is stored as soon as it is assigned and needs
  // no confirming step.
  int& u = SaveManager::m_data->OtherStudentsUniform_Female;
  u = CycleUniform(u, add);
  SetPicture(FemaleImg, GenderSpriteList, u);
}

void SaveDisplay::OnClickMaleUniformMove(bool add) {
  Global::PlaySe(game(), kSelectSound);
  int& u = SaveManager::m_data->OtherStudentsUniform_Male;
  u = CycleUniform(u, add);
  SetPicture(MaleImg, MaleSpriteList, u);
}

void SaveDisplay::OnClickUniformToBack() {
  Global::PlaySe(game(), kSelectSound);
  Show(UniformButton, false);
  Show(CreateButton, true);
}

void SaveDisplay::OnClickUniform() {
  Global::PlaySe(game(), kConfirmSound);
  Show(UniformButton, false);
  Show(NameButton, true);
  // The default names are put in on each pass through here, so names typed before going back to
  // the uniforms are replaced.
  if (inputField_Female) inputField_Female->SetText(DefaultName(true));
  if (inputField_Male) inputField_Male->SetText(DefaultName(false));
  if (auto* ui = game().Get<engine::ui::UiSystem>(); ui && inputField_Female)
    ui->Focus(inputField_Female.get());
  KorvaneSaveData& d = *SaveManager::m_data;
  // Every student's own costume entry starts as the uniform chosen for that gender. Going back and
  // confirming another uniform fills both lists anew.
  std::fill(d.StudentCostumeFemale.begin(), d.StudentCostumeFemale.end(), d.OtherStudentsUniform_Female);
  std::fill(d.StudentCostumeMale.begin(), d.StudentCostumeMale.end(), d.OtherStudentsUniform_Male);
}

void SaveDisplay::OnClickInputNameToBack() {
  Global::PlaySe(game(), kSelectSound);
  Show(NameButton, false);
  Show(UniformButton, true);
}

void SaveDisplay::InputNameExitFemale() {
  if (auto* ui = game().Get<engine::ui::UiSystem>(); ui && inputField_Male) ui->Focus(inputField_Male.get());
}

void SaveDisplay::InputNameOK() {
  Global::PlaySe(game(), kConfirmSound);
  KorvaneSaveData& d = *SaveManager::m_data;
  // A missing field and an empty one both give the default name in the current language. A name of
  // spaces counts as typed and is kept.
  const auto name_of = [](const engine::Ref<engine::ui::InputField>& field, bool female) {
    const std::string typed = field ? field->text() : std::string();
    return typed.empty() ? DefaultName(female) : typed;
  };
  d.FemaleName = name_of(inputField_Female, true);
  d.MaleName = name_of(inputField_Male, false);
  TextDisp();
  // The edit scene is loaded only after the write succeeds. On failure the record keeps the names,
  // and the name step, which nothing here hides, stays up for another try.
  if (!SaveManager::Save(m_Index)) {
    // Stay on the names: nothing was written, and the user may try again.
    Show(TextList, false);
    ShowSaveFailed(true);
    return;
  }
  game().LoadScene("creategirl");
}

// Toggles the statistics. The rows are filled on hiding as well as on showing, so they hold the
// record's present values whenever the list appears.
void SaveDisplay::InfoDisp() {
  if (!InfoTextList || !SaveManager::m_data) return;
  InfoTextList->SetActive(!InfoTextList->active_self());
  Global::PlaySe(game(), kSelectSound);
  ShowGender();
  const KorvaneSaveData& d = *SaveManager::m_data;
  // The rows refer to the text members without copying them, which is fine for a table that lives
  // no longer than this call. A new statistic needs one row here and its text member.
  const struct {
    const TextRef& text;
    const char *english, *chinese;
    int value;
  } rows[] = {{ScoreText, "Score = ", "分数 = ", d.Score},
              {MoneyText, "Money = ", "金钱 = ", d.Money},
              {ClubText, "Club = ", "俱乐部 = ", d.ClubNo},
              {LoverText, "Lover = ", "恋人 = ", d.LoverNo},
              {TimeText, "Play Time = ", "游戏时间 = ", d.PlayTime},
              {DayText, "Day = ", "天 = ", d.DayCount},
              {HourText, "Hour = ", "小时 = ", d.DayHour},
              {WeatherText, "Weather = ", "天气 = ", d.DayWeather},
              {ChapterText, "Chapter = ", "章节 = ", d.ChapterNo},
              {LiteratureText, "Literature = ", "文艺 = ", d.Study_Literature},
              {ArtsText, "Arts = ", "技艺 = ", d.Study_Arts},
              {PhysicalText, "Physical = ", "身体 = ", d.Study_Physical},
              {ScienceText, "Science = ", "科学 = ", d.Study_Science},
              {TriviaText, "Trivia = ", "琐事 = ", d.Study_Trivia}};
  for (const auto& row : rows) SetText(row.text, Say(row.english, row.chinese) + std::to_string(row.value));
}

// The sprite list is ordered female, then male. The record must exist, as it is read without a
// test.
void SaveDisplay::ShowGender() {
  const bool female = SaveManager::m_data->bFemale;
  SetText(GenderText, female ? Say("Female", "女生") : Say("Male", "男生"));
  SetPicture(DispMaleFemaleImg, MaleFemaleSpriteList, female ? 0 : 1);
}

void SaveDisplay::OnClickGenderChange() {
  Global::PlaySe(game(), kConfirmSound);
  // The gender is this slot's: let a waiting preview set it before it turns.
  ApplyPendingPreview();
  KorvaneSaveData& d = *SaveManager::m_data;
  // The static is turned first and the record's flag derived from it, so the two agree whatever
  // they held before. The failure path below repeats the same two steps to turn both back.
  SaveData::GenderNo = SaveData::GenderNo == 0 ? 1 : 0;
  d.bFemale = SaveData::GenderNo == 0;
  ShowGender();
  if (!SaveManager::OnGameSave()) {
    // The file keeps the old gender; so does the record, to match it.
    SaveData::GenderNo = SaveData::GenderNo == 0 ? 1 : 0;
    d.bFemale = SaveData::GenderNo == 0;
    ShowGender();
    ShowSaveFailed(true);
  }
}

void SaveDisplay::OnClickDeleteDisp(bool show) {
  Global::PlaySe(game(), kConfirmSound);
  Show(DeleteDisp, show);
}

// OpenFile asks about the file again after the removal, so with the file gone the slot turns to
// creation and the figures are hidden. The lists and the question are closed last.
void SaveDisplay::Delete() {
  Global::PlaySe(game(), kConfirmSound);
  SaveManager::RemoveGameFile(m_Index);
  OpenFile();
  Show(TextList, false);
  Show(InfoTextList, false);
  Show(DeleteDisp, false);
}

void SaveDisplay::OpenEdit(bool female) {
  Global::PlaySe(game(), kConfirmSound);
  // Within the delay SaveData still holds the earlier looks, so they are brought up to this slot
  // before the editor opens.
  ApplyPendingPreview();
  MaleSelect::OpenEdit(game(), female);
}

void SaveDisplay::OnClickStart() {
  Global::PlaySe(game(), kConfirmSound);
  // Play starts with this slot's looks and gender, even within the delay.
  ApplyPendingPreview();
  AdvertisingSystem::ADShowNativeCall(game());
  engine::Log("开始");
}

void SaveDisplay::OnClickBack() {
  Global::PlaySe(game(), kConfirmSound);
  // Cleared before the looks are put back; otherwise a timer still running could write the slot's
  // looks over them.
  preview_pending_ = false;
  PutBackLooks();
  // The title's looks must not be saved over the slot last viewed: play from
  // the title begins a record of its own.
  SaveManager::Init();
  game().LoadScene("title");
}

// True means that GameMode is not 0, not that a record was read: a missing file or a failed load
// gives true as well.
bool SaveDisplay::ReLoad() {
  if (SaveData::GameMode == 0) return false;
  if (SaveManager::IsGameFile(m_Index)) SaveManager::Load(m_Index);
  return true;
}

void SaveDisplay::ModelSetActive(bool shown) {
  Show(FemaleObj, shown);
  Show(MaleObj, shown);
}

// The text is set on hiding too, so the line follows the language in use at the time of each call.
void SaveDisplay::ShowSaveFailed(bool failed) {
  if (!SaveFailedText) return;
  SaveFailedText->text = Say("Could not save. Please try again.", "无法保存，请再试一次。");
  SaveFailedText->object().SetActive(failed);
}
