#pragma once
// The gameplay scene's sound-effect player: one operation per sound, each
// playing its clip once at a world point, so the sound comes from the door, the
// player, the cat or the bell. The player's voice lines exist per gender and
// per voice language.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

class SoundMgr final : public engine::Component {
 public:
  using Clip = engine::audio::ClipPtr;
  // A voice line by SaveData::LanguageNo: entry 1 English, entry 4 Chinese.
  using VoiceLine = std::vector<Clip>;

  Clip Clip_Camera, Clip_Phone, Clip_Drink, Clip_horu, Clip_umeru, Clip_fireplace, Clip_toilet, Clip_door,
      Clip_doorclose, Clip_gun, Clip_shimeru, Clip_akeru, Clip_taiko, Clip_chaimu, Clip_kiduku, Clip_jump,
      Clip_hit, Clip_attack;
  std::vector<Clip> Clip_CatVoice;  // 0 follow, 1 goodbye, 2 stop
  VoiceLine Clip_pick, Clip_fllowMe, Clip_fire, Clip_go, Clip_ohayou, Clip_bye, Clip_stop, Clip_call,
      Clip_club;
  VoiceLine Clip_pick_boy, Clip_fllowMe_boy, Clip_fire_boy, Clip_go_boy, Clip_ohayou_boy, Clip_bye_boy,
      Clip_stop_boy, Clip_call_boy, Clip_club_boy;

  void Drink(engine::Vec3 at);
  void CameraShot(engine::Vec3 at);
  void Umeru(engine::Vec3 at);
  void Horu(engine::Vec3 at);
  void fireplace(engine::Vec3 at);
  void toilet(engine::Vec3 at);
  void door(engine::Vec3 at);
  void doorclose(engine::Vec3 at);
  void akeru(engine::Vec3 at);
  void shimeru(engine::Vec3 at);
  void gun(engine::Vec3 at);
  void taiko(engine::Vec3 at);
  void kiduku(engine::Vec3 at);
  void chaimu(engine::Vec3 at);
  void jump(engine::Vec3 at);
  void hit(engine::Vec3 at);
  void attack(engine::Vec3 at);
  void Phone(engine::Vec3 at);
  void CatVoiceFollow(engine::Vec3 at);
  void CatVoiceByebye(engine::Vec3 at);
  void CatVoiceStop(engine::Vec3 at);

  // The player's own lines, in the player's gender.
  void Player_Pick(engine::Vec3 at);
  void fllowMe(engine::Vec3 at);
  void fire(engine::Vec3 at);
  void go(engine::Vec3 at);
  void ohayou(engine::Vec3 at);
  void bye(engine::Vec3 at);
  void stop(engine::Vec3 at);
  void call(engine::Vec3 at);
  void club(engine::Vec3 at);
  // The senior student's lines: always the player's opposite gender.
  void ohayou2(engine::Vec3 at);
  void bye2(engine::Vec3 at);

 private:
  void PlayAt(const Clip& clip, engine::Vec3 at, engine::audio::Rolloff rolloff);
  void PlayAt(const Clip& clip, engine::Vec3 at);
  void PlayEntry(const std::vector<Clip>& clips, size_t entry, engine::Vec3 at);
  void PlayerLine(const VoiceLine& female, const VoiceLine& male, engine::Vec3 at);
  void SeniorLine(const VoiceLine& female, const VoiceLine& male, engine::Vec3 at);
};
