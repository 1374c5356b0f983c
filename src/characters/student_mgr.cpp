/*
 * Brings the characters into the scene one slot at a time, so that their creation is spread over
 * many frames. OnFrame sets the pace and passes each slot to HandleSlot, which skips those already
 * created, picks the template by GenderNo and then chooses the place. The save record decides who
 * is dead or at home, and the game mode decides whether saved or free-play settings apply.
 */
#include "characters/student_mgr.h"

#include "characters/people.h"
#include "characters/police_mgr.h"
#include "characters/student/record_access.h"
#include "core/registry/variable_mgr.h"
#include "core/save/save_data.h"
#include "engine/scene/game.h"
#include "engine/weather/weather_system.h"

namespace {

constexpr int kGirl = 0, kBoy = 1, kTeacher = 2;
constexpr int kKilledItem = 0;

}  // namespace

void StudentMgr::OnFrame(float dt) {
  if (PoliceMgr::IsDiscovery()) return;
  if (index < kSlots) {
    // At 60 frames a second a slot not at home adds 0.4 a frame and is handled on the third, at
    // 1.2; a slot at home takes just over a second.
    framecount += people_record::Home(index) ? dt : kSlotsPerSecond * dt;
    if (framecount > 1) {
      HandleSlot(index);
      framecount = 0;
      // Advances even when HandleSlot made nobody, so a skipped slot is not tried again until
      // InitFlag restarts the pass.
      ++index;
    }
  }
  // After the slot step, so all through hour 7 the pass waits at slot 0.
  if (VariableMgr::weatherScript && VariableMgr::weatherScript->hour() == kRestartHour) InitFlag();
}

engine::Object* StudentMgr::Spawn(const engine::Template& t) {
  if (!t) return nullptr;
  return &game().Instantiate(t);
}

void StudentMgr::HandleSlot(int slot) {
  if (VariableMgr::StudentCreateFlag.at(slot)) return;
  const StudentData& record = VariableMgr::StudentDataList.at(slot);
  const bool story = SaveData::GameMode == 1;
  const bool killed = people_record::Killed(slot);
  // The dead are left out of free play. In story mode a dead character still appears, as a body,
  // unless it has been erased.
  if (killed && (!story || people_record::Erased(slot))) return;

  if (record.GenderNo == kGirl || record.GenderNo == kBoy) {
    const bool boy = record.GenderNo == kBoy;
    engine::Object* made = Spawn(boy ? BoyPrefub : GirlPrefub);
    if (!made) return;
    auto* student = made->GetComponent<GirlAI>();
    if (!student) return;
    // Returns before the home test below, so a dead student lies at its saved pose even if its
    // home flag is set.
    if (killed) {
      student->Create(slot, kKilledItem, people_record::Costume(slot, boy));
      student->WarpSavePos();
      return;
    }
    if (story) {
      student->Create(slot, people_record::Weapon(slot), people_record::Costume(slot, boy));
    } else {
      student->Create(slot, kFreeItem,
                      boy ? SaveData::StudentCostumeNo_Male : SaveData::StudentCostumeNo_Female);
    }
    // The home flag outweighs the game mode: the saved or start pose is used only for a student
    // not at home.
    if (people_record::Home(slot))
      student->WarpHomePos();
    else if (story)
      student->WarpSavePos();
    else
      student->WarpStartPos();
  } else if (record.GenderNo == kTeacher) {
    engine::Object* made = Spawn(SenseiPrefub);
    auto* teacher = made ? made->GetComponent<SenseiAI>() : nullptr;
    if (!teacher) return;
    teacher->Create(slot);
    if (!killed && people_record::Home(slot))
      teacher->WarpHomePos();
    else if (story || killed)
      teacher->WarpSavePos();
    else
      teacher->WarpStartPos();
  }
}
