/*
 * Gives students, teachers and the spawner access to one character's entries in the current save
 * record, addressed by slot. Each call fetches the record afresh through Data(), and Read and
 * Write check the slot against the list's length. A read that finds no entry returns a fixed
 * default, and a write without one is dropped. Changes go into the record in memory; nothing is
 * written to disk here.
 */
#include "characters/student/record_access.h"

#include <vector>

#include "core/save/korvane_save_data.h"
#include "core/save/save_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace people_record {

namespace {

template <class T>
T Read(const std::vector<T>& list, int slot, T otherwise) {
  // In a list of 107 entries, slots 0 to 106 are read, while -1 and 107 give the fallback.
  return slot >= 0 && slot < static_cast<int>(list.size()) ? list[slot] : otherwise;
}

template <class T>
void Write(std::vector<T>& list, int slot, T value) {
  // The list is never grown, so a value for a slot past its end is lost.
  if (slot >= 0 && slot < static_cast<int>(list.size())) list[slot] = value;
}

KorvaneSaveData* Data() { return SaveManager::m_data.get(); }

}  // namespace

int Costume(int slot, bool male) {
  if (!Data()) return -1;
  // A missing entry gives -1, just as a missing record does.
  return Read(male ? Data()->StudentCostumeMale : Data()->StudentCostumeFemale, slot, -1);
}

void StoreCostume(int slot, bool male, int costume) {
  if (Data()) Write(male ? Data()->StudentCostumeMale : Data()->StudentCostumeFemale, slot, costume);
}

bool Home(int slot) { return Data() && Read<bool>(Data()->bStudentHomeFlag, slot, false); }
void SetHome(int slot, bool home) {
  if (Data()) Write<bool>(Data()->bStudentHomeFlag, slot, home);
}
bool Killed(int slot) { return Data() && Read<bool>(Data()->bKill, slot, false); }
bool Erased(int slot) { return Data() && Read<bool>(Data()->bErasure, slot, false); }
int Weapon(int slot) { return Data() ? Read(Data()->StudentWeapon, slot, 0) : 0; }

std::pair<engine::Vec3, engine::Quat> SavedPose(int slot, const engine::Object* home) {
  const KorvaneSaveData* data = Data();
  // The length of StudentPos alone decides whether a saved pose is used.
  if (data && slot >= 0 && slot < static_cast<int>(data->StudentPos.size()))
    return {SanitizedStudentPos(*data, slot), SanitizedStudentRot(*data, slot)};
  if (home) return {home->transform().position(), home->transform().rotation()};
  return {engine::Vec3{0}, engine::kIdentity};
}

}  // namespace people_record
