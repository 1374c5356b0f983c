/*
 * Checks number and template before instantiating, so an empty entry gives null just as a bad
 * number does.
 */
#include "core/props/object_mgr.h"

#include "engine/scene/game.h"

engine::Object* ObjectMgr::Add(int no, engine::Vec3 position, engine::Quat rotation) {
  if (no < 0 || no >= GetNum() || !ObjectList[static_cast<size_t>(no)]) return nullptr;
  return &game().Instantiate(ObjectList[static_cast<size_t>(no)], position, rotation);
}
