/*
 * Keeps at most one held model on the body and hangs it from the anchor its weapon number calls
 * for. The shared stock must be set before a holder is created, because the holder copies it then
 * and does not look again. Showing another weapon replaces the current model.
 */
#include "player/weapons/player_weapon.h"

#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "player/weapons/weapon_data.h"

namespace {

std::vector<engine::Template>& Stock() {
  static std::vector<engine::Template> held;
  return held;
}

}  // namespace

void PlayerWeapon::SetStock(std::vector<engine::Template> held) { Stock() = std::move(held); }

void PlayerWeapon::OnCreate() {
  // A list already filled in on the holder wins over the stock; the same goes for the references
  // below.
  if (WeponList.empty()) WeponList = Stock();
  engine::Object& body = object();
  if (!RightHandObj) RightHandObj = body.FindDeep("RightHand", true);
  if (!HeadObj) HeadObj = body.FindDeep("Head", true);
  if (!RootObj) RootObj = &body;
  if (!LShoulderObj) LShoulderObj = body.FindDeep("ShoulderL", true);
  if (ModelRender.empty())
    for (auto* renderer : body.GetComponentsInChildren<engine::render::MeshRenderer>(true))
      ModelRender.emplace_back(renderer);
}

engine::Object* PlayerWeapon::Anchor(int no) const {
  switch (weapons::AnchorOf(no)) {
    case weapons::Anchor::Head:
      return HeadObj.get();
    case weapons::Anchor::Root:
      return RootObj.get();
    case weapons::Anchor::LeftShoulder:
      return LShoulderObj.get();
    case weapons::Anchor::RightHand:
      break;
  }
  return RightHandObj.get();
}

void PlayerWeapon::Create(int no) {
  if (no == weapons::kEmpty) {
    Delete();
    return;
  }
  engine::Object* anchor = Anchor(no);
  // Checked before Delete, so a refused number leaves the present model in hand. With 17 entries,
  // 16 is the last number accepted.
  if (!anchor || no < 0 || no >= static_cast<int>(WeponList.size()) || !WeponList[no]) return;
  Delete();
  const engine::Template& held = WeponList[no];
  const engine::Transform& at = anchor->transform();
  engine::Object& model = game().Instantiate(held, at.position(), at.rotation(), anchor);
  // The template's pose is relative to the anchor, so it replaces the local pose left by placing
  // the model at the anchor.
  model.transform().SetLocalPosition(held.position);
  model.transform().SetLocalRotation(held.rotation);
  WeaponObj = &model;
}

void PlayerWeapon::Delete() {
  if (WeaponObj) game().Destroy(*WeaponObj);
  // Clearing the reference makes a second Delete harmless.
  WeaponObj = nullptr;
}
