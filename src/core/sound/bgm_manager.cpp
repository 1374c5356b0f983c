#include "core/sound/bgm_manager.h"

// The audio itself comes with the sound system; until then the player keeps
// only which clip should be heard.
void BgmManager::Play(std::string_view clip_name) { current_ = clip_name; }
void BgmManager::Stop() { current_.clear(); }
void BgmManager::StopImmediately() { current_.clear(); }
void BgmManager::PlaySe(int) {}
