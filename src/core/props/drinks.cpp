/*
 * Spawns drinks and picks the model they show. The vending machine steps a kind and a spawn point
 * separately, creates the drink and has the DrinkModel inside it show that kind; CreateDrink does
 * the same for a fixed kind.
 */
#include "core/props/drinks.h"

#include "core/registry/variable_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

engine::Object* DrinkModel::Create(int No) {
  // Refusing a bad number before the old model is destroyed leaves the current model and m_No
  // untouched.
  if (No < 0 || No >= static_cast<int>(ModelList.size()) || !ModelList[static_cast<size_t>(No)])
    return nullptr;
  if (model) game().Destroy(*model);
  model = &game().Instantiate(ModelList[static_cast<size_t>(No)], transform().position(),
                              transform().rotation(), &object());
  m_No = No;
  return model.get();
}

engine::Object* VendingMachine::AddJuice() {
  if (trans.empty() || !Obj) return nullptr;
  // Both counters step before use. With three spawn points, kinds run 1, 2, 3, 0 while points run
  // 1, 2, 0, 1.
  index = (index + 1) % DrinkModel::kKinds;
  posindex = (posindex + 1) % static_cast<int>(trans.size());
  const engine::Object* point = trans[static_cast<size_t>(posindex)].get();
  // An empty spawn reference falls back to the machine's own pose.
  const engine::Transform& at = point ? point->transform() : transform();
  engine::Object& drink = game().Instantiate(Obj, at.position(), at.rotation());
  if (auto* holder = drink.GetComponentInChildren<DrinkModel>()) holder->Create(index);
  if (auto* body = drink.GetComponent<engine::RigidBody>())
    body->SetVelocity(transform().forward() * kDropSpeed);
  if (SoundMgr* sounds = VariableMgr::soundMgr.get()) sounds->hit(drink.transform().position());
  engine::Log("AddJuice {}", index);
  return &drink;
}

void CreateDrink::Create() {
  if (auto* holder = object().GetComponentInChildren<DrinkModel>()) holder->Create(No);
}
