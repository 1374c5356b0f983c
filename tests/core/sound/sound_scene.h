/*
 * Gives sound tests a game whose audio system opens no device, and helpers that make silent clips
 * and read back voices and log lines.
 */
#pragma once
// A game with silent sound and the option statics put back after each test.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/save/save_data.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/log.h"
#include "engine/scene/game.h"

class SoundScene : public ::testing::Test {
 protected:
  SoundScene() {
    engine::SetLogEcho(false);
    engine::audio::AudioOptions options;
    options.open_device = false;
    // The game owns the system; this pointer is borrowed and lasts as long as the game does.
    audio = &game.AddSystem(std::make_unique<engine::audio::AudioSystem>(options));
  }
  ~SoundScene() override {
    // Statics outlive the fixture, so a value left here would reach the next test.
    SaveData::GenderNo = 0;
    SaveData::LanguageNo = 1;
    SaveData::bSeOffFlag = false;
    SaveData::bBgmOffFlag = false;
  }

  // The clips of every sound now going, by name.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const auto& v : audio->Voices()) names.push_back(v.clip);
    return names;
  }
  // 800 mono samples at 8000 Hz last a tenth of a second.
  static engine::audio::ClipPtr Clip(std::string name) {
    return engine::audio::AudioClip::FromSamples(std::move(name), std::vector<int16_t>(800), 1, 8000);
  }
  static bool Logged(const std::string& line) {
    const auto& lines = engine::RecentLogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  engine::Game game;
  engine::audio::AudioSystem* audio;
};
