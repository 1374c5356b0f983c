/*
 * Lets the player dress a character: the setters write each choice through the pointers of
 * `gender_` into SaveData and pass it to the model, if there is one. A locked item goes a longer
 * way: OpenDialog records it in CanvasVideo, StartVideo requests the reward, OnMessage raises
 * AdmobController::bRewardEnd, and UnLock, polled every frame, sets the item's flag and lowers
 * bRewardEnd. GotoHome saves and chooses the next scene. The two screens share this code and
 * differ in their EditGender, in EndsCreation and in how they start.
 */
#include "screens/edit/character_select.h"

#include "core/save/save_manager.h"
#include "core/sound/global_sound.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "player/body/player_model.h"
#include "screens/ads/admob_controller.h"
#include "screens/ads/advertising_system.h"
#include "screens/edit/canvas_video.h"
#include "screens/edit/look_pairs.h"

namespace {

constexpr int kSelectSound = 0;
constexpr int kConfirmSound = 1;
constexpr std::string_view kSlotScene = "savemain";

bool IsShown(const engine::Ref<engine::Object>& o) { return o && o->active_self(); }
void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void SetDefaultLooks() {
  // Both genders are reset, seven numbers each, because a new slot's record takes all fourteen.
  for (const EditGender* g : {&FemaleSelect::kGender, &MaleSelect::kGender}) {
    *g->costume = 0, *g->hair = 0, *g->hair_color = 0, *g->face = 0;
    *g->megane = 0, *g->hat = 8, *g->body = 21;
  }
}

void CharacterSelect::OnStart() {
  Common::Ad::LoadReward(game());
  Common::Ad::ShowBanner(game());
  Show(SaveFailedText, false);
  // The desktop's stand-in activity answers the video on this screen's object.
  if (auto* host = dynamic_cast<engine::DesktopHost*>(game().Get<engine::Host>()))
    host->SetAnswerObject(object().name(), object().name());
  BuildFigure();
}

void CharacterSelect::BuildFigure() {
  if (!playerModel || !playerObj) return;
  // Create comes first, since the calls after it dress the body it makes.
  playerModel->Create(*playerObj, gender_.gender, *gender_.costume);
  playerModel->SetHair(*gender_.hair);
  playerModel->SetHairColor(*gender_.hair_color);
  playerModel->SetBody(*gender_.body);
  playerModel->SetHat(*gender_.hat);
  playerModel->SetMegane(*gender_.megane);
  playerModel->SetFace(*gender_.face);
}

void CharacterSelect::SetCostume(int no) {
  Global::PlaySe(game(), kSelectSound);
  *gender_.costume = no;
  // A new body wears none of the old one's pieces: dress it again.
  BuildFigure();
}

// On the female screen hair 27 also overwrites the stored colour with 1, and choosing another hair
// later does not bring the former colour back. The male screen's -1 matches no hair number from 0
// up, so its colour stays.
void CharacterSelect::SetHair(int no) {
  Global::PlaySe(game(), kSelectSound);
  *gender_.hair = no;
  if (playerModel) {
    playerModel->SetHair(no);
    playerModel->SetHairColor(*gender_.hair_color);
  }
  // The colour is the look's, figure or none.
  if (no == gender_.forced_color_hair) {
    *gender_.hair_color = kForcedColor;
    if (playerModel) playerModel->SetHairColor(kForcedColor);
  }
}

// For looks that need just one model call. The number is stored even without a model, so a figure
// built later still shows it. SetCostume and SetHair are written out because they must do more.
#define WENDALOO_LOOK_SETTER(Name, Field, Call) \
  void CharacterSelect::Name(int no) {          \
    Global::PlaySe(game(), kSelectSound);       \
    *gender_.Field = no;                        \
    if (playerModel) playerModel->Call(no);     \
  }
WENDALOO_LOOK_SETTER(SetColor, hair_color, SetHairColor)
WENDALOO_LOOK_SETTER(SetFace, face, SetFace)
WENDALOO_LOOK_SETTER(SetMegane, megane, SetMegane)
WENDALOO_LOOK_SETTER(SetHat, hat, SetHat)
WENDALOO_LOOK_SETTER(SetBody, body, SetBody)
#undef WENDALOO_LOOK_SETTER

void CharacterSelect::OpenDialog(int no, int mode) {
  // One dialog at a time: a second lock tapped behind the first does nothing.
  if (IsShown(VideoCanvasCostume) || IsShown(VideoCanvasMegane) || IsShown(VideoCanvas)) return;
  // Set before the dialog is shown, because CanvasVideo::OnEnable reads it to pick the preview.
  CanvasVideo::Index = no;
  // The order follows the mode numbers, 0 hair, 1 glasses, 2 uniform; `kinds` in UnLock must keep
  // the same order.
  const engine::Ref<engine::Object>* dialogs[] = {&VideoCanvas, &VideoCanvasMegane, &VideoCanvasCostume};
  Show(*dialogs[mode], true);
  CanvasVideo::Mode = mode;
  Global::PlaySe(game(), kConfirmSound);
}

// Unlocks nothing itself; the dialog stays open until the reward arrives or ExitVideoCanvas is
// called.
void CharacterSelect::StartVideo() {
  engine::Log("{}", gender_.unlock_log);
  AdvertisingSystem::ADShowAward(game(), gender_.reward_code);
}

void CharacterSelect::OnFrame(float) { UnLock(); }

void CharacterSelect::UnLock() {
  if (!AdmobController::bRewardEnd) return;
  const int no = CanvasVideo::Index;
  struct Kind {
    SaveData::Flags* flags;
    std::vector<engine::Ref<engine::Object>>* markers;
  };
  // With Mode 1 and Index 3, for example, entry 3 of the glasses flags is set and
  // LockListMegane[3] is hidden, provided both reach that far.
  const Kind kinds[] = {{gender_.unlock_hair, &LockListHair},
                        {gender_.unlock_megane, &LockListMegane},
                        {gender_.unlock_uniform, &LockListUniform}};
  // An item beyond the flags or the screen's lock list is none to unlock.
  if (CanvasVideo::Mode >= 0 && CanvasVideo::Mode < 3 && no >= 0 && no < SaveData::kEntries) {
    const Kind& kind = kinds[CanvasVideo::Mode];
    if (static_cast<size_t>(no) < kind.markers->size()) {
      (*kind.flags)[static_cast<size_t>(no)] = true;
      Show((*kind.markers)[static_cast<size_t>(no)], false);
    }
  }
  // Lowered even when nothing was unlocked, so one reward is used once and does not fire again on
  // the next frame.
  AdmobController::bRewardEnd = false;
  ExitVideoCanvas();
}

void CharacterSelect::ExitVideoCanvas() {
  Show(VideoCanvas, false);
  Show(VideoCanvasMegane, false);
  Show(VideoCanvasCostume, false);
}

bool CharacterSelect::OnMessage(std::string_view name, std::string_view) {
  // Each screen answers only to its own gender's callback name. The unlock itself waits for UnLock
  // in OnFrame.
  if (name != gender_.callback) return false;
  AdmobController::bRewardEnd = true;
  return true;
}

bool CharacterSelect::Save() {
  // The record may not exist yet, and it is dereferenced on the next line.
  if (!SaveManager::m_data) SaveManager::Init();
  LooksToRecord(*SaveManager::m_data);
  return SaveManager::OnGameSave();
}

// In creation mode the female screen leads to "createboy" without writing the slot, and the male
// screen writes it and leads to "savemain". Otherwise the way goes back to PrevSceneName, and the
// slot is written only if that is "savemain".
void CharacterSelect::GotoHome() {
  Global::PlaySe(game(), kConfirmSound);
  SaveData::OnSave();
  Common::Ad::HideBanner(game());
  std::string next = MaleSelect::PrevSceneName;
  bool writes_slot = next == kSlotScene;
  if (MaleSelect::bCreateMode) {
    next = EndsCreation() ? std::string(kSlotScene) : "createboy";
    writes_slot = EndsCreation();
  }
  if (writes_slot && !Save()) {
    // The slot keeps its old file; the user may try again or go on editing.
    Show(SaveFailedText, true);
    // Leaving now would drop the edit screen although its looks never reached the slot.
    return;
  }
  game().LoadScene(next);
}

// The values are matched to EditGender's fields by position. Swapping two of the `int*` entries
// would still compile and would write one look into another's number.
const EditGender FemaleSelect::kGender{0,
                                       &SaveData::CostumeNo_Female,
                                       &SaveData::HairNo_Female,
                                       &SaveData::HairColorNo_Female,
                                       &SaveData::FaceNo_Female,
                                       &SaveData::MeganeNo_Female,
                                       &SaveData::HatNo_Female,
                                       &SaveData::BodyNo_Female,
                                       &SaveData::bUnlockFemaleHair,
                                       &SaveData::bUnlockFemaleMegane,
                                       &SaveData::bUnlockFemaleUniform,
                                       "1",
                                       "FemaleEdit_CallBack",
                                       "女皮肤解锁",
                                       27};

const EditGender MaleSelect::kGender{1,
                                     &SaveData::CostumeNo_Male,
                                     &SaveData::HairNo_Male,
                                     &SaveData::HairColorNo_Male,
                                     &SaveData::FaceNo_Male,
                                     &SaveData::MeganeNo_Male,
                                     &SaveData::HatNo_Male,
                                     &SaveData::BodyNo_Male,
                                     &SaveData::bUnlockMaleHair,
                                     &SaveData::bUnlockMaleMegane,
                                     &SaveData::bUnlockMaleUniform,
                                     "2",
                                     "MaleEdit_CallBack",
                                     "男皮肤解锁",
                                     -1};

// The base keeps a reference to kGender, which is static and so outlives every screen.
FemaleSelect::FemaleSelect() : CharacterSelect(kGender) {}
MaleSelect::MaleSelect() : CharacterSelect(kGender) {}

void FemaleSelect::OnStart() {
  // A new slot starts from the default looks, whatever was chosen before.
  if (MaleSelect::bCreateMode) SetDefaultLooks();
  // Runs after the reset, because it builds the figure from the current looks. The male screen
  // does no reset of its own; in creation it comes second and relies on this one.
  CharacterSelect::OnStart();
}

void MaleSelect::OpenEdit(engine::Game& game, bool female) {
  bCreateMode = false;
  // Read before LoadScene, while the opening scene is still the active one, so that GotoHome can
  // return to it.
  PrevSceneName = game.active_scene();
  game.LoadScene(female ? "creategirl" : "createboy");
}
