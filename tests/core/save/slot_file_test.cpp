/*
 * Checks the slot file's layout byte by byte, then how reading and writing deal with other blocks
 * and with damage. A block is a 0x7E mark, a tag, a 32-bit length and a body; the record's body
 * opens with 0xFF and a type hash and ends with 0x7B. Expect writes these bytes without the
 * serializer, so a mistake made alike in its reader and writer still shows. Elsewhere BuildBlock's
 * output is the yardstick for comparing whole records.
 */
#include "core/save/slot_file.h"

#include <cstring>

#include "core/save/korvane_save_data_serializer.h"
#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "engine/platform/temp_folder.h"

namespace {

using engine::Bytes;
using SlotFile = TempDataFolder;

constexpr const char* kStamp = "2019/5/3  9:7";

// Little-endian bytes written by hand, apart from the code under test.
struct Expect {
  Bytes b;
  void U8(uint8_t v) { b.push_back(v); }
  void I32(int32_t v) {
    // The lowest byte goes first: 7554 is 0x1D82 and is written 82 1D 00 00.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  }
  void F32(float v) {
    int32_t bits;
    // Copies the float's bits as they are; a cast would round the number to an integer.
    std::memcpy(&bits, &v, 4);
    I32(bits);
  }
  void Str(std::string_view s) {  // only lengths below 128 here
    U8(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
  }
};

// Init reads the game mode, so a test that needs certain home flags sets it before calling this.
// The fixed stamp keeps the bytes the same from run to run.
KorvaneSaveData NewGame() {
  SaveManager::Init();
  KorvaneSaveData data = *SaveManager::m_data;
  data.SaveDataTime = kStamp;
  return data;
}

// The length is written as given and need not match the body, which lets tests build blocks that
// lie about their size.
Bytes Block(std::string_view tag, int32_t length, std::initializer_list<uint8_t> body) {
  Expect e;
  e.U8(0x7E);
  e.Str(tag);
  e.I32(length);
  e.b.insert(e.b.end(), body);
  return e.b;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TypeHash, MatchesTheKnownValues) {
  EXPECT_EQ(TypeHash(u"abc"), 0x7AAF7D48u);
  EXPECT_EQ(TypeHash(u""), 0u);
}

TEST_F(SlotFile, ANewGameRecordIsWrittenToTheByte) {
  SaveData::GameMode = 1;
  const KorvaneSaveData data = NewGame();
  SaveData::GameMode = 0;
  const Bytes file = slot_file::BuildBlock("data", data);

  Expect e;
  // The length counts all that follows it: the 0xFF, 4 bytes of hash, 7548 of payload and the end
  // mark, 7554 together.
  e.U8(0x7E), e.Str("data"), e.I32(7554), e.U8(0xFF),
      e.I32(static_cast<int32_t>(TypeHash(u"KorvaneSaveData")));
  e.I32(1), e.Str("Male"), e.Str("Female"), e.Str(kStamp), e.U8(0), e.U8(0);
  for (int v : {0, 1, 1, 7, 0, 0, 0, 0, 10000, 0, 0, 0, 128, 0}) e.I32(v);  // FileNo .. WeaponNo
  e.F32(-42), e.F32(1.4f), e.F32(46);
  e.F32(0), e.F32(1), e.F32(0), e.F32(0);
  for (int v : {1, 1, 5, 5, 5, 5, 5}) e.I32(v);  // uniforms, studies
  for (int i = 0; i < 14; ++i) e.I32(0);         // looks
  // Each array starts with its own count, so 128 integers take 4 + 512 = 516 bytes.
  const auto ints = [&](int value) {
    e.I32(128);
    for (int i = 0; i < 128; ++i) e.I32(value);
  };
  const auto bools = [&](uint8_t value) {
    e.I32(128);
    for (int i = 0; i < 128; ++i) e.U8(value);
  };
  // The last of these is the home flags, which are 1 because the record was made in story mode.
  ints(1), ints(0), ints(0), ints(0), bools(1);
  e.I32(128);
  for (int i = 0; i < 128; ++i) {
    const auto p = StartSpotPosition(i);
    e.F32(p.x), e.F32(p.y), e.F32(p.z);
  }
  e.I32(128);
  for (int i = 0; i < 128; ++i) {
    const auto q = StartSpotRotation(i);
    e.F32(q.x), e.F32(q.y), e.F32(q.z), e.F32(q.w);
  }
  ints(0), ints(0), bools(0), bools(0), bools(0), bools(0);
  e.U8(0x7B);

  // 15 bytes of header, a payload of 7548 and the end mark.
  ASSERT_EQ(e.b.size(), 15u + 7548u + 1u);
  EXPECT_EQ(file.size(), e.b.size());
  EXPECT_TRUE(file == e.b);
  // Whole files compared as true or false say nothing of where they part, so the first differing
  // offset is reported.
  for (size_t i = 0; i < std::min(file.size(), e.b.size()); ++i)
    if (file[i] != e.b[i]) {
      ADD_FAILURE() << "first difference at offset " << i;
      break;
    }
}

TEST_F(SlotFile, ARecordReadsBackAsWritten) {
  KorvaneSaveData data = NewGame();
  data.MaleName = std::string(200, 'k');  // a two-byte length: C8 01
  data.FemaleName = "Ōno";
  data.bFemale = true;
  data.DayHour = 13;
  data.Position = {1.5f, -2, 3};
  data.Rotation = {0.5f, 0.5f, 0.5f, 0.5f};
  data.Female_AccBodyNo = 22;
  data.bKill[127] = true;
  data.bOrder[3] = true;
  data.StudentPos[64] = {9, 8, 7};
  data.Inventory[0] = -5;
  const auto path = engine::DataPath("data1.sav");
  ASSERT_TRUE(slot_file::Write(path, "data", data));
  // The name's length follows 15 bytes of header and one 4-byte integer, at offset 19. Lengths are
  // stored seven bits at a time, low part first: 200 = 72 + 128, so 0x48 with the continue bit is
  // C8, then 01.
  EXPECT_EQ((*engine::ReadFile(path))[19], 0xC8);
  EXPECT_EQ((*engine::ReadFile(path))[20], 0x01);

  const auto read = slot_file::Read(path, "data");
  ASSERT_TRUE(read.record) << read.error;
  // Building both records again compares every stored field, not just the ones changed above.
  EXPECT_TRUE(slot_file::BuildBlock("data", *read.record) == slot_file::BuildBlock("data", data));
  EXPECT_EQ(read.record->MaleName, data.MaleName);
  EXPECT_TRUE(read.record->bKill[127]);
  EXPECT_TRUE(read.record->bOrder[3]);
}

TEST_F(SlotFile, ARecordMissingACharacterSlotIsNotWritten) {
  const auto path = engine::DataPath("data0.sav");
  const KorvaneSaveData whole = NewGame();
  ASSERT_TRUE(slot_file::Write(path, "data", whole));
  KorvaneSaveData short_one = whole;
  // One array now has 127 entries. The write has to be refused before it touches the file, which
  // still holds the whole record.
  short_one.bErasure.pop_back();
  EXPECT_FALSE(slot_file::Write(path, "data", short_one));
  EXPECT_TRUE(*engine::ReadFile(path) == slot_file::BuildBlock("data", whole));
}

TEST_F(SlotFile, BlocksUnderOtherTagsAreKeptAfterTheNewBlock) {
  // The length matches the three bytes of the body, so the block can be stepped over and carried
  // along unread.
  const Bytes other = Block("other", 3, {0xFF, 0x01, 0x02});
  const auto path = engine::DataPath("data0.sav");
  const KorvaneSaveData data = NewGame();
  ASSERT_TRUE(engine::WriteFileReplacing(path, Concat(other, slot_file::BuildBlock("data", data))));

  KorvaneSaveData changed = data;
  changed.Money = 5;
  ASSERT_TRUE(slot_file::Write(path, "data", changed));
  // The other block came first in the old file and now follows the new one.
  EXPECT_TRUE(*engine::ReadFile(path) == Concat(slot_file::BuildBlock("data", changed), other));
  EXPECT_EQ(slot_file::Read(path, "data").record->Money, 5);
}

TEST_F(SlotFile, AnOldFileThatCannotBeWalkedContributesNothing) {
  const auto path = engine::DataPath("data0.sav");
  // The block claims 5000 bytes and has three, so its end cannot be found. The write still
  // succeeds, with nothing of the old file in it.
  ASSERT_TRUE(engine::WriteFileReplacing(path, Block("other", 5000, {1, 2, 3})));
  const KorvaneSaveData data = NewGame();
  ASSERT_TRUE(slot_file::Write(path, "data", data));
  EXPECT_TRUE(*engine::ReadFile(path) == slot_file::BuildBlock("data", data));
}

TEST_F(SlotFile, DamagedFilesFailTheReadWithoutHarm) {
  const Bytes good = slot_file::BuildBlock("data", NewGame());
  // The arrays take 7348 of the 7548 payload bytes, which leaves 200 for the single values, so the
  // first count is at 15 + 200 = 215.
  const size_t first_array = 15 + 7548 - 7348;  // the count of StudentWeapon
  // Changes the count and leaves the 128 elements, so the count itself must be refused.
  auto with_count = [&](int32_t count) {
    Bytes b = good;
    for (int i = 0; i < 4; ++i)
      b[first_array + i] = static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i));
    return b;
  };
  // Cutting at 19 keeps the header and the first integer, so the next byte is read as a name's
  // length: 127, with one letter behind it.
  auto cut = [&](size_t size) { return Bytes(good.begin(), good.begin() + static_cast<long>(size)); };
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"starts with 0x00", Concat({0x00}, good)},
      {"empty", {}},
      {"not a block mark", Concat({0x41}, good)},
      {"a skipped block of negative length", Concat(Block("other", -8, {}), good)},
      {"a skipped block longer than the file", Concat(Block("other", 1 << 30, {}), good)},
      {"a tag longer than the file", {0x7E, 0x7F, 'd', 'a'}},
      {"a header byte that is no mark", Block("data", 0, {0x05})},
      {"a name longer than the file", Concat(cut(19), {0x7F, 'M'})},
      {"an array of 127", with_count(127)},
      {"an array of 129", with_count(129)},
      {"an array of -1", with_count(-1)},
      {"cut inside the payload", cut(good.size() - 40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = slot_file::Parse(c.bytes, "data");
    EXPECT_FALSE(read.record);
    EXPECT_FALSE(read.error.empty());
  }
}

TEST_F(SlotFile, TheWantedBlocksOwnLengthAndHashAreNotTrusted) {
  Bytes file = slot_file::BuildBlock("data", NewGame());
  // The length sits after the mark and the 5-byte tag. It becomes negative here, which fails a
  // block being skipped, but the wanted block is read field by field and does not need it.
  file[6] = file[7] = file[8] = file[9] = 0xEE;  // L
  file[11] ^= 0x10;                              // type hash
  // Emptied so that the count below covers this parse alone: one line for the hash and none for
  // the length.
  engine::ClearRecentLogLines();
  const auto read = slot_file::Parse(file, "data");
  ASSERT_TRUE(read.record) << read.error;
  EXPECT_EQ(read.record->Money, 10000);
  EXPECT_EQ(engine::RecentLogLines().size(), 1u) << "the wrong hash is logged";
}

TEST_F(SlotFile, AMissingTagIsLoggedAndFails) {
  engine::ClearRecentLogLines();
  // This block is sound and empty, so the walk reaches the end of the file and fails for want of
  // the tag alone.
  EXPECT_FALSE(slot_file::Parse(Block("other", 0, {}), "data").record);
  EXPECT_EQ(engine::RecentLogLines().size(), 1u);
}

}  // namespace
