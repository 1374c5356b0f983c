/*
 * Checks file replacement, moving aside and reading by making one chosen step fail at a time. A
 * ScopedFileFault breaks its step for as long as it lives, and the test then looks at what is left
 * in the folder. The rule behind the cases is that a reader finds either the old text or the new
 * text whole, with no helper file beside it.
 */
#include "engine/platform/files.h"

#include "engine/platform/temp_folder.h"

namespace {

using engine::FileStep;
namespace fs = std::filesystem;

using Files = TempDataFolder;

// Counts by walking the folder from its first entry to the end iterator, so a leftover file of
// whatever name is noticed.
size_t FilesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(Files, AFailedStepLeavesTheOldFileOrTheNewOneWholeAndSaysWhichStep) {
  const struct {
    FileStep step;
    // True only for the step after the rename: by then the new file already has its final name,
    // although the call still reports failure.
    bool new_file_in_place;
  } cases[] = {
      {FileStep::Open, false},  {FileStep::Write, false},  {FileStep::Sync, false},
      {FileStep::Close, false}, {FileStep::Rename, false}, {FileStep::SyncFolder, true},
  };
  const std::string old_text = "the old save", new_text = "a new and much longer save";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::FileStepName(c.step)));
    const auto path = engine::DataPath("slot");
    // Written anew for each row, because the row before may have left another text in place.
    ASSERT_TRUE(engine::WriteFileReplacing(path, old_text));
    engine::FileResult result;
    {
      // The inner block ends the fault before the checks, so reading back is not disturbed.
      engine::ScopedFileFault fault(c.step);
      result = engine::WriteFileReplacing(path, new_text);
    }
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(engine::FileStepName(c.step)), std::string::npos) << result.error;
    EXPECT_EQ(TextOf(engine::ReadFile(path)), c.new_file_in_place ? new_text : old_text);
    EXPECT_EQ(FilesIn(folder_), 1u) << "the sibling file was left behind";
  }
}

TEST_F(Files, AWriteThatFailsBeforeTheRenameCreatesNoFile) {
  const auto path = engine::DataPath("fresh");
  engine::ScopedFileFault fault(FileStep::Write);
  EXPECT_FALSE(engine::WriteFileReplacing(path, "text"));
  EXPECT_FALSE(engine::Exists(path));
  EXPECT_EQ(FilesIn(folder_), 0u);
}

TEST_F(Files, ReplacingWritesTheNewBytesAndNothingElse) {
  const auto path = engine::DataPath("slot");
  ASSERT_TRUE(engine::WriteFileReplacing(path, "a longer first version"));
  // Five bytes over twenty-two: a tail of the longer text would show if the file were written in
  // place without being cut.
  ASSERT_TRUE(engine::WriteFileReplacing(path, "short"));
  EXPECT_EQ(TextOf(engine::ReadFile(path)), "short");
  EXPECT_EQ(FilesIn(folder_), 1u);
}

TEST_F(Files, MovingAsideTakesTheFirstFreeBadName) {
  const auto path = engine::DataPath("data2.sav");
  // The copies from earlier rounds stay in the folder, which is what pushes the name on to bad2
  // and then bad3.
  for (const char* expected : {"data2.sav.bad", "data2.sav.bad2", "data2.sav.bad3"}) {
    ASSERT_TRUE(engine::WriteFileReplacing(path, std::string("copy for ") + expected));
    const auto moved = engine::MoveAside(path);
    ASSERT_TRUE(moved.ok()) << moved.error;
    EXPECT_EQ(moved.moved_to.filename(), expected);
    EXPECT_FALSE(engine::Exists(path));
    EXPECT_EQ(TextOf(engine::ReadFile(moved.moved_to)), std::string("copy for ") + expected);
  }
}

TEST_F(Files, AFileThatCannotBeMovedStaysWhereItIs) {
  const auto path = engine::DataPath("data4.sav");
  ASSERT_TRUE(engine::WriteFileReplacing(path, "kept"));
  engine::ScopedFileFault fault(FileStep::MoveAside);
  const auto moved = engine::MoveAside(path);
  EXPECT_FALSE(moved.ok());
  EXPECT_TRUE(moved.moved_to.empty());
  EXPECT_EQ(TextOf(engine::ReadFile(path)), "kept");
}

TEST_F(Files, ReadingAMissingOrFailingFileGivesNothingAndAReason) {
  std::string error;
  EXPECT_FALSE(engine::ReadFile(engine::DataPath("missing"), &error));
  EXPECT_FALSE(error.empty());

  const auto path = engine::DataPath("present");
  ASSERT_TRUE(engine::WriteFileReplacing(path, "x"));
  engine::ScopedFileFault fault(FileStep::Read);
  // The error pointer is optional; here only the empty result tells of the failure.
  EXPECT_FALSE(engine::ReadFile(path));
  EXPECT_TRUE(engine::Exists(path));
}

}  // namespace
