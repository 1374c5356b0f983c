#pragma once
// The recorded clips of a house door: each turns the leaf from one rotation to
// another over a fixed time. A cross-fade starts the new clip from where the
// leaf stands, so a door caught half shut swings open again without a jump.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

class DoorClips final : public engine::Component {
 public:
  struct Clip {
    std::string name;
    engine::Quat from = engine::kIdentity;
    engine::Quat to = engine::kIdentity;
    float seconds = 1;
  };

  std::vector<Clip> clips;

  // Plays the clip from its first key.
  void Play(std::string_view name);
  // Plays the clip from the leaf's present rotation.
  void CrossFade(std::string_view name);
  // Whether that clip is the one running and has not reached its end.
  bool IsPlaying(std::string_view name) const;

 private:
  const Clip* FindClip(std::string_view name) const;
  void OnFrame(float dt) override;

  const Clip* playing_ = nullptr;
  engine::Quat start_ = engine::kIdentity;
  float time_ = 0;
};
