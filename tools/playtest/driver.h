#pragma once
// Runs a playtest script against the real game: no window, a fixed frame time
// and no waiting. Standard output carries only the JSON lines of the commands.

#include <iosfwd>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "engine/scene/math.h"
#include "script.h"

namespace playtest {

inline nlohmann::json ToJson(engine::Vec3 v) { return {v.x, v.y, v.z}; }

class Driver {
 public:
  // `startup_ms` is how long the program took to get the session going, which a
  // measure of the very first frames adds to the wait it reports.
  Driver(app::Session& session, int fps, std::ostream& out, double startup_ms = 0);

  // Carries out one command; throws std::runtime_error with the reason when it fails.
  void Run(const Command& command);
  bool game_quit() const;

  nlohmann::json State();

 private:
  void Frames(float seconds);
  void Step();
  void Tap(const std::string& name);
  void Button(const std::string& name, bool held);
  void Place(const Command& c);
  // One of the scene's effects two units ahead of the player, or the marker over its head.
  void Effect(const std::string& name, std::optional<engine::Vec3> at, std::optional<float> yaw);
  void SetDataFolderWritable(bool writable);
  void Drag(const std::string& name, float dx, float dy, float seconds);
  engine::Vec3 Resolve(const std::string& target);
  void Walk(const std::string& target, float limit);
  void Monkey(float seconds);
  // Times frames for `seconds`, or, with a condition, until it holds (failing after `seconds`).
  void Measure(float seconds, bool draw, const Command* until = nullptr);
  void Screenshot(const std::string& path);
  nlohmann::json Find(const std::string& tag);
  nlohmann::json GameplayState();
  void PeopleState(nlohmann::json& s);
  void TalkState(nlohmann::json& s);
  void PropsState(nlohmann::json& s);
  void CorpseState(nlohmann::json& s);
  int AwardItemsOut();
  nlohmann::json ShotsInFlight();

  app::Session& session_;
  float frame_;
  std::ostream& out_;
  nlohmann::json measured_;  // the last `measure` and `scene` timings, for `expect`
  double startup_ms_;
  long long frames_run_ = 0;
};

}  // namespace playtest
