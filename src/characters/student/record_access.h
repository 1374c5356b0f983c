#pragma once
// The current record's per-character entries that students and teachers read
// and write. Every gameplay scene has a record, free play too; these answer
// plainly when it is missing or shorter than the slot.

#include <utility>

#include "engine/scene/math.h"

namespace engine {
class Object;
}

namespace people_record {

int Costume(int slot, bool male);
void StoreCostume(int slot, bool male, int costume);
bool Home(int slot);
void SetHome(int slot, bool home);
bool Killed(int slot);
bool Erased(int slot);
int Weapon(int slot);
// The saved pose, or the home's when the record has none for the slot.
std::pair<engine::Vec3, engine::Quat> SavedPose(int slot, const engine::Object* home);

}  // namespace people_record
