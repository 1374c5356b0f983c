#pragma once
// The persistent music player: one looping clip at a time on two alternating
// sources, so that a new clip cross-fades with the old one; fades out or stops
// at once; and plays the interface sounds of every screen. It lives from its
// first scene to the end of the program and destroys any later copy of itself.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/bgm_debug_panel.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

class BgmManager final : public engine::Component {
 public:
  using Clip = engine::audio::ClipPtr;
  using Source = engine::audio::AudioSource;

  // The one music player: the stored one, else the first found in `game`.
  static BgmManager* Instance(engine::Game& game);
  // The music player made last, in whatever game it lives; none before.
  static BgmManager* StoredInstance() { return instance_.get(); }

  std::vector<Clip> SeList;  // 0 select or toggle, 1 confirm, back or scene change, 2 save
  bool DebugMode = true;
  float TargetVolume = 1;
  float TimeToFade = 2;      // seconds of every fade
  float CrossFadeRatio = 1;  // overlap of the old and new clip, 0..1
  engine::Ref<Source> CurrentAudioSource;
  std::vector<engine::Ref<Source>> AudioSources;
  std::map<std::string, Clip, std::less<>> AudioClipDict;

  // Cross-fades to the named clip of the music folder.
  void Play(std::string_view bgmName);
  // Fades the current clip out; it stays current.
  void Stop();
  // Ends both fades, stops both sources and forgets the current one.
  void StopImmediately();
  // Interface sound `no` on the object's own source.
  void Se(int no);
  void stopFadeOut();
  void stopFadeIn();

  // The clip of the current source, or empty.
  std::string current_clip() const;
  // The clip that is playing and not on its way out, or empty.
  std::string heard_clip() const;
  // What the debug panel shows this interface pass; empty while DebugMode is off.
  std::vector<BgmDebugItem> DebugPanel();

 private:
  // A running fade, ended by setting its flag: the routine looks at it every frame.
  using FadeHandle = std::shared_ptr<bool>;
  engine::Ref<Source> stopping_;  // the source that Stop is fading out

  void OnCreate() override;
  engine::Routine FadeIn(engine::Ref<Source> source, float from, float to, float seconds, float delay,
                         FadeHandle ended);
  engine::Routine FadeOut(engine::Ref<Source> source, float from, float seconds, FadeHandle ended);
  void LoadMusicFolder();

  static inline engine::Ref<BgmManager> instance_;
  FadeHandle fade_in_;
  FadeHandle fade_out_;
};
