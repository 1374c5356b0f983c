#include "engine/platform/desktop_host.h"

#include <array>
#include <system_error>

#include "engine/platform/log.h"
#include "engine/scene/game.h"

namespace engine {

namespace {

constexpr std::string_view kRewardedVideo = "ADShowAward";
constexpr std::string_view kCardText = "Your reward comes after this short video.";

// The rewarded videos the activity knows: once one has been watched, it calls
// `method` on the scene object that carries `component`.
struct RewardAnswer {
  std::string_view code, component, method;
};
constexpr std::array<RewardAnswer, 6> kRewardAnswers{{
    {"1", "FemaleSelect", "FemaleEdit_CallBack"},
    {"2", "MaleSelect", "MaleEdit_CallBack"},
    {"3", "GameMgr", "Revive_CollBack"},
    {"daoju", "Countdowncontrol", "yesfuncCallBack"},
    {"car", "Countdowncontrol", "confirmbuttonCallBack"},
    {"gensui", "TalkUI", "OnClickCallBack"},
}};

const RewardAnswer* FindAnswer(std::string_view code) {
  for (const RewardAnswer& a : kRewardAnswers)
    if (a.code == code) return &a;
  return nullptr;
}

}  // namespace

DesktopHost::DesktopHost(Game& game, std::filesystem::path data_dir)
    : game_(game), data_dir_(std::move(data_dir)) {
  answer_objects_["GameMgr"] = "GameMgr";
}

void DesktopHost::SetAnswerObject(std::string_view component, std::string object_name) {
  answer_objects_[std::string(component)] = std::move(object_name);
}

void DesktopHost::Call(std::string_view method, std::optional<std::string_view> argument) {
  Remember(method, argument);
  if (method != kRewardedVideo || !argument || !FindAnswer(*argument)) return;
  // One video at a time, as on the phone: a second request while one plays is dropped.
  if (card_.showing) return;
  suspended_scale_ = game_.time().scale;
  game_.time().scale = 0;
  card_ = VideoCard{true, kVideoSeconds, std::string(kCardText), std::string(*argument)};
}

void DesktopHost::CancelVideo() {
  if (!card_.showing) return;
  Log("Rewarded video {} cancelled", card_.code);
  EndVideo();
}

void DesktopHost::EndVideo() {
  game_.time().scale = suspended_scale_;
  card_ = {};
}

void DesktopHost::Input(Game& game) {
  if (!card_.showing) return;
  card_.seconds_left -= game.time().unscaled_delta;
  if (card_.seconds_left > 0) return;
  const std::string code = card_.code;
  EndVideo();
  Answer(code);
}

void DesktopHost::Answer(std::string_view code) {
  const RewardAnswer* answer = FindAnswer(code);
  auto name = answer_objects_.find(answer->component);
  Object* target = name == answer_objects_.end() ? nullptr : game_.Find(name->second);
  if (!target || !target->SendMessage(answer->method)) {
    // The screen that asked may be gone by now; the reward is then simply lost.
    Log("Rewarded video {}: nobody answers {}", code, answer->method);
    return;
  }
  Log("Rewarded video {} watched: {}", code, answer->method);
}

std::filesystem::path DesktopHost::Share(std::string_view text, std::string_view link,
                                         const std::filesystem::path& image) {
  Remember("Share", text);
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = data_dir_ / "shared-pictures";
  fs::create_directories(folder, error);
  // Each share keeps its own copy: a later capture reuses the source's name.
  fs::path target = folder / image.filename();
  for (int n = 2; fs::exists(target, error); ++n)
    target = folder / (image.stem().string() + "-" + std::to_string(n) + image.extension().string());
  if (error || !fs::copy_file(image, target, error) || error) {
    Log("Sharing {} failed: {}", image.filename().string(), error.message());
    return {};
  }
  Log("Shared {} with \"{}\" {}", target.filename().string(), text, link);
  return target;
}

}  // namespace engine
