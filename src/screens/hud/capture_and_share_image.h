#pragma once
// The screenshot share behind the share buttons: captures the screen into the
// screenshot folder and, once the file is there, hands it to the host's share.
// One share at a time; a capture that never appears is given up after five
// seconds of real time, so sharing is never blocked for good.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class CaptureAndShareImage final : public engine::Component {
 public:
  static constexpr std::string_view SCREENSHOTS = "screenshots/";
  static constexpr std::string_view EXTENSION = ".png";
  static constexpr std::string_view MESSAGE = " #Wendaloo ";
  static constexpr float kGiveUpSeconds = 5;

  std::string URL;  // the store page shared with the picture; a setting
  std::string fileName;
  bool isShoot = false;

  void Shoot();
  std::string CreateScreenshotsFileName();
  // The data folder's "screenshots" folder.
  static std::filesystem::path GetImgPath();
  // "yyyyMMddhhmmssfff.png", the hour on the 12-hour clock (01 to 12).
  static std::string FileNameAt(const std::tm& local, int milliseconds);
  // The last path handed to the share, for the HUD's own checks.
  const std::filesystem::path& last_shared() const { return last_shared_; }

 private:
  void OnCreate() override;
  engine::Routine ShootRoutine();

  std::filesystem::path last_shared_;
};

namespace DirectoryUtils {
// Creates the folder and any missing parents; nothing when it exists.
void SafeCreateDirectory(const std::filesystem::path& path);
// Deletes the files lying directly in the folder whose names match the
// wildcard pattern ('*' any run, '?' one character); sub-folders are left.
void DeleteDirectoryFiles(const std::filesystem::path& folder, std::string_view searchPattern);
bool MatchesWildcard(std::string_view name, std::string_view pattern);
}  // namespace DirectoryUtils
