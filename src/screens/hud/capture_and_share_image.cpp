/*
 * Takes a picture of the screen into a folder of its own and hands it to the desktop host for
 * sharing. Shoot names the file and starts a routine that asks the renderer for the capture, then
 * looks once a frame until the file exists or the time runs out. The folder is emptied of pictures
 * when the component is created, so a shared file stays at least until then.
 */
#include "screens/hud/capture_and_share_image.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/platform/desktop_host.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/log.h"
#include "engine/render/render_system.h"
#include "engine/scene/game.h"

namespace fs = std::filesystem;

void CaptureAndShareImage::OnCreate() {
  // The folder is made first so that the clearing has something to list.
  DirectoryUtils::SafeCreateDirectory(GetImgPath());
  DirectoryUtils::DeleteDirectoryFiles(GetImgPath(), "*.png");
}

fs::path CaptureAndShareImage::GetImgPath() { return engine::DataFolder() / SCREENSHOTS; }

std::string CaptureAndShareImage::FileNameAt(const std::tm& local, int milliseconds) {
  // Twelve-hour clock: hour 0 becomes 12, and 13 becomes 1, written as 01.
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  // tm_year counts from 1900 and tm_mon from 0, hence the additions.
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:03}{}", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, hour12, local.tm_min, local.tm_sec, milliseconds, EXTENSION);
}

std::string CaptureAndShareImage::CreateScreenshotsFileName() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  fileName = FileNameAt(local, static_cast<int>(ms.count()));
  return fileName;
}

void CaptureAndShareImage::Shoot() {
  // One shot at a time: the running routine reads fileName a frame later, and a second call would
  // have changed it by then.
  if (isShoot) return;
  isShoot = true;
  CreateScreenshotsFileName();
  StartRoutine(ShootRoutine());
}

engine::Routine CaptureAndShareImage::ShootRoutine() {
  co_await engine::NextFrame();
  const fs::path image = GetImgPath() / fileName;
  if (auto* render = game().Get<engine::render::RenderSystem>()) render->Capture(image.string());
  // Real time: the share may be asked for from the pause screen, at time scale 0.
  const float give_up_at = game().time().unscaled_time + kGiveUpSeconds;
  std::error_code missing;
  while (!fs::exists(image, missing)) {
    if (game().time().unscaled_time >= give_up_at) {
      engine::Log("share: no capture {} after {} s; given up", image.string(), kGiveUpSeconds);
      // Both ways out clear the flag; left set, it would make Shoot ignore later calls.
      isShoot = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
  last_shared_ = image;
  if (auto* host = dynamic_cast<engine::DesktopHost*>(game().Get<engine::Host>()))
    host->Share(std::string(MESSAGE), URL, image);
  isShoot = false;
}

namespace DirectoryUtils {

void SafeCreateDirectory(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return;
  fs::create_directories(path, error);
  if (error) engine::Log("screenshots: cannot create {}: {}", path.string(), error.message());
}

// The whole name must match, not just a part of it.
bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // Iterative match with one back-track point for the last '*'.
  size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last '*' takes in one more character and the rest is tried again. For
      // "a.b.png" and "*.png" it first takes "a", fails at "b", and succeeds once it holds "a.b".
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

void DeleteDirectoryFiles(const fs::path& folder, std::string_view searchPattern) {
  std::error_code error;
  // If the folder cannot be opened, the error form of the iterator starts at its end and nothing
  // is deleted.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    if (MatchesWildcard(entry.path().filename().string(), searchPattern)) fs::remove(entry.path(), error);
  }
}

}  // namespace DirectoryUtils
