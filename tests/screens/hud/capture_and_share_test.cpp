/*
 * Checks how shared screenshots are named, cleared out and waited for. A share starts with Shoot,
 * which picks a file name and sets isShoot; later frames look for that file and end the share when
 * it appears or when time runs out. With no renderer the picture never comes by itself, so a test
 * either writes it or lets the wait expire.
 */
#include <ctime>
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"
#include "screens/hud/capture_and_share_image.h"

namespace {

namespace fs = std::filesystem;

// Works in a temporary data folder, since starting the component deletes pictures.
class Share : public TempDataFolder {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  CaptureAndShareImage& Make() { return game.Create("CanvasScript").AddComponent<CaptureAndShareImage>(); }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) game.Frame(kFrame);
  }

  engine::Game game;  // no renderer: a capture is asked for and never written
};

std::tm At(int hour, int minute, int second) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so month 2 is March and prints as 03.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(ScreenshotName, HoursRunOnTheTwelveHourClockWithNoMark) {
  // Hours 13 and 1 both print as 01 and give the very same name, while 0 and 12 both print as 12.
  // Milliseconds are padded to three digits, so 7 becomes 007.
  const struct {
    int hour, ms;
    const char* name;
  } cases[] = {
      {13, 42, "20260307010509042.png"},  {1, 42, "20260307010509042.png"}, {0, 7, "20260307120509007.png"},
      {12, 999, "20260307120509999.png"}, {23, 0, "20260307110509000.png"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CaptureAndShareImage::FileNameAt(At(c.hour, 5, 9), c.ms), c.name) << "hour " << c.hour;
}

TEST_F(Share, MakingTheShareClearsOldPicturesButNotSubFoldersOrOtherFiles) {
  const fs::path folder = CaptureAndShareImage::GetImgPath();
  // Makes the picture folder along with the sub-folder, as the component doesn't exist yet.
  fs::create_directories(folder / "kept");
  for (const char* name : {"old.png", "20260307010509042.png", "notes.txt", "kept/inner.png"})
    ASSERT_TRUE(engine::WriteFileReplacing(folder / name, std::string_view("x")));
  Make();
  // The clearing is looked for after the component's first frame.
  Run(kFrame);
  EXPECT_FALSE(fs::exists(folder / "old.png"));
  EXPECT_FALSE(fs::exists(folder / "20260307010509042.png"));
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
  EXPECT_TRUE(fs::exists(folder / "kept/inner.png"));
}

TEST_F(Share, ACaptureNeverWrittenIsGivenUpAfterFiveSecondsEvenWhilePaused) {
  CaptureAndShareImage& share = Make();
  Run(kFrame);
  // With the scale at 0 scaled time stands still, so the five-second limit has to count real frame
  // time.
  game.time().scale = 0;  // shared from the pause screen
  share.Shoot();
  const std::string first = share.fileName;
  // Just short of the limit; the 0.4 s further down takes the total to 5.2 s, just past it.
  Run(4.8f);
  EXPECT_TRUE(share.isShoot);
  share.Shoot();
  EXPECT_EQ(share.fileName, first) << "a second press during a share started another";
  Run(0.4f);
  EXPECT_FALSE(share.isShoot) << "sharing blocked for good";
  // Giving up must not report a picture that was never written.
  EXPECT_TRUE(share.last_shared().empty());
}

TEST_F(Share, ACaptureThatAppearsIsSharedAndTheNextShareMayStart) {
  CaptureAndShareImage& share = Make();
  Run(kFrame);
  share.Shoot();
  // Half a second with no file keeps the share waiting, so the picture arrives in the middle of
  // the wait.
  Run(0.5f);
  const fs::path picture = CaptureAndShareImage::GetImgPath() / share.fileName;
  ASSERT_TRUE(engine::WriteFileReplacing(picture, std::string_view("png")));
  // A few frames for the share to notice the file, far less than the time limit.
  Run(3 * kFrame);
  EXPECT_FALSE(share.isShoot);
  EXPECT_EQ(share.last_shared(), picture);
}

}  // namespace
