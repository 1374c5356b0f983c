/*
 * Plays program starts against a temporary data folder and checks which unlocks and clear times
 * come back from Preferences, then checks the text forms by themselves. The progress arrays are
 * static and would outlast a restart in memory. The tests therefore overwrite them between two
 * starts, so that a value seen afterwards must have come from the stored text.
 */
#include "core/save/save_data.h"

#include "core/save/preference_text.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace {

using engine::Preferences;
using Progress = TempDataFolder;

const char* const kFlagKeys[] = {"FemaleHair", "FemaleMegane", "FemaleUniform", "MaleHair",
                                 "MaleMegane", "MaleUniform",  "bClearMission"};

// The separator follows each value, the last one too: three times "0#" is "0#0#0#".
std::string Repeat(std::string_view unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

// Plays one program start: the logo scene's start-up step, then the title.
std::string StartTheGame() {
  // Pending edits go to the file first, then the memory copy is read anew. In the other order a
  // test's SetString would be lost before the start could see it.
  Preferences::FlushIfDirty();
  Preferences::Reload();
  engine::Game game;
  game.RegisterScene("logo", [](engine::Game& g) { g.Create("SaveData").AddComponent<SaveData>(); });
  game.RegisterScene("title", [](engine::Game& g) { g.Create("Title"); });
  game.LoadSceneNow("logo");
  // One frame is enough for the SaveData component to do its start-up and switch to the title.
  game.Frame(0.02f);
  Preferences::FlushIfDirty();
  return game.active_scene();
}

TEST_F(Progress, TheFirstStartStoresClearedProgressAndOpensTheTitle) {
  SaveData::bUnlockMaleHair[5] = true;  // left over in memory: the start clears it
  EXPECT_EQ(StartTheGame(), "title");
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("Mirrowyn_SaveData"), "True");
  for (const char* key : kFlagKeys) EXPECT_EQ(Preferences::GetString(key), Repeat("False#", 64)) << key;
  EXPECT_EQ(Preferences::GetString("fMissionClearTime"), Repeat("0#", 64));
  EXPECT_FALSE(SaveData::bUnlockMaleHair[5]);
}

TEST_F(Progress, AStoredUnlockSurvivesARestart) {
  StartTheGame();
  SaveData::bUnlockFemaleUniform[3] = true;
  SaveData::fMissionClearTime[1] = 12.25f;
  SaveData::OnSave();
  // Cleared in memory only, after the save, so the restart has to bring both values back.
  SaveData::bUnlockFemaleUniform[3] = false;
  SaveData::fMissionClearTime[1] = 0;

  EXPECT_EQ(StartTheGame(), "title");
  EXPECT_TRUE(SaveData::bUnlockFemaleUniform[3]);
  EXPECT_FALSE(SaveData::bUnlockFemaleUniform[2]);
  EXPECT_EQ(SaveData::fMissionClearTime[1], 12.25f);
}

TEST_F(Progress, AShortOrUnreadableArrayReadsAsFalseOrZeroInThosePlaces) {
  StartTheGame();
  // Three entries stand where 64 belong. The word that is neither True nor False reads as false
  // without shifting the entry after it.
  Preferences::SetString("FemaleHair", "True#maybe#True#");
  Preferences::SetString("fMissionClearTime", "1,5#2.5#x#");
  // Filled with the opposite of what is expected, so a place the load skips would show.
  SaveData::bUnlockFemaleHair.fill(true);
  SaveData::fMissionClearTime.fill(9);

  StartTheGame();
  EXPECT_TRUE(SaveData::bUnlockFemaleHair[0]);
  EXPECT_FALSE(SaveData::bUnlockFemaleHair[1]);
  EXPECT_TRUE(SaveData::bUnlockFemaleHair[2]);
  EXPECT_FALSE(SaveData::bUnlockFemaleHair[3]);
  EXPECT_EQ(SaveData::fMissionClearTime[0], 1.5f);
  EXPECT_EQ(SaveData::fMissionClearTime[1], 2.5f);
  EXPECT_EQ(SaveData::fMissionClearTime[2], 0);
  EXPECT_EQ(SaveData::fMissionClearTime[3], 0);
}

TEST_F(Progress, AnAbsentArrayOrAFalseFlagStartsTheProgressAfresh) {
  for (const char* damage : {"drop an array", "flag false"}) {
    SCOPED_TRACE(damage);
    StartTheGame();
    // This unlock's own text stays intact, so finding it false shows that either kind of damage
    // clears all the progress and not just the damaged key.
    SaveData::bUnlockMaleMegane[1] = true;
    SaveData::OnSave();
    if (std::string_view(damage) == "drop an array")
      Preferences::DeleteKey("MaleUniform");
    else
      Preferences::SetString("Mirrowyn_SaveData", "False");

    StartTheGame();
    EXPECT_FALSE(SaveData::bUnlockMaleMegane[1]);
    EXPECT_EQ(Preferences::GetString("MaleUniform"), Repeat("False#", 64));
    EXPECT_EQ(Preferences::GetString("Mirrowyn_SaveData"), "True");
  }
}

TEST_F(Progress, ADamagedPreferencesFileIsMovedAsideAndTheGameStarts) {
  // Written past Preferences, with nothing pending there, so the flush at the start does not
  // replace the damaged text.
  ASSERT_TRUE(engine::WriteFileReplacing(engine::DataPath(Preferences::kFileName), "{\"FemaleHair\": "));
  EXPECT_EQ(StartTheGame(), "title");
  EXPECT_TRUE(engine::Exists(engine::DataPath("preferences.json.bad")));
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("Mirrowyn_SaveData"), "True");
}

TEST(PreferenceText, ArraysAndNumbersReadAndWriteInTheirStoredForms) {
  using namespace preference_text;
  EXPECT_EQ(ParseBoolArray("True#False#"), (std::vector<bool>{true, false}));
  EXPECT_EQ(ParseBoolArray("TRUE#false#True"), (std::vector<bool>{true, false}));
  EXPECT_TRUE(ParseBoolArray("").empty());
  // A comma counts as a decimal point, and "nan" becomes 0 so that it never reaches the game as a
  // time.
  EXPECT_EQ(ParseNumberArray("0#1,25#-3.5#1e3#nan#"), (std::vector<float>{0, 1.25f, -3.5f, 1000, 0}));

  const bool flags[] = {true, false};
  EXPECT_EQ(FormatBoolArray(flags), "True#False#");
  const float numbers[] = {0, 1.5f, 1.23456789f, 123456789.f, -0.001f};
  // Seven significant digits are kept, with an exponent for large numbers, so a stored value can
  // change in its last places: 1.2345678 comes back as 1.234568.
  EXPECT_EQ(FormatNumberArray(numbers), "0#1.5#1.234568#1.234568e+08#-0.001#");
  EXPECT_EQ(ParseNumber(FormatNumber(1.2345678f)), 1.234568f);
}

}  // namespace
