/*
 * Follows the preferences store between memory and its JSON file. Setters change memory and mark
 * the store dirty, Save or FlushIfDirty writes it out, and Reload drops what is in memory so that
 * the next access reads the file again. The later tests damage the file or break a file step, to
 * see that saved data is neither lost nor overwritten.
 */
#include "engine/platform/preferences.h"

#include "engine/platform/temp_folder.h"

namespace {

using engine::Preferences;
using Prefs = TempDataFolder;

std::filesystem::path PrefsPath() { return engine::DataPath(Preferences::kFileName); }

TEST_F(Prefs, StringsAndIntegersKeepTheirKindAndSurviveARestart) {
  Preferences::SetString("name", "Aki");
  Preferences::SetInt("volume", -3);
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  ASSERT_TRUE(Preferences::Save());

  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("name"), "Aki");
  EXPECT_EQ(Preferences::GetInt("volume"), -3);
  EXPECT_FALSE(Preferences::HasKey("gone"));
  // A key of the other kind reads as the fallback.
  EXPECT_EQ(Preferences::GetInt("name", 7), 7);
  EXPECT_EQ(Preferences::GetString("volume", "none"), "none");
}

TEST_F(Prefs, AChangeReachesTheFileAtTheFlushNotBefore) {
  Preferences::SetInt("level", 2);
  EXPECT_FALSE(engine::Exists(PrefsPath()));
  Preferences::FlushIfDirty();
  EXPECT_FALSE(Preferences::dirty());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(Prefs, AFailedSaveKeepsTheOldFileAndTriesAgainAtTheNextFlush) {
  Preferences::SetInt("level", 1);
  ASSERT_TRUE(Preferences::Save());
  Preferences::SetInt("level", 2);
  {
    engine::ScopedFileFault fault(engine::FileStep::Sync);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(Preferences::dirty());
    // The file is parsed directly, because asking the store would give the 2 it still holds in
    // memory.
    EXPECT_EQ(Preferences::Parse(TextOf(engine::ReadFile(PrefsPath())))->at("level"), Preferences::Value(1));
  }
  Preferences::FlushIfDirty();
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(Prefs, ADamagedFileIsMovedAsideWithOneLogLineAndTheStoreStartsEmpty) {
  // In order: an object cut short, a list instead of an object, a value that is neither string nor
  // number, a number too big for 32 bits, and bytes that are not UTF-8.
  const char* damaged[] = {"{\"level\": 2", "[1, 2]", "{\"flag\": true}", "{\"big\": 99999999999}",
                           "\xff\xfe"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    // Without this the second round would find the name taken, and its copy would go to another
    // one.
    std::filesystem::remove(engine::DataPath("preferences.json.bad"));
    ASSERT_TRUE(engine::WriteFileReplacing(PrefsPath(), std::string_view(text)));
    Preferences::Reload();
    // Clearing after Reload still leaves a line to count, since the file is only read at the first
    // access, the HasKey below.
    engine::ClearRecentLogLines();

    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_EQ(engine::RecentLogLines().size(), 1u);
    EXPECT_EQ(TextOf(engine::ReadFile(engine::DataPath("preferences.json.bad"))), text);
    Preferences::SetInt("level", 3);
    EXPECT_TRUE(Preferences::Save());
  }
}

TEST_F(Prefs, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
  ASSERT_TRUE(engine::WriteFileReplacing(PrefsPath(), "not json"));
  Preferences::Reload();
  {
    // The fault has to cover SetInt, as that first access is what reads the file and tries to move
    // it.
    engine::ScopedFileFault fault(engine::FileStep::MoveAside);
    Preferences::SetInt("level", 1);
  }
  // The fault is over by now, yet the store still refuses to save, because the damaged file is the
  // only copy.
  EXPECT_FALSE(Preferences::Save());
  Preferences::FlushIfDirty();
  EXPECT_EQ(TextOf(engine::ReadFile(PrefsPath())), "not json");
}

}  // namespace
