/*
 * Cross-fades music by letting two coroutines ramp the volumes of two looping sources. Play ends
 * the fades it knows of, starts a fade-out on the current source through Stop, then makes the
 * other source current and fades it in. Each fade shares a flag with the manager, and setting that
 * flag is how the fade is told to leave its source alone. OnCreate has to run first, since it
 * makes the sources and fills the clip table that Play searches.
 */
#include "core/sound/bgm_manager.h"

#include "core/save/save_data.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

using engine::audio::AudioListener;
using engine::audio::AudioSystem;

namespace {
constexpr const char* kMusicFolder = "BGM";
constexpr int kMusicSources = 2;
}  // namespace

BgmManager* BgmManager::Instance(engine::Game& game) {
  // The search runs only while nothing is stored; after that the stored player is returned
  // whichever game is passed in.
  if (!instance_) {
    instance_ = game.FindObjectOfType<BgmManager>();
    if (!instance_) engine::Log("BgmManageris nothing");
  }
  return instance_.get();
}

void BgmManager::OnCreate() {
  // A second copy leaves before it adds sources or loads music, so only the stored player owns
  // any.
  if (Instance(game()) != this) {
    game().Destroy(object());
    return;
  }
  game().MarkSurvivesLoads(object());
  for (int i = 0; i < kMusicSources; ++i) {
    auto& source = object().AddComponent<Source>();
    source.play_on_awake = false;
    // Silent from the start, because FadeIn ramps up from whatever volume the source has.
    source.volume = 0;
    source.loop = true;
    AudioSources.emplace_back(&source);
  }
  LoadMusicFolder();
  // Scenes without ears of their own still hear the music.
  if (!game().FindObjectOfType<AudioListener>()) object().AddComponent<AudioListener>();
}

void BgmManager::LoadMusicFolder() {
  auto* audio = game().Get<AudioSystem>();
  if (!audio) return;
  // Clips are keyed by name, so of two with the same name the later one stays.
  for (const Clip& clip : audio->LoadFolder(kMusicFolder, engine::audio::AudioClip::Mode::Streamed))
    AudioClipDict[clip->name()] = clip;
}

void BgmManager::Play(std::string_view bgmName) {
  if (SaveData::bBgmOffFlag) return;
  const auto found = AudioClipDict.find(bgmName);
  if (found == AudioClipDict.end()) {
    engine::Log("BGM名[{}]が見つかりません。", bgmName);
    return;
  }
  // A clip that Stop has faded out is still current, so it is caught here too; StopImmediately
  // clears that.
  if (CurrentAudioSource && CurrentAudioSource->clip == found->second) {
    engine::Log("No Play{}", bgmName);
    return;
  }
  engine::Log("Play={}", bgmName);
  // The source about to be reused may still be fading out, so the old fades are ended before new
  // ones start; otherwise two routines would write one volume.
  stopFadeOut();
  stopFadeIn();
  Stop();
  engine::Ref<Source> next;
  // Takes the first source that is not current; with no current source that is simply the first
  // one.
  for (const auto& source : AudioSources)
    if (source && !(source == CurrentAudioSource.get())) {
      next = source;
      break;
    }
  if (!next) return;
  CurrentAudioSource = next;
  next->clip = found->second;
  // The delay is the part of the fade that does not overlap: with TimeToFade 2 and CrossFadeRatio
  // 0.25 the new clip waits 1.5 seconds, and with ratio 1 it starts at once.
  fade_in_ = std::make_shared<bool>(false);
  StartRoutine(
      FadeIn(next, next->volume, TargetVolume, TimeToFade, TimeToFade * (1 - CrossFadeRatio), fade_in_));
}

void BgmManager::Stop() {
  if (!CurrentAudioSource) return;
  fade_out_ = std::make_shared<bool>(false);
  stopping_ = CurrentAudioSource;
  StartRoutine(FadeOut(CurrentAudioSource, CurrentAudioSource->volume, TimeToFade, fade_out_));
}

void BgmManager::StopImmediately() {
  // The flags go up before the sources stop, or a fade-in still waiting out its delay would start
  // its source again.
  stopFadeOut();
  stopFadeIn();
  for (const auto& source : AudioSources)
    if (source) source->Stop();
  CurrentAudioSource.reset();
}

void BgmManager::Se(int no) {
  if (SaveData::bSeOffFlag || no < 0 || no >= static_cast<int>(SeList.size())) return;
  // The scene puts its own source ahead of the two music sources.
  if (auto* source = object().GetComponent<Source>()) source->PlayOneShot(SeList[no]);
}

void BgmManager::stopFadeOut() {
  if (fade_out_) *fade_out_ = true;
  fade_out_.reset();
}

void BgmManager::stopFadeIn() {
  if (fade_in_) *fade_in_ = true;
  fade_in_.reset();
}

std::string BgmManager::current_clip() const {
  return CurrentAudioSource && CurrentAudioSource->clip ? CurrentAudioSource->clip->name() : std::string();
}

std::string BgmManager::heard_clip() const {
  // Stop leaves its source current, so the comparison with stopping_ is what tells a clip on its
  // way out from one meant to be heard.
  if (!CurrentAudioSource || CurrentAudioSource == stopping_.get()) return {};
  return current_clip();
}

// Both fades run on scaled time, so they stand still while the game is paused.
engine::Routine BgmManager::FadeIn(engine::Ref<Source> source, float from, float to, float seconds,
                                   float delay, FadeHandle ended) {
  if (delay > 0) co_await engine::Seconds(delay);
  if (*ended || !source) co_return;
  // Read after the delay, so the waiting time does not count towards the ramp.
  const float start = game().time().time;
  source->Play();
  for (;;) {
    if (*ended || !source) co_return;
    const float spent = game().time().time - start;
    if (spent > seconds) break;
    // Linear in time: from 0.4 to 1 over 2 seconds, the volume after 0.5 seconds is 0.55.
    source->volume = from + (to - from) * spent / seconds;
    co_await engine::NextFrame();
  }
  // The last frame inside the loop usually falls short of the target, so the exact value is set
  // here.
  source->volume = to;
  if (fade_in_ == ended) fade_in_.reset();
}

engine::Routine BgmManager::FadeOut(engine::Ref<Source> source, float from, float seconds, FadeHandle ended) {
  const float start = game().time().time;
  for (;;) {
    if (*ended || !source) co_return;
    const float spent = game().time().time - start;
    if (spent > seconds) break;
    source->volume = from - from * spent / seconds;
    co_await engine::NextFrame();
  }
  source->volume = 0;
  source->Stop();
  // Cleared only if it is still this fade's own flag, since a later Stop may have stored another.
  if (fade_out_ == ended) fade_out_.reset();
}
