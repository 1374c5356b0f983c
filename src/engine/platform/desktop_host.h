#pragma once
// The desktop's stand-in for the phone's activity. It remembers every request;
// for a rewarded video it suspends the game behind a plain card for three
// seconds and then makes the answering call by name, as the phone would once
// the video had been watched. Other advertisements show nothing.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/host.h"

namespace engine {

class Game;

class DesktopHost final : public Host {
 public:
  static constexpr float kVideoSeconds = 3;

  // What the interface kit draws while a video "plays".
  struct VideoCard {
    bool showing = false;
    float seconds_left = 0;  // real seconds; the game's own clock is stopped
    std::string text;
    std::string code;  // the reward asked for
  };

  // `data_dir` is the game's per-user data folder.
  DesktopHost(Game& game, std::filesystem::path data_dir);

  void Call(std::string_view method, std::optional<std::string_view> argument = std::nullopt) override;

  // Tells the host which scene object carries an answering component, by the
  // component's name ("GameMgr", "TalkUI", ...). "GameMgr" is preset.
  void SetAnswerObject(std::string_view component, std::string object_name);

  const VideoCard& video_card() const { return card_; }
  // Closes the card without a reward, as leaving a video early does.
  void CancelVideo();

  // Copies the picture into "shared-pictures" in the data folder, where no
  // clean-up reaches, and returns the copy; empty when it could not be made.
  std::filesystem::path Share(std::string_view text, std::string_view link,
                              const std::filesystem::path& image);

 private:
  void Input(Game& game) override;
  void EndVideo();
  void Answer(std::string_view code);

  Game& game_;
  std::filesystem::path data_dir_;
  std::map<std::string, std::string, std::less<>> answer_objects_;
  VideoCard card_;
  float suspended_scale_ = 1;
};

// `--host none`: no activity at all; every request vanishes.
class NoHost final : public Host {
 public:
  void Call(std::string_view, std::optional<std::string_view> = std::nullopt) override {}
};

}  // namespace engine
