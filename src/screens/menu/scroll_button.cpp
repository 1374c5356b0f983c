/*
 * Runs the in-game phone: it slides up, lists the characters by slot, and acts on the one chosen.
 * TaskIndex holds the view, going from home to list to detail, and the back button retraces that
 * path until it puts the phone away. MoveIndex holds the direction of the slide, which OnFrame
 * carries out. Character actions find their target in the scene through SelectNo, so they do
 * nothing when that character is absent.
 */
#include "screens/menu/scroll_button.h"

#include <fmt/format.h>

#include "characters/people.h"
#include "characters/police_mgr.h"
#include "characters/student/record_access.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "core/sound/sound_mgr.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "player/tps_player.h"
#include "screens/edit_canvas.h"
#include "screens/menu/menu_sound.h"

namespace {

constexpr int kSeSelect = 0, kSeConfirm = 1, kSeSave = 2;
constexpr int kFemaleStudentCostumes = 18, kMaleStudentCostumes = 12;
constexpr float kVisitAhead = 1.5f;

// A slot outside the list reads as false, so a record with fewer entries than there are slots is
// accepted.
bool Flag(const std::vector<bool>& flags, int slot) {
  return slot >= 0 && static_cast<size_t>(slot) < flags.size() && flags[static_cast<size_t>(slot)];
}

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// The students of a slot in the scene; none when the slot's character is absent.
template <class F>
void ForStudent(engine::Game& game, int slot, F&& f) {
  for (engine::Object* o : game.FindAllWithTag("Enemy"))
    if (auto* student = o->GetComponent<GirlAI>(); student && student->m_Index == slot) f(*student);
}

}  // namespace

// The order decides when several apply: a slot marked both erased and killed reads " (ERASURE)".
// Without a loaded record only the creation flag counts, giving an empty mark for a character that
// was created and " (NONE)" otherwise.
std::string ScrollButton::Mark(int slot) {
  const KorvaneSaveData* record = SaveManager::m_data.get();
  if (record && Flag(record->bErasure, slot)) return " (ERASURE)";
  if (record && Flag(record->bKill, slot)) return " (DEAD)";
  if (slot >= 0 && slot < VariableMgr::kCharacterSlots &&
      VariableMgr::StudentCreateFlag[static_cast<size_t>(slot)])
    return "";
  return " (NONE)";
}

// The slot must be a valid index of StudentDataList; it is not checked here, nor in the two text
// functions that pass it on.
static const std::string& NameOf(int slot) {
  return VariableMgr::StudentDataList[static_cast<size_t>(slot)].Name;
}

// For a killed character in slot 3 this gives two spaces, then "3: ", the name and " (DEAD)".
// DetailText is the same without the leading spaces.
std::string ScrollButton::RowText(int slot) {
  return fmt::format("  {}: {}{}", slot, NameOf(slot), Mark(slot));
}
std::string ScrollButton::DetailText(int slot) {
  return fmt::format("{}: {}{}", slot, NameOf(slot), Mark(slot));
}

void ScrollButton::OnStart() {
  if (content && btnPref) {
    for (int n = 0; n < BUTTON_COUNT; ++n) {
      engine::Object& row =
          game().Instantiate(btnPref, btnPref.position, btnPref.rotation, &content->object());
      if (auto* text = row.GetComponentInChildren<engine::ui::Text>(true)) text->text = RowText(n);
      if (auto* button = row.GetComponentInChildren<engine::ui::Button>(true)) {
        button->control_name = fmt::format("OnClick({})", n);
        // The number is captured by value, so each row keeps its own after the loop has moved on.
        button->on_click = [this, n] { OnClick(n); };
      }
    }
  }
  // Starts at the lowered position; with MoveIndex at 0, OnFrame then slides it up.
  if (SmartPhoneTrans) SmartPhoneTrans->anchored_position = {kRestX, kDownY};
  // While the player's own call has an officer out, there is no calling again.
  if (PoliceMgr::bFlag[PoliceMgr::kPhoneSlot]) Show(PoliceButton, false);
  if (SaveData::GameMode != 1) Show(SaveButton, false);
}

// Rises to kUpY while MoveIndex is 0 and falls to kDownY otherwise, clamped at both ends so a long
// frame cannot carry it past. The canvas is destroyed on the frame after the fall has reached the
// bottom, when the phone is already out of its raised place.
void ScrollButton::OnFrame(float dt) {
  engine::ui::RectTransform* phone = SmartPhoneTrans.get();
  if (!phone) return;
  float& y = phone->anchored_position.y;
  if (MoveIndex == 0) {
    if (y < kUpY) y += dt * kRisePerSecond;
    if (y > kUpY) y = kUpY;
  } else if (y <= kDownY) {
    y = kDownY;
    DestroyCanvas();
  } else {
    y -= dt * kFallPerSecond;
    if (y < kDownY) y = kDownY;
  }
  phone->anchored_position.x = kRestX;
}

void ScrollButton::HideHome() {
  Show(PhoneButton, false);
  Show(PoliceButton, false);
  Show(CameraButton, false);
  Show(SaveButton, false);
}

// The timer and the end of the slide can both destroy the canvas, and whichever comes first does
// it.
void ScrollButton::PutAway() {
  HideHome();
  Invoke(&ScrollButton::DestroyCanvas, kPutAwaySeconds);
  MoveIndex = 1;
}

void ScrollButton::DestroyCanvas() {
  if (engine::Object* canvas = Canvas.get()) {
    // Cleared before the destruction, so a second call from the timer or the slide finds nothing
    // to destroy.
    Canvas = nullptr;
    game().Destroy(*canvas);
  }
}

void ScrollButton::OnClickPhone() {
  // The list opens from the home view alone; in another view the press is ignored without a sound.
  if (TaskIndex != View::Home) return;
  MenuSe(game(), kSeSelect);
  Show(PhoneSchollView, true);
  HideHome();
  TaskIndex = View::List;
}

void ScrollButton::OnClick(int n) {
  MenuSe(game(), kSeSelect);
  SelectNo = n;
  engine::Log("phone: row {}", n);
  Show(PhoneSchollView, false);
  Show(StudentImg, true);
  TaskIndex = View::Detail;
  if (StudentText) StudentText->text = DetailText(n);
  // Calling and changing costume need a character in the scene, so their buttons appear only for a
  // slot that was created. OnClickBack hides them again.
  if (n >= 0 && n < VariableMgr::kCharacterSlots && VariableMgr::StudentCreateFlag[static_cast<size_t>(n)]) {
    Show(CallButton, true);
    Show(CostumeButton, true);
  }
}

void ScrollButton::OnClickCall() {
  ForStudent(game(), SelectNo, [](GirlAI& student) { student.State_FollowMe(); });
  MenuSe(game(), kSeSelect);
}

// Puts the player in front of the student: one at the origin facing along z brings the player to z
// = 1.5. The student is switched to the camera pose first, and its position and direction are read
// after that.
void ScrollButton::OnClickWarp() {
  TPSPlayer* player = VariableMgr::PlayerScript.get();
  ForStudent(game(), SelectNo, [player](GirlAI& student) {
    student.State_CameraPose();
    const engine::Transform& t = student.transform();
    if (player) player->SetPosition(t.position() + t.forward() * kVisitAhead);
  });
  MenuSe(game(), kSeSelect);
}

// Steps through the costumes and wraps: a boy's 11 is followed by 0, a girl's 17 by 0. A slot out
// of range gives 0.
int ScrollButton::NextCostume(int slot) {
  if (slot < 0 || slot >= VariableMgr::kCharacterSlots) return 0;
  const bool boy = VariableMgr::StudentDataList[static_cast<size_t>(slot)].GenderNo != 0;
  return (people_record::Costume(slot, boy) + 1) % (boy ? kMaleStudentCostumes : kFemaleStudentCostumes);
}

void ScrollButton::OnClickCostume() {
  // Worked out once before the search, so the step is taken from the recorded costume and not from
  // a change made during it.
  const int next = NextCostume(SelectNo);
  ForStudent(game(), SelectNo, [next](GirlAI& student) { student.ChangeCostume(next); });
  MenuSe(game(), kSeSelect);
}

void ScrollButton::OnClickCamera() {
  if (TaskIndex != View::Home) return;
  MenuSe(game(), kSeSelect);
  HideHome();
  if (TPSPlayer* player = VariableMgr::PlayerScript.get()) player->OnShootingMode();
  // Starts the slide down without PutAway's timer, so here the canvas goes when the slide ends.
  MoveIndex = 1;
}

// The call sound is played in every view, but the officer is requested and the phone put away only
// from home.
void ScrollButton::OnClickPolice() {
  if (TPSPlayer* player = VariableMgr::PlayerScript.get(); player && VariableMgr::soundMgr)
    VariableMgr::soundMgr->Phone(player->transform().position());
  if (TaskIndex != View::Home) return;
  Invoke(&ScrollButton::OnPolice, 0.1f);
  PutAway();
}

// Runs 0.1 seconds after the press and reads the player's position then, so the officer is sent to
// where the player is by that time.
void ScrollButton::OnPolice() {
  engine::Log("OnPolice");
  PoliceMgr* police = VariableMgr::policeMgr.get();
  engine::Object* player = VariableMgr::PlayerObj.get();
  if (police && player) police->OnPolice(player->transform().position(), PoliceMgr::kPhoneSlot);
}

void ScrollButton::OnClickSave() {
  MenuSe(game(), kSeSave);
  EditCanvas::SaveWithNotice(game(), VariableMgr::noticeUI.get());
  // The phone goes away whether or not the save succeeded; the notice tells which it was.
  PutAway();
}

// Goes back one view per press, and each case undoes what opening that view had shown or hidden.
void ScrollButton::OnClickBack() {
  MenuSe(game(), kSeConfirm);
  switch (TaskIndex) {
    case View::Detail:
      Show(PhoneSchollView, true);
      Show(StudentImg, false);
      Show(CallButton, false);
      Show(CostumeButton, false);
      TaskIndex = View::List;
      break;
    case View::List:
      Show(PhoneSchollView, false);
      Show(PhoneButton, true);
      Show(CameraButton, true);
      // Shown under the same condition as in OnStart, since HideHome hid it regardless of the
      // mode.
      Show(SaveButton, SaveData::GameMode == 1);
      // While the player's own call has an officer out, there is no calling again.
      Show(PoliceButton, !PoliceMgr::bFlag[PoliceMgr::kPhoneSlot]);
      TaskIndex = View::Home;
      break;
    case View::Home:
      PutAway();
      break;
  }
}
