/*
 * Swaps the one item a character holds: the old object is destroyed first, then a template picked
 * by number is built and parented to the holding object. The student's class also stores the
 * number it was given, while the teacher's keeps just the object.
 */
#include "characters/body/hand_items.h"

#include "engine/scene/game.h"

namespace {

// Builds the item under its holding point, in the pose its template gives.
engine::Ref<engine::Object> Hold(engine::Game& game, const std::vector<engine::Template>& list, int number,
                                 engine::Object* at) {
  // Entry 0 is refused along with numbers past the end, so a list of three entries can give items
  // 1 and 2.
  if (number <= 0 || number >= static_cast<int>(list.size()) || !list[number] || !at) return nullptr;
  const engine::Template& item = list[number];
  engine::Object& held = game.Instantiate(item, at->transform().position(), at->transform().rotation());
  held.transform().SetParent(&at->transform(), false);
  held.transform().SetLocalPosition(item.position);
  held.transform().SetLocalRotation(item.rotation);
  held.transform().SetLocalScale(engine::Vec3{1});
  return &held;
}

void Drop(engine::Game& game, engine::Ref<engine::Object>& item) {
  if (item) game.Destroy(*item);
  item.reset();
}

}  // namespace

void StudentWeapon::CreateItem(int WeaponNo) {
  Drop(game(), WeaponObj);
  if (WeaponNo == 0) {
    m_WeaponNo = 0;
    return;
  }
  WeaponObj = Hold(game(), WeponList, WeaponNo, LeftShoulderTrans.get());
  m_WeaponNo = WeaponNo;
}

void StudentWeapon::DeleteItem() {
  Drop(game(), WeaponObj);
  m_WeaponNo = 0;
}

// Leaves m_WeaponNo as it was, so GetNo still reports the last number, unlike after DeleteItem.
void StudentWeapon::Delete() { Drop(game(), WeaponObj); }

engine::Transform* StudentWeapon::GetTransformObj() const {
  return WeaponObj ? &WeaponObj->transform() : nullptr;
}

void SenseiWeapon::Create(int WeaponNo) {
  Drop(game(), WeaponObj);
  if (WeaponNo != 0) WeaponObj = Hold(game(), WeponList, WeaponNo, RightHandTrans.get());
}

void SenseiWeapon::Delete() { Drop(game(), WeaponObj); }
