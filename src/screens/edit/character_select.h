#pragma once
// The two character edit screens, "creategirl" and "createboy". They are twins:
// one shared piece holds the setters, the watch-video dialogs, the unlock and
// the way out; each screen names its gender's numbers, flags and reward code.

#include <string>
#include <string_view>
#include <vector>

#include "core/save/save_data.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class PlayerModel;

// What differs between the two screens: which of the look numbers and unlock
// flags of SaveData they write, and how they ask for and receive a reward.
struct EditGender {
  int gender;  // 0 female, 1 male
  int* costume;
  int* hair;
  int* hair_color;
  int* face;
  int* megane;
  int* hat;
  int* body;
  SaveData::Flags* unlock_hair;
  SaveData::Flags* unlock_megane;
  SaveData::Flags* unlock_uniform;
  std::string_view reward_code;
  std::string_view callback;
  std::string_view unlock_log;
  int forced_color_hair;  // choosing this hair forces hair colour 1; negative none
};

class CharacterSelect : public engine::Component {
 public:
  static constexpr int kForcedColor = 1;

  std::vector<engine::Ref<engine::Object>> LockListHair, LockListMegane, LockListUniform;
  engine::Ref<engine::Object> VideoCanvas, VideoCanvasMegane, VideoCanvasCostume;
  engine::Ref<PlayerModel> playerModel;
  engine::Ref<engine::Object> playerObj;
  // One line that says the slot could not be written; hidden until then.
  engine::Ref<engine::Object> SaveFailedText;

  void SetCostume(int no);
  void SetHair(int no);
  void SetColor(int no);
  void SetFace(int no);
  void SetMegane(int no);
  void SetHat(int no);
  void SetBody(int no);
  void SelectLockHair(int no) { OpenDialog(no, kHairMode); }
  void SelectLockMegane(int no) { OpenDialog(no, kMeganeMode); }
  void SelectLockUniform(int no) { OpenDialog(no, kUniformMode); }
  void StartVideo();
  void UnLock();
  void ExitVideoCanvas();
  void GotoHome();
  // Copies the fourteen look numbers into the current record and rewrites its slot.
  bool Save();

  // Builds the figure from the current looks of this screen's gender.
  void BuildFigure();

 protected:
  explicit CharacterSelect(const EditGender& gender) : gender_(gender) {}
  // Whether this screen, when left in creation mode, ends the creation.
  virtual bool EndsCreation() const = 0;

  void OnStart() override;
  void OnFrame(float dt) override;
  bool OnMessage(std::string_view name, std::string_view argument) override;

 private:
  static constexpr int kHairMode = 0, kMeganeMode = 1, kUniformMode = 2;
  void OpenDialog(int no, int mode);

  const EditGender& gender_;
};

class FemaleSelect final : public CharacterSelect {
 public:
  FemaleSelect();
  static const EditGender kGender;

 private:
  bool EndsCreation() const override { return false; }
  void OnStart() override;
};

class MaleSelect final : public CharacterSelect {
 public:
  MaleSelect();
  static const EditGender kGender;

  static inline bool bCreateMode = false;  // a new story slot is being made
  static inline std::string PrevSceneName = "title";

  // Where an edit screen is opened from outside creation: it returns to the
  // scene that opened it.
  static void OpenEdit(engine::Game& game, bool female);

 private:
  bool EndsCreation() const override { return true; }
};

// Sets the fourteen look numbers to those of a new slot.
void SetDefaultLooks();
