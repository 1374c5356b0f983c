/*
 * Loads the global progress at start-up and then moves on to the title scene. OnStart clears the
 * arrays, after which OnLoad fills them from the preferences or InitSaveData stores a cleared set.
 * OnSave writes the arrays under the same keys that OnLoad reads, so the shared key table keeps
 * the two in step.
 */
#include "core/save/save_data.h"

#include <algorithm>
#include <optional>

#include "core/save/preference_text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/game.h"

namespace {

using engine::Preferences;

constexpr std::string_view kFlagKey = "Mirrowyn_SaveData";
constexpr std::string_view kTitleScene = "title";

// Points at the static array itself, so loading, saving and clearing through the table act on
// SaveData directly.
struct FlagKey {
  std::string_view key;
  SaveData::Flags* flags;
};

// The stored progress, in the order it is written.
const FlagKey kFlagKeys[] = {
    {"FemaleHair", &SaveData::bUnlockFemaleHair},       {"FemaleMegane", &SaveData::bUnlockFemaleMegane},
    {"FemaleUniform", &SaveData::bUnlockFemaleUniform}, {"MaleHair", &SaveData::bUnlockMaleHair},
    {"MaleMegane", &SaveData::bUnlockMaleMegane},       {"MaleUniform", &SaveData::bUnlockMaleUniform},
    {"bClearMission", &SaveData::bClearMission},
};
constexpr std::string_view kClearTimeKey = "fMissionClearTime";

void ClearProgress() {
  for (const auto& [key, flags] : kFlagKeys) flags->fill(false);
  SaveData::fMissionClearTime.fill(0);
}

// An absent key is no array; a present one gives as many elements as it has "#".
template <class T>
std::optional<std::vector<T>> ReadArray(std::string_view key) {
  // Tested apart from the text, since a present but empty value is a valid array of no elements.
  if (!Preferences::HasKey(key)) return std::nullopt;
  const std::string text = Preferences::GetString(key);
  if constexpr (std::is_same_v<T, bool>) {
    return preference_text::ParseBoolArray(text);
  } else {
    return preference_text::ParseNumberArray(text);
  }
}

// Copies the first 64 elements; places that a short array does not reach keep
// the cleared value the start-up step gave them.
template <class T, class Field>
void CopyInto(const std::vector<T>& from, Field& to) {
  // The smaller size bounds the copy: 70 stored elements fill 64 places, and 10 fill only the
  // first ten.
  const size_t n = std::min(from.size(), to.size());
  for (size_t i = 0; i < n; ++i) to[i] = from[i];
}

}  // namespace

bool SaveData::CheckSaveData() const { return preference_text::ParseBool(Preferences::GetString(kFlagKey)); }

void SaveData::OnLoad() {
  for (const auto& [key, flags] : kFlagKeys) {
    const auto stored = ReadArray<bool>(key);
    // One missing key resets everything, including arrays already copied in this loop, and stores
    // the cleared set over the old one.
    if (!stored) {
      InitSaveData();
      return;
    }
    CopyInto(*stored, *flags);
  }
  const auto times = ReadArray<float>(kClearTimeKey);
  if (!times) {
    InitSaveData();
    return;
  }
  CopyInto(*times, fMissionClearTime);
}

void SaveData::InitSaveData() {
  ClearProgress();
  OnSave();
}

void SaveData::OnSave() {
  // Set before writing, so the next start finds the flag and takes the OnLoad path.
  bSaveData = true;
  Preferences::SetString(kFlagKey, preference_text::FormatBool(bSaveData));
  for (const auto& [key, flags] : kFlagKeys)
    Preferences::SetString(key, preference_text::FormatBoolArray(*flags));
  Preferences::SetString(kClearTimeKey, preference_text::FormatNumberArray(fMissionClearTime));
}

void SaveData::OnStart() {
  // Has to precede loading, because CopyInto leaves the places beyond a short array untouched.
  ClearProgress();
  if (CheckSaveData()) {
    OnLoad();
  } else {
    InitSaveData();
  }
  // Requested last, once the progress is in place for the title scene to read.
  game().LoadScene(std::string(kTitleScene));
}
