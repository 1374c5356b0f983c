/*
 * Builds an empty story record and supplies the checked values that the rules read from a possibly
 * damaged one. The constructor only sizes the arrays and zeroes them; the Sanitized functions
 * leave the record unchanged and replace an unusable value on the way out. Integer fields mostly
 * go through SanitizedIndex, poses through a finiteness test, and a bad per-character pose falls
 * back to the start-spot table. Callers therefore never need to repair the record before reading
 * it through these functions.
 */
#include "core/save/korvane_save_data.h"

#include <cmath>

#include "core/define.h"

namespace {

// The groups are not contiguous: rows 0 to 4 hold one spot of each, and rows 5 to 14 add the two
// neighbours of each in turn. Rows 0, 5 and 6, for example, stand side by side. Reordering rows
// moves characters, since the row follows from the slot.
constexpr int kStartSpotRows = 15;
// The height is exactly this value: the spots were measured on the floor.
constexpr float kGroundY = 0.6800004f;

struct StartSpot {
  engine::Vec3 position;
  float heading_degrees;
};

// Five groups of three spots; a heading is degrees about the vertical.
constexpr StartSpot kStartSpots[kStartSpotRows] = {
    {{40.6f, kGroundY, -183.38f}, 0},    {{-145.56f, kGroundY, -182.79f}, 0},
    {{-16.66f, 6.21f, 108.76f}, 180},    {{51.6f, 6.28f, 89.3f}, -90},
    {{-134.75f, kGroundY, 89.62f}, 90},  {{42.85f, kGroundY, -183.38f}, 0},
    {{38.24f, kGroundY, -183.38f}, 0},   {{-143.47f, kGroundY, -182.79f}, 0},
    {{-147.76f, kGroundY, -182.79f}, 0}, {{-14.4f, 6.21f, 108.76f}, 180},
    {{-18.47f, 6.21f, 108.76f}, 180},    {{51.6f, 6.28f, 91.32f}, -90},
    {{51.6f, 6.28f, 87.59f}, -90},       {{-134.75f, kGroundY, 87.49f}, 90},
    {{-134.75f, kGroundY, 91.82f}, 90},
};

// The second modulo keeps a negative slot inside the table, as % in C++ keeps the sign: -1 gives
// (-1 + 15) % 15 = 14. Slot 127 gives row 7.
const StartSpot& SpotOf(int slot) {
  const int row = ((slot % kStartSpotRows) + kStartSpotRows) % kStartSpotRows;
  return kStartSpots[row];
}

bool InSlotRange(int slot) { return slot >= 0 && slot < kCharacterSlots; }

// A rotation is usable when it is finite and long enough to normalise.
bool Usable(engine::Quat q) {
  // Normalising divides by the length, so the zero quaternion of a new record has to be turned
  // away here.
  constexpr float kMinLength = 1e-3f;
  return engine::IsFinite(q) && glm::length(q) > kMinLength;
}

SanitizedLooks Looks(int costume, int costume_count, int hair, int hair_count, int hair_color,
                     int hair_colors, int face, int faces, int acc_head, int acc_body, int acc_face) {
  // Hat, body and face accessories share one numbering, so each of the three fields is tested
  // against the whole of it, 0..23. The replacement 0 means "none" in that numbering.
  constexpr int kAccessories = Define::ACC_BODY_END + 1;
  // The order must match the members of SanitizedLooks. All seven are ints, so a swapped pair
  // would compile unnoticed.
  return {SanitizedIndex(costume, costume_count, 0),  SanitizedIndex(hair, hair_count, 0),
          SanitizedIndex(hair_color, hair_colors, 0), SanitizedIndex(face, faces, 0),
          SanitizedIndex(acc_head, kAccessories, 0),  SanitizedIndex(acc_body, kAccessories, 0),
          SanitizedIndex(acc_face, kAccessories, 0)};
}

// The save-slot screen offers uniforms 1..4.
int SanitizedUniform(int value) {
  // Numbering starts at 1, so SanitizedIndex does not fit: the 0 of a new record becomes 1, and so
  // does 5.
  return value >= 1 && value <= new_game::kOtherStudentsUniformCount ? value
                                                                     : new_game::kOtherStudentsUniform;
}
}  // namespace

// Every array gets its full 128 entries here, which the serializer demands before it writes. The
// rotations start as zero quaternions, which read back as the start spot's heading.
KorvaneSaveData::KorvaneSaveData()
    : StudentWeapon(kCharacterSlots),
      StudentCostumeFemale(kCharacterSlots),
      StudentCostumeMale(kCharacterSlots),
      StudentState(kCharacterSlots),
      bStudentHomeFlag(kCharacterSlots),
      StudentPos(kCharacterSlots, engine::Vec3{0}),
      StudentRot(kCharacterSlots, engine::Quat{0, 0, 0, 0}),
      Inventory(kCharacterSlots),
      bAssessment(kCharacterSlots),
      bKill(kCharacterSlots),
      bErasure(kCharacterSlots),
      bMission(kCharacterSlots),
      bOrder(kCharacterSlots) {}

engine::Vec3 StartSpotPosition(int slot) { return SpotOf(slot).position; }

engine::Quat StartSpotRotation(int slot) {
  // A quaternion holds the half angle, in the order w, x, y, z. A heading of 180 degrees gives a
  // half of 90 and so about {0, 0, 1, 0}, the same half turn as new_game::kRotation.
  const float half = SpotOf(slot).heading_degrees * engine::kDeg2Rad / 2;
  return engine::Quat{std::cos(half), 0, std::sin(half), 0};
}

// With a count of 0 no value passes and the fallback is returned. The fallback itself is not
// checked against the count.
int SanitizedIndex(int value, int count, int fallback) {
  return value >= 0 && value < count ? value : fallback;
}

int SanitizedDayHour(const KorvaneSaveData& data) {
  constexpr int kHours = 24;
  return SanitizedIndex(data.DayHour, kHours, new_game::kDayHour);
}

int SanitizedDayMinute(const KorvaneSaveData& data) {
  constexpr int kMinutes = 60;
  return SanitizedIndex(data.DayMinute, kMinutes, new_game::kDayMinute);
}

int SanitizedLoverNo(const KorvaneSaveData& data) {
  // One more than the slot count, because 128 is a valid stored value meaning nobody; 129 and
  // negative numbers become 128.
  return SanitizedIndex(data.LoverNo, kCharacterSlots + 1, new_game::kLoverNo);
}

int SanitizedWeaponNo(const KorvaneSaveData& data, int weapon_count) {
  return SanitizedIndex(data.WeaponNo, weapon_count, 0);
}

int SanitizedOtherStudentsUniform_Female(const KorvaneSaveData& data) {
  return SanitizedUniform(data.OtherStudentsUniform_Female);
}
int SanitizedOtherStudentsUniform_Male(const KorvaneSaveData& data) {
  return SanitizedUniform(data.OtherStudentsUniform_Male);
}

engine::Vec3 SanitizedPosition(const KorvaneSaveData& data) {
  // Only finiteness is tested, so a finite position is returned as stored wherever it lies.
  return engine::IsFinite(data.Position) ? data.Position : new_game::kPosition;
}

engine::Quat SanitizedRotation(const KorvaneSaveData& data) {
  return Usable(data.Rotation) ? glm::normalize(data.Rotation) : new_game::kRotation;
}

engine::Vec3 SanitizedStudentPos(const KorvaneSaveData& data, int slot) {
  // The range test comes first, so the cast never sees a negative slot. The size test covers a
  // record whose array was shortened after construction.
  if (!InSlotRange(slot) || static_cast<size_t>(slot) >= data.StudentPos.size())
    return StartSpotPosition(slot);
  const engine::Vec3 p = data.StudentPos[slot];
  return engine::IsFinite(p) ? p : StartSpotPosition(slot);
}

engine::Quat SanitizedStudentRot(const KorvaneSaveData& data, int slot) {
  if (!InSlotRange(slot) || static_cast<size_t>(slot) >= data.StudentRot.size())
    return StartSpotRotation(slot);
  const engine::Quat q = data.StudentRot[slot];
  return Usable(q) ? glm::normalize(q) : StartSpotRotation(slot);
}

// Differs from the female version only in fields and limits: costumes 0..8 and hair 0..6 here,
// 0..18 and 0..31 there.
SanitizedLooks SanitizedMaleLooks(const KorvaneSaveData& d, int hair_colors, int faces) {
  return Looks(d.Male_CostumeNo, Define::COSTUME_MALE_NUM, d.Male_HairNo, Define::HAIR_MALE_NUM,
               d.Male_HairColor, hair_colors, d.Male_FaceNo, faces, d.Male_AccHeadNo, d.Male_AccBodyNo,
               d.Male_AccFaceNo);
}

SanitizedLooks SanitizedFemaleLooks(const KorvaneSaveData& d, int hair_colors, int faces) {
  return Looks(d.Female_CostumeNo, Define::COSTUME_FEMALE_NUM, d.Female_HairNo, Define::HAIR_FEMALE_NUM,
               d.Female_HairColor, hair_colors, d.Female_FaceNo, faces, d.Female_AccHeadNo,
               d.Female_AccBodyNo, d.Female_AccFaceNo);
}
