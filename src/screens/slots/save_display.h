#pragma once
// The story slot screen, "savemain": ten slots to step through. A used slot
// shows its time, names, both figures and on request its statistics; it can
// be started, deleted, switched between the players or dressed again. An
// empty slot offers creation: the other students' uniforms, the two names,
// then both edit screens.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "screens/edit/look_pairs.h"

class PlayerModel;
struct KorvaneSaveData;

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

class SaveDisplay final : public engine::Component {
 public:
  static inline int m_Index = 0;  // the current slot
  static constexpr const char* defaultname_Female = "Yamada Hanako";
  static constexpr const char* defaultname_Male = "Yamamoto Taro";
  static constexpr int File_Num = 9;  // the last slot
  static constexpr float kPreviewDelay = 0.3f;
  static constexpr int kUniforms = 4;  // the other students' uniforms are 1 to 4
  // A name line shows this many columns of the name, a wide character taking two.
  static constexpr int kShownNameColumns = 24;

  using ObjectRef = engine::Ref<engine::Object>;
  using TextRef = engine::Ref<engine::ui::Text>;
  using ImageRef = engine::Ref<engine::ui::Image>;
  using Sprites = std::vector<engine::ui::Sprite>;

  Sprites MaleFemaleSpriteList;
  ImageRef DispMaleFemaleImg, DispFemaleImg, DispMaleImg;
  ObjectRef FemaleObj, MaleObj;
  engine::Ref<PlayerModel> FemaleModel, MaleModel;
  Sprites GenderSpriteList, MaleSpriteList;
  ImageRef FemaleImg, MaleImg;
  ObjectRef UniformButton, InfoButton, NameButton, DeleteButton, DeleteDisp, StartButton, CreateButton,
      NextButton, PrevButton, TextList, InfoTextList;
  engine::Ref<engine::ui::InputField> inputField_Female, inputField_Male;
  TextRef GenderText, ScoreText, MoneyText, ClubText, LoverText, FileText, TimeText, DayText, HourText,
      WeatherText, ChapterText, LiteratureText, ArtsText, PhysicalText, ScienceText, TriviaText, FemaleText,
      MaleText, SaveTimeText;
  // One line that says a slot could not be written; hidden until then.
  TextRef SaveFailedText;

  void Next();
  void Prev();
  void CreateFile(bool female);
  void OnClickFemaleUniformMove(bool add);
  void OnClickMaleUniformMove(bool add);
  void OnClickUniformToBack();
  void OnClickUniform();
  void OnClickInputNameToBack();
  void InputNameExitFemale();
  void InputNameExitMale() {}
  void InputNameOK();
  void InfoDisp();
  void OnClickGenderChange();
  void OnClickDeleteDisp(bool show);
  void Delete();
  void OnClickFemaleEdit() { OpenEdit(true); }
  void OnClickMaleEdit() { OpenEdit(false); }
  void OnClickStart();
  void OnClickBack();
  // Reads the current slot again for a restart of story play.
  static bool ReLoad();
  void ModelSetActive(bool shown);

  // SaveData's looks when the screen opened, put back on leaving for the title.
  int buff_HairColorNo_Female = 0, buff_BodyNo_Female = 0, buff_HatNo_Female = 0, buff_MeganeNo_Female = 0,
      buff_CostumeNo_Female = 0, buff_FaceNo_Female = 0, buff_HairNo_Female = 0;
  int buff_HairColorNo_Male = 0, buff_BodyNo_Male = 0, buff_HatNo_Male = 0, buff_MeganeNo_Male = 0,
      buff_CostumeNo_Male = 0, buff_FaceNo_Male = 0, buff_HairNo_Male = 0;

  void OpenFile();
  void Load();
  void TextDisp();
  void SetDataFromSaveData();

  // Whether a preview is waiting for its delay.
  bool preview_pending() const { return preview_pending_; }

  // The texts of the current language.
  static std::string SlotLabel(int no);
  static std::string DefaultName(bool female);
  // A name as a line can hold it: bytes that are no UTF-8 replaced, and a
  // long one cut with an ellipsis.
  static std::string ShownName(std::string_view name);

 private:
  void OnStart() override;
  void Step(int by);
  void OpenEdit(bool female);
  void ShowGender();
  void ShowSaveFailed(bool failed);
  // A preview still waiting belongs to the current record: apply it now, so
  // what follows acts on that slot's looks and gender.
  void ApplyPendingPreview();

  void KeepLooks();
  void PutBackLooks() const;

  bool preview_pending_ = false;
};
