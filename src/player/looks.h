#pragma once
// The player's worn look numbers for the current gender, as the rules ask them.

#include "core/save/save_data.h"

namespace looks {

inline int Megane() { return SaveData::GenderNo == 1 ? SaveData::MeganeNo_Male : SaveData::MeganeNo_Female; }
inline int Hat() { return SaveData::GenderNo == 1 ? SaveData::HatNo_Male : SaveData::HatNo_Female; }
inline int BodyAccessory() {
  return SaveData::GenderNo == 1 ? SaveData::BodyNo_Male : SaveData::BodyNo_Female;
}
// Costume 13 of the girls' wardrobe is the animal suit, which scampers when crouched.
inline bool AnimalSuit() { return SaveData::GenderNo == 0 && SaveData::CostumeNo_Female == 13; }

inline constexpr int kSpeedGoggles = 1;  // glasses that double the walk and every clip
inline constexpr int kSuperJumpHat = 9;

}  // namespace looks
