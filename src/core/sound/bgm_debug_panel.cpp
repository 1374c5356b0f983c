/*
 * Rebuilds the whole panel on every call from the manager's present state: settings first, then
 * one row per clip in name order, then the stop buttons. The buttons call back into the same
 * BgmManager, so none may be pressed once that manager is gone.
 */
#include <fmt/format.h>

#include "core/sound/bgm_manager.h"

namespace {
constexpr float kRowHeight = 25;
constexpr float kFirstRow = 100;
constexpr const char* kTitle = "BGM Manager(Debug Mode)";
}  // namespace

std::vector<BgmDebugItem> BgmManager::DebugPanel() {
  using Kind = BgmDebugItem::Kind;
  std::vector<BgmDebugItem> items;
  if (!DebugMode) return items;
  if (AudioClipDict.empty()) {
    items.push_back({Kind::Box, {10, 10, 200, 50}, kTitle, {}});
    items.push_back({Kind::Label, {10, 35, 80, 20}, "Audio clips not found.", {}});
    return items;
  }
  const auto count = static_cast<float>(AudioClipDict.size());
  // The box grows with the rows: three clips give a height of 225 and a bottom edge at 235, while
  // the last button ends at 220.
  items.push_back({Kind::Box, {10, 10, 200, 150 + kRowHeight * count}, kTitle, {}});
  items.push_back({Kind::Label, {20, 30, 180, 20}, fmt::format("Target Volume : {:.2f}", TargetVolume), {}});
  items.push_back({Kind::Label, {20, 50, 180, 20}, fmt::format("Time to Fade : {:.2f}", TimeToFade), {}});
  items.push_back(
      {Kind::Label, {20, 70, 180, 20}, fmt::format("Crossfade Ratio : {:.2f}", CrossFadeRatio), {}});
  float y = kFirstRow;
  for (const auto& [name, clip] : AudioClipDict) {
    const bool current = CurrentAudioSource && CurrentAudioSource->clip == clip;
    // The callback holds its own copy of the name, so pressing it later does not depend on the map
    // entry still being there.
    items.push_back({Kind::Button, {20, y, 40, 20}, "Play", [this, clip_name = name] { Play(clip_name); }});
    items.push_back({Kind::Label, {70, y, 1000, 20}, fmt::format("[{}] {}", current ? "X" : "_", name), {}});
    y += kRowHeight;
  }
  items.push_back({Kind::Button, {20, y, 180, 20}, "Stop", [this] { Stop(); }});
  items.push_back(
      {Kind::Button, {20, y + kRowHeight, 180, 20}, "Stop Immediately", [this] { StopImmediately(); }});
  return items;
}
