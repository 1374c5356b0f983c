// What the player really hears of the yard: sides, reach and the switches.

#include <functional>
#include <string>

#include "listening.h"

namespace {

using engine::Vec3;
using listening::Level;
using listening::Listening;
using listening::Peak;
using listening::Rms;
using listening::Yard;

constexpr const char* kTune = "CR2_First_Date_FULL_Loop";
constexpr double kHeard = 1e-3;  // RMS of a sound that is there, however quiet

TEST_F(Listening, ADoorIsLouderInTheEarOnItsSide) {
  const struct {
    float ears_yaw;
    Vec3 door;
    bool left;
  } cases[] = {
      {0, {-6, 0, 0}, true},   {0, {6, 0, 0}, false},
      {180, {6, 0, 0}, true},  // turned round, the right of the yard is on the left
      {90, {0, 0, 6}, true},   // facing +X, +Z is to the left
      {-90, {0, 0, 6}, false},
  };
  for (const auto& c : cases) {
    Yard yard;
    yard.ears().transform().SetEuler({0, c.ears_yaw, 0});
    yard.sounds->door(c.door);
    const Level level = Rms(yard.Run(1));
    const double near = c.left ? level.left : level.right;
    const double far = c.left ? level.right : level.left;
    EXPECT_GT(near, kHeard) << "yaw " << c.ears_yaw;
    EXPECT_GT(near, 2 * far) << "yaw " << c.ears_yaw << " door at x " << c.door.x << " z " << c.door.z;
  }
}

// A door is a yard sound, gone within 30 units; the bell is meant for the
// whole school grounds.
TEST_F(Listening, TheBellCarriesFartherThanADoor) {
  using Play = void (SoundMgr::*)(Vec3);
  const auto hear = [](Play play, float distance) {
    Yard yard;
    (yard.sounds->*play)({0, 0, distance});
    return yard.Run(1);
  };
  const struct {
    const char* sound;
    Play play;
    float distance;
    bool heard;
  } cases[] = {
      {"door", &SoundMgr::door, 20, true},     {"door", &SoundMgr::door, 40, false},
      {"bell", &SoundMgr::chaimu, 40, true},   {"bell", &SoundMgr::chaimu, 100, true},
      {"bell", &SoundMgr::chaimu, 200, false},
  };
  for (const auto& c : cases) {
    const auto heard = hear(c.play, c.distance);
    if (c.heard)
      EXPECT_GT(Rms(heard).both(), kHeard) << c.sound << " at " << c.distance;
    else
      EXPECT_EQ(Peak(heard), 0) << c.sound << " at " << c.distance;
  }
  // At 25 units the door has lost most of itself; the bell nothing yet.
  const auto kept = [&](Play play) { return Rms(hear(play, 25)).both() / Rms(hear(play, 1)).both(); };
  EXPECT_LT(kept(&SoundMgr::door), 0.3);
  EXPECT_GT(kept(&SoundMgr::chaimu), 0.9);
}

// Each switch silences what it names and nothing else; mute silences all.
TEST_F(Listening, TheSoundSwitchesAndMuteGiveSilence) {
  enum class Switch { None, EffectsOff, MusicOff, Mute };
  const auto effects = [](Yard& yard) {
    yard.sounds->door({0, 0, 2});
    yard.music->Se(1);
  };
  const auto tune = [](Yard& yard) { yard.music->Play(kTune); };
  const auto both = [&](Yard& yard) {
    effects(yard);
    tune(yard);
  };
  const struct {
    const char* what;
    Switch set;
    std::function<void(Yard&)> play;
    bool heard;
  } cases[] = {
      {"effects", Switch::None, effects, true},
      {"effects, effects off", Switch::EffectsOff, effects, false},
      {"music, effects off", Switch::EffectsOff, tune, true},
      {"music", Switch::None, tune, true},
      {"music, music off", Switch::MusicOff, tune, false},
      {"effects, music off", Switch::MusicOff, effects, true},
      {"all, muted", Switch::Mute, both, false},
  };
  for (const auto& c : cases) {
    SaveData::bSeOffFlag = c.set == Switch::EffectsOff;
    SaveData::bBgmOffFlag = c.set == Switch::MusicOff;
    Yard yard;
    if (c.set == Switch::Mute) yard.audio->SetMasterVolume(0);
    c.play(yard);
    const auto heard = yard.Run(1);
    if (c.heard)
      EXPECT_GT(Rms(heard).both(), kHeard) << c.what;
    else
      EXPECT_EQ(Peak(heard), 0) << c.what;
  }
}

}  // namespace
