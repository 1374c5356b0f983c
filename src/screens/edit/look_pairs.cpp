/*
 * Copies the player's look numbers between SaveData's static fields and either a story record or a
 * plain array. The four functions walk the same table, so a new look joins both kinds of copy
 * through one row. Row order is also the index order of LookNumbers.
 */
#include "screens/edit/look_pairs.h"

#include "core/save/korvane_save_data.h"
#include "core/save/save_data.h"

#include <iterator>

namespace {

template <typename Record>
struct Pair {
  // SaveData's numbers are static, so a plain pointer reaches them; the record's field needs a
  // record to be applied to.
  int* looks;
  int Record::*field;
};

// One table, read both ways, so the two directions cannot drift apart.
constexpr Pair<KorvaneSaveData> kPairs[] = {
    {&SaveData::CostumeNo_Female, &KorvaneSaveData::Female_CostumeNo},
    {&SaveData::HairNo_Female, &KorvaneSaveData::Female_HairNo},
    {&SaveData::HairColorNo_Female, &KorvaneSaveData::Female_HairColor},
    {&SaveData::FaceNo_Female, &KorvaneSaveData::Female_FaceNo},
    {&SaveData::HatNo_Female, &KorvaneSaveData::Female_AccHeadNo},
    {&SaveData::BodyNo_Female, &KorvaneSaveData::Female_AccBodyNo},
    {&SaveData::MeganeNo_Female, &KorvaneSaveData::Female_AccFaceNo},
    {&SaveData::CostumeNo_Male, &KorvaneSaveData::Male_CostumeNo},
    {&SaveData::HairNo_Male, &KorvaneSaveData::Male_HairNo},
    {&SaveData::HairColorNo_Male, &KorvaneSaveData::Male_HairColor},
    {&SaveData::FaceNo_Male, &KorvaneSaveData::Male_FaceNo},
    {&SaveData::HatNo_Male, &KorvaneSaveData::Male_AccHeadNo},
    {&SaveData::BodyNo_Male, &KorvaneSaveData::Male_AccBodyNo},
    {&SaveData::MeganeNo_Male, &KorvaneSaveData::Male_AccFaceNo},
};

// CurrentLooks and RestoreLooks index the table by the array's size, so the two lengths must
// match.
static_assert(std::size(kPairs) == std::tuple_size_v<LookNumbers>);

}  // namespace

void LooksToRecord(KorvaneSaveData& record) {
  for (const auto& p : kPairs) record.*p.field = *p.looks;
}

void LooksFromRecord(const KorvaneSaveData& record) {
  for (const auto& p : kPairs) *p.looks = record.*p.field;
}

LookNumbers CurrentLooks() {
  LookNumbers looks{};
  // Slot i belongs to row i: slot 0 is the female costume, slot 7 the male one.
  for (size_t i = 0; i < looks.size(); ++i) looks[i] = *kPairs[i].looks;
  return looks;
}

void RestoreLooks(const LookNumbers& looks) {
  for (size_t i = 0; i < looks.size(); ++i) *kPairs[i].looks = looks[i];
}
