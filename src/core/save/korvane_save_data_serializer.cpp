/*
 * Turns a record into the slot file's field sequence and back, and hashes the type name for the
 * block header. VisitFields holds the single list of fields, and a writer or reader visitor is
 * applied to each in turn. Arrays are stored as a count followed by their entries, and both
 * directions insist on 128 of them. Write checks every array before the first byte goes out, while
 * Read runs through the whole list and leaves failure to be seen in the reader's state.
 */
#include "core/save/korvane_save_data_serializer.h"

namespace {

// Writing and reading walk the same list, so the two orders cannot drift apart.
struct FieldWriter {
  SaveWriter& out;
  void operator()(const int& v) { out.Int(v); }
  void operator()(const bool& v) { out.Bool(v); }
  void operator()(const std::string& v) { out.String(v); }
  void operator()(const engine::Vec3& v) { out.Vec3(v); }
  void operator()(const engine::Quat& v) { out.Quat(v); }
  template <class T>
  void operator()(const std::vector<T>& array) {
    out.Int(static_cast<int32_t>(array.size()));
    for (const T& element : array) (*this)(element);
  }
};

struct FieldReader {
  SaveReader& in;
  void operator()(int& v) { v = in.Int(); }
  void operator()(std::string& v) { v = in.String(); }
  void operator()(bool& v) { v = in.Bool(); }
  void operator()(engine::Vec3& v) { v = in.Vec3(); }
  void operator()(engine::Quat& v) { v = in.Quat(); }
  template <class T>
  void operator()(std::vector<T>& array) {
    // Every index up to 127 is used by the rules, so any other count is damage.
    if (in.Int() != kCharacterSlots) in.Fail();
    // Returning before any entry is read leaves the record's own array in place, still at its full
    // size.
    if (in.failed()) return;
    // Entries are collected in a local array of fixed size, so the record's array is replaced in
    // one move and never holds another count.
    std::vector<T> read(kCharacterSlots);
    for (int i = 0; i < kCharacterSlots; ++i) {
      T element{};
      (*this)(element);
      read[i] = element;
    }
    array = std::move(read);
  }
};

// This order is the file layout: moving, adding or removing a field makes existing slot files
// unreadable. The comma operator evaluates left to right, so the calls run as written. Record is
// const when writing and mutable when reading.
template <class Record, class Visit>
void VisitFields(Record& r, Visit&& f) {
  f(r.FileVersion), f(r.MaleName), f(r.FemaleName), f(r.SaveDataTime), f(r.bFemale), f(r.bSaveData);
  f(r.FileNo), f(r.ChapterNo), f(r.DayCount), f(r.DayHour), f(r.DayMinute), f(r.DayWeather);
  f(r.PlayTime), f(r.Score), f(r.Money), f(r.KillCount), f(r.GameOverCount), f(r.ClubNo), f(r.LoverNo);
  f(r.WeaponNo), f(r.Position), f(r.Rotation), f(r.OtherStudentsUniform_Female),
      f(r.OtherStudentsUniform_Male);
  f(r.Study_Literature), f(r.Study_Arts), f(r.Study_Physical), f(r.Study_Science), f(r.Study_Trivia);
  f(r.Male_CostumeNo), f(r.Male_HairNo), f(r.Male_HairColor), f(r.Male_FaceNo);
  f(r.Male_AccHeadNo), f(r.Male_AccBodyNo), f(r.Male_AccFaceNo);
  f(r.Female_CostumeNo), f(r.Female_HairNo), f(r.Female_HairColor), f(r.Female_FaceNo);
  f(r.Female_AccHeadNo), f(r.Female_AccBodyNo), f(r.Female_AccFaceNo);
  f(r.StudentWeapon), f(r.StudentCostumeFemale), f(r.StudentCostumeMale), f(r.StudentState);
  f(r.bStudentHomeFlag), f(r.StudentPos), f(r.StudentRot), f(r.Inventory), f(r.bAssessment);
  f(r.bKill), f(r.bErasure), f(r.bMission), f(r.bOrder);
}

// std::vector<bool> hands out proxies, so its entries are copied through a plain bool.
struct BoolArrayWriter : FieldWriter {
  using FieldWriter::operator();
  // Declaring this overload would hide the inherited ones, hence the using line. For a
  // vector<bool> this plain function wins over the base's template.
  void operator()(const std::vector<bool>& array) {
    out.Int(static_cast<int32_t>(array.size()));
    for (const bool element : array) out.Bool(element);
  }
};

struct BoolArrayReader : FieldReader {
  using FieldReader::operator();
  void operator()(std::vector<bool>& array) {
    if (in.Int() != kCharacterSlots) in.Fail();
    if (in.failed()) return;
    // Same steps as the general array reader, with the entries assigned straight through the
    // proxies.
    std::vector<bool> read(kCharacterSlots);
    for (int i = 0; i < kCharacterSlots; ++i) read[i] = in.Bool();
    array = std::move(read);
  }
};

// Accepts every field that is not an array; for a vector the more specialised overload below is
// chosen.
template <class T>
bool HasEverySlot(const T&) {
  return true;
}
template <class T>
bool HasEverySlot(const std::vector<T>& array) {
  return array.size() == kCharacterSlots;
}

}  // namespace

// Starts from the length, mixes in two code units per round, then the odd one left over.
// "KorvaneSaveData" has 15 units: seven rounds and a last 'a'. Shifts and sums rely on uint32_t
// wrapping at 32 bits, so a wider type would change the result.
uint32_t TypeHash(std::u16string_view name) {
  if (name.empty()) return 0;
  const size_t n = name.size();
  uint32_t h = static_cast<uint32_t>(n);
  for (size_t k = 0; k < n / 2; ++k) {
    h += name[2 * k];
    h = (h << 16) ^ (static_cast<uint32_t>(name[2 * k + 1]) << 11) ^ h;
    h += h >> 11;
  }
  if (n % 2 == 1) {
    h += name[n - 1];
    h ^= h << 11;
    h += h >> 17;
  }
  // These last steps spread the final units over all the bits; their order and shift counts are
  // part of the result.
  h ^= h << 3;
  h += h >> 5;
  h ^= h << 4;
  h += h >> 17;
  h ^= h << 25;
  h += h >> 6;
  return h;
}

bool KorvaneSaveDataSerializer::Write(const KorvaneSaveData& data, SaveWriter& writer) const {
  bool complete = true;
  // A first pass that only checks sizes, so a short array is found before anything reaches the
  // writer.
  VisitFields(data, [&](const auto& field) { complete = complete && HasEverySlot(field); });
  if (!complete) return false;
  // The inner braces initialise the base class, which holds the reference to the writer.
  BoolArrayWriter out{{writer}};
  VisitFields(data, out);
  return true;
}

std::unique_ptr<KorvaneSaveData> KorvaneSaveDataSerializer::Read(SaveReader& reader) const {
  // The caller gets a record even when reading failed, so the pointer says nothing about success.
  auto data = std::make_unique<KorvaneSaveData>();
  Read(reader, *data);
  return data;
}

void KorvaneSaveDataSerializer::Read(SaveReader& reader, KorvaneSaveData& data) const {
  BoolArrayReader in{{reader}};
  VisitFields(data, in);
}
