#pragma once
// The persistent music player: cross-fades between clips by name and plays the
// interface sounds by number.

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class BgmManager final : public engine::Component {
 public:
  // Cross-fades to the named clip of the music folder.
  void Play(std::string_view clip_name);
  // Fades the music out.
  void Stop();
  // Stops both music sources at once.
  void StopImmediately();
  // Interface sound: 0 select, 1 confirm or scene change, 2 save.
  void PlaySe(int no);

  const std::string& current_clip() const { return current_; }

 private:
  std::string current_;
};
